/*
 * Connects the panel's two buttons: one only hides it, the other opens storePageUrl first and then
 * hides it.
 */
#include "screens/MenuRating.hpp"

#include "engine/Device.hpp"
#include "engine/ui/Button.hpp"

void MenuRating::Start() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&MenuRating::Hide>(this));
    }
    if (bRating) {
        bRating->onClick.Add(engine::Bind<&MenuRating::OpenStorePage>(this));
    }
}

void MenuRating::OpenStorePage() {
    engine::Device::OpenUrl(storePageUrl);
    Hide();
}
