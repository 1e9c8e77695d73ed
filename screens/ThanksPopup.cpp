/*
 * Shows the thank-you panel, setting both translated labels again at each Display, and hides it
 * from its close button.
 */
#include "screens/ThanksPopup.hpp"

#include "engine/ui/Button.hpp"
#include "road/ButtonUi.hpp"

void ThanksPopup::Display() {
    AMenu::Display();
    buttons::SetTranslated(tTitle.Get(), "THANK YOU PLAYER!");
    buttons::SetTranslated(tClose.Get(), "CLOSE");
}

void ThanksPopup::Start() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&ThanksPopup::Hide>(this));
    }
}
