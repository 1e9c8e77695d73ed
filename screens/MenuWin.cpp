/*
 * Hooks the next button, if set, to the shared BindBackHome.
 */
#include "screens/MenuWin.hpp"

#include "engine/ui/Button.hpp"
#include "screens/BackHome.hpp"

void MenuWin::Start() {
    if (bNext) {
        BindBackHome(*bNext);
    }
}
