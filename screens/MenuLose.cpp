/*
 * Hooks the retry button, if set, to the shared BindBackHome.
 */
#include "screens/MenuLose.hpp"

#include "engine/ui/Button.hpp"
#include "screens/BackHome.hpp"

void MenuLose::Start() {
    if (bRetry) {
        BindBackHome(*bRetry);
    }
}
