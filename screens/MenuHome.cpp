#include "screens/MenuHome.hpp"

#include "engine/ui/Button.hpp"
#include "framework/ASystem.hpp"

void MenuHome::Init() {
    if (bPlay) {
        bPlay->onClick.Add(engine::Bind<&MenuHome::Play>(this));
    }
    if (bSettings && menuSettings) {
        bSettings->onClick.Add(engine::Bind<&AMenu::Display>(menuSettings.Get()));
    }
    if (bRate && rateMenu) {
        bRate->onClick.Add(engine::Bind<&AMenu::Display>(rateMenu.Get()));
    }
}

void MenuHome::Display() { Play(); }

void MenuHome::Play() {
    if (ASystem* s = system()) {
        s->state(ASystem::States::Playing);
    }
}
