/*
 * Switches to Home on a press, fetching the system then and ignoring the press without one.
 */
#include "screens/BackHome.hpp"

#include "engine/ui/Button.hpp"
#include "framework/ASystem.hpp"

void BindBackHome(engine::Button& button) {
    button.onClick.Add(engine::MakeHandler([] {
        if (ASystem* s = BrisqBehaviour::system()) {
            s->state(ASystem::States::Home);
        }
    }));
}
