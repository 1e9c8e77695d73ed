/*
 * Runs the level-up popup from opening to closing. Open shows the old level with the close button
 * disabled and starts a timer; the timer calls LevelUp, which shows the stored new level and
 * enables the button. Close hides the popup, may start the gallery tutorial and opens the next
 * waiting request. _isOpen keeps requests from overlapping.
 */
#include "dating/LevelUpPopup.hpp"

#include <string>

#include "dating/BookTexts.hpp"
#include "dating/FlirtBook.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/ButtonUi.hpp"
#include "road/Tutorial.hpp"

using booktexts::SetText;
using booktexts::Translated;

namespace {

constexpr const char* FIRST_SELFIE = "FIRST_SELFIE";
constexpr const char* IS_SKIP = "IS_SKIP";  // the settings' "skip popups"
constexpr float GROW_SECONDS = 0.25f;

}  // namespace

void LevelUpPopup::Init() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&LevelUpPopup::Close>(this));
    }
}

// The later selfie levels count only when newLevel lands exactly on one: for such a level k, going
// from k - 1 to k returns true, but from k - 1 to k + 1 does not. An unchanged level returns
// false.
bool LevelUpPopup::UnlocksSelfie(int32_t oldLevel, int32_t newLevel) {
    // a jump over the first selfie level still counts, as the first selfie is open from there on
    if (oldLevel < FlirtBook::LEVEL_FIRST_SELFIE && FlirtBook::LEVEL_FIRST_SELFIE <= newLevel) {
        return true;
    }
    for (const int32_t k : {FlirtBook::LEVEL_SECOND_SELFIE, FlirtBook::LEVEL_THIRD_SELFIE,
                            FlirtBook::LEVEL_FOURTH_SELFIE, FlirtBook::LEVEL_FIFTH_SELFIE}) {
        if (oldLevel < k && k == newLevel) {
            return true;
        }
    }
    return false;
}

void LevelUpPopup::Open(int32_t girlIndex, int32_t level) {
    if (_isOpen) {
        _waiting.emplace_back(girlIndex, level);
        return;
    }
    _isOpen = true;
    _girlIndex = girlIndex;
    // Kept for the reveal, which compares it with the new level to decide on the badge.
    _oldLevel = level;
    if (iGirl) {
        iGirl->sprite = booktexts::NamedSprite("GIRL_" + std::to_string(girlIndex));
    }
    const std::string caption = Translated(tNew, "NEW SELFIE RECEIVED!");
    SetText(tNew, caption);
    SetText(tClose, Translated(tClose, "CLOSE"));
    booktexts::SetGirlName(tName, girlIndex);
    ShowLevel(level);
    if (bClose) {
        // Stays disabled until LevelUp, so the player cannot close the popup before the new level
        // is shown.
        bClose->interactable = false;
    }
    if (newSelfie) {
        newSelfie->SetActive(false);
    }
    GetGameObject().SetActive(true);
    if (box) {
        engine::tween::KillByTarget(box);
        box->SetLocalScale({0.6f, 0.6f, 1.0f});
        engine::tween::ScaleTo(box, 1.0f, GROW_SECONDS).SetEase(engine::tween::Ease::OutQuad).SetUpdate(true);
    }
    // Goes through Close rather than just hiding, so the tutorial check and the waiting requests
    // are still handled. With several waiting, Close and Open call each other until the queue is
    // empty.
    if (dataManager()->GetBool(IS_SKIP)) {
        Close();
        return;
    }
    // our own timer, not an animation's event: the popup must always become closable
    InvokeCallback(REVEAL_DELAY_SECONDS, [self = engine::Ref<LevelUpPopup>(this)] {
        if (self) {
            self->LevelUp();
        }
    }, true);
}

void LevelUpPopup::LevelUp() {
    // Read from the store at the reveal, not passed in: the new level must have been saved by
    // then.
    const int32_t level = dataManager()->GetInt(FlirtBook::GetLevelKey(_girlIndex), 0);
    ShowLevel(level);
    if (newSelfie) {
        newSelfie->SetActive(UnlocksSelfie(_oldLevel, level));
    }
    if (tLevel) {
        engine::tween::KillByTarget(&tLevel->GetGameObject().GetTransform());
        tLevel->GetGameObject().GetTransform().SetLocalScale({1.4f, 1.4f, 1.0f});
        engine::tween::ScaleTo(&tLevel->GetGameObject().GetTransform(), 1.0f, GROW_SECONDS).SetUpdate(true);
    }
    if (bClose) {
        bClose->interactable = true;
    }
}

void LevelUpPopup::ShowLevel(int32_t level) {
    if (iEmote) {
        iEmote->sprite = booktexts::EmoteSprite(level);
    }
    // Levels are stored from zero and shown from one: a stored 0 reads as level 1.
    SetText(tLevel, Translated(tLevel, "LEVEL") + " " + std::to_string(level + 1));
    SetText(tRevenues, Translated(tRevenues, "REVENUES") + " +" + std::to_string(FlirtBook::GetRevenuePercent(level)) + "%");
}

void LevelUpPopup::Close() {
    GetGameObject().SetActive(false);
    // Cleared before the queue is served; otherwise the Open below would put the request back in
    // the queue instead of showing it.
    _isOpen = false;
    // the gallery's first opening lifts the lock; until a gallery is wired to its button there is none to go to
    const bool galleryWired = galleryButton && galleryButton->onClick.Count() > 0;
    if (!dataManager()->GetBool(FIRST_SELFIE) && galleryWired) {
        if (tutorial) {
            tutorial->LaunchTutorial(GALERY_BUTTON_DESTINATION_INDEX);
        }
        if (bookClose) {
            bookClose->interactable = false;
        }
    }
    if (!_waiting.empty()) {
        // A copy of the pair, so girl and level remain valid after pop_front removes the entry.
        const auto [girl, level] = _waiting.front();
        _waiting.pop_front();
        Open(girl, level);
    }
}
