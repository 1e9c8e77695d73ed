/*
 * Takes one star rating: a tap lights the stars up to the tapped one, locks the row and, after a
 * short delay, may start the store's review flow before the panel hides. The close button goes
 * straight to Hide, so both paths show the thanks popup and store the flag there.
 */
#include "screens/MenuReview.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "framework/DataManager.hpp"
#include "road/ButtonUi.hpp"
#include "screens/ThanksPopup.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/ReviewPopup.hpp"

void MenuReview::Display() {
    AMenu::Display();
    buttons::SetTranslated(tTitle.Get(), "RATE US");
    buttons::SetTranslated(tClose.Get(), "CLOSE");
}

void MenuReview::Start() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&MenuReview::Hide>(this));
    }
    for (size_t j = 0; j < buttons.size(); ++j) {
        if (buttons[j]) {
            buttons[j]->onClick.Add(engine::MakeHandler<>([self = engine::Ref<MenuReview>(this), j] {
                if (self) {
                    self->TapStar(static_cast<int>(j));
                }
            }));
        }
    }
}

void MenuReview::TapStar(int index) {
    FillOthers(index);
    // Locked at once, since a second tap during the delay would queue another callback and hide
    // the panel twice.
    LockButtons();
    InvokeCallback(REVIEW_DELAY_SECONDS, [self = engine::Ref<MenuReview>(this), index] {
        if (!self) {
            return;
        }
        // The comparison is strict on a 0-based index: with the limit 3, the fourth star (index 3)
        // does not pass and the fifth (index 4) does.
        if (index > MINIMUM_STARS_COUNT_FOR_POPUP) {
            BrisqManager* hub = brisqManager();
            if (hub != nullptr && hub->reviewPopup) {
                hub->reviewPopup->LaunchReview();
            }
        }
        self->Hide();
    });
}

void MenuReview::Hide() {
    AMenu::Hide();
    if (thanksPopup) {
        thanksPopup->Display();
    }
    if (DataManager* data = dataManager()) {
        data->SetInt("REVIEW_DONE", 1);
    }
}

void MenuReview::FillOthers(int index) {
    // Stops at the shorter of the two ranges, so a row with fewer star images than buttons is
    // simply lit to its end.
    for (int j = 0; j <= index && j < static_cast<int>(stars.size()); ++j) {
        if (stars[static_cast<size_t>(j)]) {
            stars[static_cast<size_t>(j)]->SetActive(true);
        }
    }
}

void MenuReview::LockButtons() {
    for (const engine::Ref<engine::Button>& button : buttons) {
        if (button) {
            button->interactable = false;
        }
    }
}
