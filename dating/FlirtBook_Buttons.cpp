// The details page's buttons, the dates of the chat sample and the guided first opening of the book.
#include "dating/FlirtBook.hpp"

#include "dating/ChatPhone.hpp"
#include "dating/GirlBloc.hpp"
#include "dating/LevelUpPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "road/Tutorial.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"

namespace {

constexpr const char* FIRST_OPENING = "FIRST_OPENING";
constexpr const char* INDEX_GIRL_CONTACTED = "INDEX_GIRL_CONTACTED";
constexpr float HAND_DELAY_SECONDS = 1.0f;
constexpr float PULSE_DELAY_SECONDS = 3.5f;

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button && button->GetGameObject().IsActiveSelf() != shown) {
        button->GetGameObject().SetActive(shown);
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// These are stored levels, the same three that GetPriceDisplayState reports as MilestoneChat in
// the chat sample.
bool IsDate(int32_t level) { return level == 2 || level == 4 || level == 6; }

}  // namespace

void FlirtBook::SetButtonsAction(int32_t girlIndex) {
    _actionUpgrade = [self = engine::Ref<FlirtBook>(this), girlIndex] {
        if (self) {
            self->UpgradeWithMoney(girlIndex);
        }
    };
    _actionUpgradeAd = [self = engine::Ref<FlirtBook>(this), girlIndex] {
        if (self) {
            self->UpgradeWithAd(girlIndex);
        }
    };
}

void FlirtBook::RunUpgrade() {
    // the level-up refreshes the details, which replace the action while it runs: run a copy
    if (const std::function<void()> action = _actionUpgrade) {
        action();
    }
}

void FlirtBook::RunUpgradeAd() {
    if (const std::function<void()> action = _actionUpgradeAd) {
        action();
    }
}

// During the first opening HasEnoughMoney doesn't look at the money, so this path also serves the
// free first level-up.
void FlirtBook::UpgradeWithMoney(int32_t girlIndex) {
    if (!HasEnoughMoney(girlIndex) || !GirlNotMaxLevel(girlIndex)) {
        return;
    }
    // UpgradeGirl must run before ResumeAfterFirstOpening: it reads FIRST_OPENING, which the
    // latter sets. The other way round, the first upgrade would charge the player and give one
    // level instead of two.
    UpgradeGirl(girlIndex, false);
    if (_tutorialStep == STEP_TWO || !IsChatSample()) {
        ResumeAfterFirstOpening();
    }
    _tutorialStep = 0;
}

void FlirtBook::UpgradeWithAd(int32_t girlIndex) {
    const VXManager* kit = vXManager();
    Vexkit::AdsManager* ads = kit != nullptr ? kit->adsManager.Get() : nullptr;
    if (ads == nullptr || !ads->IsRewardedAdReady() || !GirlNotMaxLevel(girlIndex)) {
        return;
    }
    ads->ShowRewarded([self = engine::Ref<FlirtBook>(this), girlIndex](bool earned) {
        if (!self || !earned) {
            return;
        }
        // Read before UpgradeGirl raises it, since the popup takes the level she had: going from 4
        // to 5, it gets 4. UpgradeGirl itself opens no popup for an ad once the first opening is
        // done.
        const int32_t level = dataManager()->GetInt(GetLevelKey(girlIndex), 0);
        self->UpgradeGirl(girlIndex, true);
        if (self->levelUpPopup) {
            self->levelUpPopup->Open(girlIndex, level);
        }
    });
}

void FlirtBook::ContactGirl() {
    if (!_selectedGirl) {
        return;
    }
    const int32_t girl = _selectedGirl->GetIndex();
    // Stored before the chat starts, because HasEnoughMoney, GetPriceDisplayState and
    // SetContactButton compare their girl with this index.
    dataManager()->SetInt(INDEX_GIRL_CONTACTED, girl);
    if (!chatPhone) {
        ActivateLevelUpButton();  // no phone: the date goes on without a chat rather than never
        return;
    }
    if (!chatPhone->OpenChat(girl, GetLevelIndex())) {
        ActivateLevelUpButton();  // nothing to play: the date goes on without a chat, and the book can be left
    }
}

// The swap happens at step 0 only: after ActivateLevelUpButton has set STEP_TWO, a refresh must
// leave the level-up button in place. With no contact stored yet, girl 0 counts as the contacted
// one.
void FlirtBook::SetContactButton(int32_t girlIndex, int32_t level) {
    if (IsDate(level) && IsChatSample() && girlIndex == dataManager()->GetInt(INDEX_GIRL_CONTACTED, 0) &&
        _tutorialStep == 0) {
        SetShown(bContact, true);
        SetShown(bUpgrade, false);
    }
}

// In the chat sample this offers bContact at step 0 and moves to STEP_ONE, then offers bUpgrade
// once ActivateLevelUpButton has set STEP_TWO. Outside the sample it offers bUpgrade straight
// away.
void FlirtBook::TutorialFirstOpening(int32_t girlIndex) {
    (void)girlIndex;
    if (_tutorialStep == STEP_ONE) {
        return;
    }
    if (dataManager()->GetBool(FIRST_OPENING)) {
        SetShown(bUpgradeAd, true);
        return;
    }
    const engine::Ref<engine::Button> offered = IsChatSample() && _tutorialStep == 0 ? bContact : bUpgrade;
    if (offered == bContact) {
        _tutorialStep = STEP_ONE;
    }
    SetShown(bContact, offered == bContact);
    SetShown(bUpgrade, offered == bUpgrade);
    // one stop on the offered button, however often the details refresh
    StopFirstOpeningHandOnClick(offered);
    SetShown(bUpgradeAd, false);
    SetShown(shadowLockAd, false);
    if (_handCall.IsValid()) {
        return;  // the hand is already on its way
    }
    _handCall = InvokeCallback(HAND_DELAY_SECONDS, [self = engine::Ref<FlirtBook>(this)] {
        if (!self) {
            return;
        }
        // Cleared first, so that a valid handle means a hand still waiting; CancelHandCall and the
        // check before the timer rely on it.
        self->_handCall = {};
        if (self->tutorial) {
            self->tutorial->LaunchTutorial(UPGRADE_BUTTON_DESTINATION_INDEX);
        }
    });
}

// Taking the handler off both buttons first keeps a single copy however often this runs, and frees
// the button offered in the previous step.
void FlirtBook::StopFirstOpeningHandOnClick(const engine::Ref<engine::Button>& offered) {
    for (const engine::Ref<engine::Button>& button : {bContact, bUpgrade}) {
        if (button) {
            button->onClick.Remove(engine::Bind<&FlirtBook::StopFirstOpeningHand>(this));
        }
    }
    if (offered) {
        offered->onClick.Add(engine::Bind<&FlirtBook::StopFirstOpeningHand>(this));
    }
}

void FlirtBook::StopFirstOpeningHand() {
    for (const engine::Ref<engine::Button>& button : {bContact, bUpgrade}) {
        if (button) {
            button->onClick.Remove(engine::Bind<&FlirtBook::StopFirstOpeningHand>(this));
        }
    }
    // A click within the first second comes before the hand does; without this the hand would
    // appear after its step is over.
    CancelHandCall();
    // the popup that the click opened may already point the hand at the gallery: leave that one
    if (tutorial && tutorial->GetDestination() == UPGRADE_BUTTON_DESTINATION_INDEX) {
        tutorial->StopTutorial();
    }
}

void FlirtBook::CancelHandCall() {
    if (_handCall.IsValid()) {
        StopRoutine(_handCall);
        _handCall = {};
    }
}

// ResumeAfterFirstOpening undoes these changes, so anything hidden or disabled here needs its
// counterpart there.
void FlirtBook::SetupFirstOpening() {
    SetShown(bGalery, false);
    if (tRevenues) {
        SetShown(engine::Ref<engine::GameObject>(&tRevenues->GetGameObject()), false);
    }
    SetShown(emotesParent, false);
    if (bClose) {
        bClose->interactable = false;
    }
}

void FlirtBook::ResumeAfterFirstOpening() {
    _tutorialStep = 0;
    SetShown(bGalery, true);
    if (tRevenues) {
        SetShown(engine::Ref<engine::GameObject>(&tRevenues->GetGameObject()), true);
    }
    SetShown(emotesParent, true);
    if (bClose) {
        bClose->interactable = true;
    }
    dataManager()->SetBool(FIRST_OPENING, true);
}

void FlirtBook::ActivateLevelUpButton() {
    SetShown(bContact, false);
    SetShown(bUpgrade, true);
    // STEP_TWO gets TutorialFirstOpening past its STEP_ONE return and keeps SetContactButton from
    // bringing the contact button back. In the chat sample, UpgradeWithMoney ends the first
    // opening only at this step.
    _tutorialStep = STEP_TWO;
    // the next frame shows the girl again: the first opening then points the hand at the level-up button
    _selectedGirl = {};
    InvokeCallback(PULSE_DELAY_SECONDS, [self = engine::Ref<FlirtBook>(this)] {
        if (self) {
            self->PulseButton();
        }
    });
}

void FlirtBook::PulseButton() {
    if (!pulse) {
        return;
    }
    engine::Transform& transform = pulse->GetGameObject().GetTransform();
    // Scale tweens belong to the transform and fades to the image, so both targets are cleared; a
    // leftover tween would fight the new pulse.
    engine::tween::KillByTarget(&transform);
    engine::tween::KillByTarget(pulse);
    transform.SetLocalScale({0.0f, 0.0f, 0.0f});
    pulse->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    engine::tween::ScaleTo(&transform, 2.0f, 0.5f);
    // The fade takes 0.25 + 0.5 = 0.75 seconds and the growth 0.5, so the image spends its last
    // quarter second at full size while it vanishes.
    engine::tween::Sequence fade;
    fade.Append(engine::tween::FadeTo(pulse, 1.0f, 0.25f));
    fade.Append(engine::tween::FadeTo(pulse, 0.0f, 0.5f));
}
