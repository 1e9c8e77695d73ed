/*
 * Runs a rotating offer of three bonuses and pays one when the ads manager reports its video as
 * earned. Start wires the buttons, then a single routine refills the bar, waits and advances the
 * offer, over and over. A click passes a callback to the ads manager; an earned video pays the
 * bonus, logs an event and restarts the routine. _currentBonusIndex decides which button is shown
 * and which icon announces the next one.
 */
#include "screens/RewardedBonuses.hpp"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/GameObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "road/AddButton.hpp"
#include "road/BoostManager.hpp"
#include "road/ButtonUi.hpp"
#include "road/CheckpointColors.hpp"
#include "road/Map.hpp"
#include "road/RosesManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "screens/MenuGame.hpp"
#include "services/analytics/Analytics.hpp"

namespace {

// Store key of the running total of paid videos, raised by one in Earn.
constexpr const char* RV_COUNT = "RV_COUNT";
constexpr float PULSE_SCALE = 1.5f;
constexpr float PULSE_SECONDS = 0.25f;

EventManager* Events() {
    ASystem* s = BrisqBehaviour::system();
    return s != nullptr ? s->eventManager.Get() : nullptr;
}

}  // namespace

void RewardedBonuses::Start() {
    for (int32_t i = 0; i < BUTTON_COUNT; ++i) {
        if (const engine::Ref<engine::Button>& button = buttons[static_cast<size_t>(i)]) {
            // The index is copied into the handler, so each button reports its own bonus. The
            // reference is tested at click time because the handler may outlive this component.
            button->onClick.Add(engine::MakeHandler<>([self = engine::Ref<RewardedBonuses>(this), i] {
                if (self) {
                    self->OnClickBonus(i);
                }
            }));
        }
    }
    ActivateBonusButton(_currentBonusIndex);
    // The index starts at 0 and moves on at once, so the first offer that stays on screen is 1,
    // the hearts, with the boost icon as the next one.
    DisplayNextBonus();
    StartRotation();
    if (EventManager* events = Events()) {
        events->SubscribeToEvent("onMoneyChange", engine::Bind<&RewardedBonuses::RefreshHeart>(this));
        events->SubscribeToEvent("onLanguageChange", engine::Bind<&RewardedBonuses::SetTranslations>(this));
    }
    SetTranslations();
    // Set last: an enable that comes before this point finds it false and leaves the first
    // rotation to Start.
    _started = true;
}

void RewardedBonuses::OnEnable() {
    // the rotation stopped with the area (hidden on map 0 after a rebirth): the offer would freeze without this
    if (_started) {
        StartRotation();
    }
}

void RewardedBonuses::StartRotation() {
    // Stopping the old routine first keeps a single rotation alive; two would advance the offer
    // twice per period.
    StopRoutine(_rotationRoutine);
    _rotationRoutine = StartRoutine(SwitchBonusEvery(SWITCH_TIMING));
}

void RewardedBonuses::ActivateBonusButton(int32_t index) {
    for (int32_t i = 0; i < BUTTON_COUNT; ++i) {
        engine::Button* button = buttons[static_cast<size_t>(i)].Get();
        if (button == nullptr) {
            continue;
        }
        button->GetGameObject().SetActive(i == index);
        button->interactable = true;
        if (i == index) {
            const engine::Ref<engine::Transform> pulsed(&button->GetTransform());
            // A pulse still running on this button would fight the new one over the scale.
            engine::tween::KillByTarget(pulsed, false);
            // Two yoyo loops of 0.25 s grow the button to 1.5 and bring it back, half a second in
            // all.
            engine::tween::ScaleTo(pulsed, PULSE_SCALE, PULSE_SECONDS).SetLoops(2, engine::tween::LoopType::Yoyo);
        }
    }
}

void RewardedBonuses::DisplayNextBonus() {
    // The modulo wraps the end round to the start: from 2, (2 + 1) % 3 gives 0, and the icon then
    // announces 1.
    _currentBonusIndex = (_currentBonusIndex + 1) % BUTTON_COUNT;
    ActivateBonusButton(_currentBonusIndex);
    ChangeIcon((_currentBonusIndex + 1) % BUTTON_COUNT);
}

void RewardedBonuses::ChangeIcon(int32_t index) {
    for (int32_t i = 0; i < BUTTON_COUNT; ++i) {
        if (const engine::Ref<engine::GameObject>& icon = icons[static_cast<size_t>(i)]) {
            icon->SetActive(i == index);
        }
    }
}

// The loop has no exit of its own; it runs until StopRoutine or the hiding of the area ends it.
engine::Routine RewardedBonuses::SwitchBonusEvery(float seconds) {
    while (true) {
        if (fill) {
            // the last period's tween may still be due its end value in this frame's tween phase
            engine::tween::KillByTarget(fill, false);
            // The bar drains over the same number of seconds as the wait below, so it runs out as
            // the offer changes.
            fill->fillAmount = 1.0f;
            engine::tween::FillAmountTo(fill, 0.0f, seconds).SetEase(engine::tween::Ease::Linear);
        }
        co_await engine::WaitForSeconds{seconds};
        DisplayNextBonus();
    }
}

void RewardedBonuses::OnClickBonus(int32_t index) {
    // Read before the video starts, so the event carries the playtime at the click and not at the
    // end of the video.
    const float playtime = buttons::Playtime();
    const VXManager* kit = vXManager();
    if (kit == nullptr || !kit->adsManager) {
        return;
    }
    // The clicked index travels with the callback, so the bonus paid is the one clicked even if
    // the rotation has moved on. A refused or unfinished video comes back as false and pays
    // nothing.
    kit->adsManager->ShowRewarded([self = engine::Ref<RewardedBonuses>(this), index, playtime](bool earned) {
        if (self && earned) {
            self->Earn(index, playtime);
        }
    });
}

void RewardedBonuses::Earn(int32_t index, float playtime) {
    // Counted before the parameters are built, because the result is sent as RVCount.
    const int32_t count = dataManager()->AddInt(RV_COUNT, 1, 0);
    std::map<std::string, std::string> parameters{{"Cost", "RV"},
                                                  {"RVCount", std::to_string(count)},
                                                  {"MapIndex", std::to_string(buttons::MapIndex())},
                                                  {"Playtime", fmt::format("{}", playtime)}};
    if (index == BUTTON_BOOST) {
        if (ASystem* s = system(); s != nullptr && s->map && s->map->boostManager) {
            s->map->boostManager->EnableUnlimitedBoostFor(UNLIMITED_BOOST_SECONDS);
        }
        parameters["Type"] = "BOOST";
    } else if (index == BUTTON_HEART) {
        dataManager()->AddInt(keys::FREE_HEART_COUNT, FREE_HEART_COUNT, 0);
        dataManager()->ForceSave();
        if (menuGame && menuGame->bAdd) {
            menuGame->bAdd->SwitchButton(true);
        }
        GenerateHearts(FREE_HEART_COUNT);
        parameters["Type"] = "HEARTS";
    } else {
        GenerateRose(ROSE_REWARD_COUNT);
        parameters["Type"] = "ROSES";
    }
    services::Analytics::CustomEvent("REWARDED", parameters);
    // The restart gives the next bonus a whole period instead of what was left of the old one.
    StartRotation();
    DisplayNextBonus();
}

void RewardedBonuses::GenerateRose(int32_t quantity) {
    if (menuGame && menuGame->rosesManager) {
        menuGame->rosesManager->roses(menuGame->rosesManager->roses() + quantity);
    }
    buttons::FlyIcons(quantity, "RoseIcon", iconParent.Get(), initialSpot.Get(), iconEndSpot.Get());
    // Triggered after the balance is raised, so a listener that reads it finds the new total.
    if (EventManager* events = Events()) {
        events->TriggerEvent("onEarnRose");
    }
}

void RewardedBonuses::GenerateHearts(int32_t quantity) {
    // This starts the flight alone; Earn has stored the heart count before calling it.
    buttons::FlyIcons(quantity, "HeartIcon", iconParent.Get(), initialSpot.Get(), iconAddSpot.Get());
}

void RewardedBonuses::RefreshHeart() {
    if (!heart) {
        return;
    }
    // The level indexes the colour table directly, so it must lie between 0 and COUNT - 1. An
    // absent key reads as 0, the first colour.
    const int32_t level = dataManager()->GetInt(_driverLevelKey, 0);
    if (level < 0 || level >= CheckpointColors::COUNT) {
        return;  // a damaged store: the tint stays as it is
    }
    heart->color = CheckpointColors::COLORS[static_cast<size_t>(level)];
}

void RewardedBonuses::SetTranslations() {
    // The literal repeats UNLIMITED_BOOST_SECONDS, so the two must change together.
    buttons::SetFontText(tBoost.Get(), "60s " + buttons::Translate("BOOST"));
}
