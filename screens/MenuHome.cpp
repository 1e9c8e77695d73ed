/*
 * Hooks up the home buttons and loads the settings in Init, which has to run before Display
 * because Display switches the system to the Playing state at once, just as a tap on play does.
 */
#include "screens/MenuHome.hpp"

#include "engine/ui/Button.hpp"
#include "framework/ASystem.hpp"
#include "screens/MenuSettings.hpp"

void MenuHome::Init() {
    if (bPlay) {
        bPlay->onClick.Add(engine::Bind<&MenuHome::Play>(this));
    }
    if (bSettings && menuSettings) {
        bSettings->onClick.Add(engine::Bind<&MenuSettings::Display>(menuSettings.Get()));
    }
    if (bRate && rateMenu) {
        bRate->onClick.Add(engine::Bind<&AMenu::Display>(rateMenu.Get()));
    }
    if (menuSettings) {
        menuSettings->Init();  // the stored sound, music and skip settings apply before the game screen shows
    }
}

// Replaces AMenu's version without calling it, so nothing that version does happens here.
void MenuHome::Display() { Play(); }

void MenuHome::Play() {
    if (ASystem* s = system()) {
        s->state(ASystem::States::Playing);
    }
}
