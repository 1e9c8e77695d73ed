/*
 * Fills and shows the popup for a new heart level, and holds its close button back for a short
 * wait. Display sets the colour, texts and incomes, activates the object and starts the wait;
 * Close, bound to the button in Start, hides the object again. Widgets whose Ref is empty are
 * skipped.
 */
#include "road/HeartPopup.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/CheckpointColors.hpp"
#include "road/DriverManager.hpp"
#include "road/MoneyManager.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/SoundManager.hpp"

namespace {
// The words arrive already translated; the translation service only supplies the font here, and
// without it the text is still set.
void SetTranslated(const engine::Ref<engine::Text>& text, const std::string& words) {
    if (!text) {
        return;
    }
    const TranslationUtility* translation =
        BrisqBehaviour::utilities() != nullptr ? BrisqBehaviour::utilities()->translation.Get() : nullptr;
    if (translation != nullptr) {
        translation->SetFont(*text, FontType::NORMAL);
    }
    text->text = words;
}

// Falls back to the key itself, so the popup still reads "INCOME" when there is no translation
// service.
std::string Translate(std::string_view key) {
    const Utilities* utilities = BrisqBehaviour::utilities();
    return utilities != nullptr && utilities->translation ? utilities->translation->GetTranslation(key)
                                                          : std::string(key);
}
}  // namespace

void HeartPopup::Start() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&HeartPopup::Close>(this));
    }
}

void HeartPopup::Display(int32_t level) {
    if (bClose) {
        bClose->interactable = false;
    }
    if (iHeart) {
        iHeart->color = CheckpointColors::ForLevel(level);
    }
    // Levels count from 0, so the last one is MAX_LEVEL - 1; it shows the word for MAX instead of
    // its number.
    const bool top = level == DriverManager::MAX_LEVEL - 1;
    SetTranslated(tlevel, Translate("LEVEL") + " " + (top ? Translate("MAX") : std::to_string(level)));
    if (moneyManager) {
        if (tIncomeX) {
            // The level below, for the income before the merge: for level 5, X shows the price of
            // level 4 and Y that of level 5.
            tIncomeX->text = Utilities::ConvertUnit(moneyManager->GetPriceByLevel(level - 1));
        }
        if (tIncomeY) {
            tIncomeY->text = Utilities::ConvertUnit(moneyManager->GetPriceByLevel(level));
        }
    }
    SetTranslated(tIncome, Translate("INCOME"));
    SetTranslated(tTitle, Translate("YOU GOT A NEW HEART!"));
    GetGameObject().SetActive(true);
    // a second popup while one is open restarts the wait rather than unlocking early
    StopRoutine(_closeUnlock);
    _closeUnlock = InvokeCallback(CLOSE_DELAY_SECONDS, [self = engine::Ref<HeartPopup>(this)] {
        if (self && self->bClose) {
            self->bClose->interactable = true;
        }
    });
}

void HeartPopup::Close() {
    GetGameObject().SetActive(false);
}

void HeartPopup::LevelUpSound() {
    const BrisqManager* hub = brisqManager();
    if (hub != nullptr && hub->soundManager) {
        hub->soundManager->PlaySound("LevelUpPopupEffect", engine::Random::Range(0.65f, 1.15f), 1.0f);
    }
}
