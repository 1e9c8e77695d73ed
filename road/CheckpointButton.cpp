/*
 * Sells the next flirt spot for roses. A click runs the action stored by AddClickEvent, which goes
 * through CheckAdd: that checks roses and limit, takes the price, raises the price level and only
 * then lets the action place the spot. Price, roses and spot count are read from the store at each
 * use, so Refresh can be called at any time to bring the display in line.
 */
#include "road/CheckpointButton.hpp"

#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "road/ButtonUi.hpp"
#include "road/RosesManager.hpp"

void CheckpointButton::Start() {
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        EventManager& events = *s->eventManager;
        events.SubscribeToEvent("onEarnRose", engine::Bind<&CheckpointButton::RefreshAfterRose>(this));
        // The limit is looked up by map, so a change of map alone can lock or free the button.
        events.SubscribeToEvent("onMapChange", engine::Bind<&CheckpointButton::Refresh>(this));
        events.SubscribeToEvent("onLanguageChange", engine::Bind<&CheckpointButton::SetTranslations>(this));
    }
    Refresh();
    if (button) {
        button->onClick.Add(engine::Bind<&CheckpointButton::Click>(this));
    }
    SetTranslations();
}

// Holds one action: a second call replaces the first, and until the first call a click does
// nothing.
void CheckpointButton::AddClickEvent(std::function<void()> action) {
    _actionOnClick = [self = engine::Ref<CheckpointButton>(this), action = std::move(action)] {
        if (self) {
            self->CheckAdd(action);
        }
    };
}

void CheckpointButton::Click() {
    // a copy: the action may rebuild the map, whose build injects the next one in its place
    const std::function<void()> action = _actionOnClick;
    if (action) {
        action();
    }
}

// Level 0 costs 1 rose, level 3 costs 21; a stored -2 gives 1 and a stored 40 gives 150.
int32_t CheckpointButton::GetPrice() const {
    const int32_t level = dataManager()->GetInt(keys::CHECKPOINT_PRICE_LEVEL, 0);
    if (level < 0 || static_cast<size_t>(level) >= ROSES_STEPS.size()) {
        // a damaged store: the nearest step of the table
        return level < 0 ? ROSES_STEPS.front() : ROSES_STEPS.back();
    }
    return ROSES_STEPS[static_cast<size_t>(level)];
}

bool CheckpointButton::EnoughRoses() const { return dataManager()->GetInt(keys::ROSES, 0) >= GetPrice(); }

// Strictly below: with a limit of 5, a count of 4 still sells the fifth spot and a count of 5
// sells none.
bool CheckpointButton::LimitIsNotReached() const {
    return dataManager()->GetInt(keys::CHECKPOINT_COUNT, 0) < FlirtLimits::ForMap(buttons::MapIndex());
}

void CheckpointButton::CheckAdd(const std::function<void()>& action) {
    // Read before the level goes up: at level 2 this sale costs 14, while GetPrice returns 21
    // after the raise below.
    const int32_t price = GetPrice();
    if (!EnoughRoses() || !LimitIsNotReached()) {
        return;
    }
    if (rosesManager) {
        rosesManager->SpendRoses(price);
    }
    // Raised before the action, so the save that the action forces in CheckpointManager already
    // holds the new price level.
    dataManager()->AddInt(keys::CHECKPOINT_PRICE_LEVEL, 1, 0);
    if (action) {
        action();
    }
    dataManager()->SetBool(keys::NEW_GIRL, true);
    Refresh();
    engine::Log::Info("NEW CHECKPOINT EVENT: playtime={}", buttons::Playtime());
    buttons::SendEvent("CREATE", {{"Type", "CHECKPOINT"},
                                  {"Count", std::to_string(dataManager()->GetInt(keys::CHECKPOINT_COUNT, 0))}});
}

void CheckpointButton::RefreshAfterRose() {
    InvokeCallback(ROSE_REFRESH_DELAY_SECONDS, [self = engine::Ref<CheckpointButton>(this)] {
        if (self) {
            self->Refresh();
        }
    });
}

void CheckpointButton::Refresh() {
    buttons::SetText(tPrice.Get(), std::to_string(GetPrice()));
    buttons::SetActive(shadowLock.Get(), !EnoughRoses() || IsLimitReached());
    ToggleIconAndPriceByCount();
}

void CheckpointButton::ToggleIconAndPriceByCount() {
    const bool full = IsLimitReached();
    buttons::SetActive(roseIcon.Get(), !full);
    if (tPrice) {
        buttons::SetActive(&tPrice->GetGameObject(), !full);
    }
    if (tLimit) {
        buttons::SetActive(&tLimit->GetGameObject(), full);
    }
}

void CheckpointButton::SetTranslations() {
    buttons::SetTranslated(tFlirt.Get(), "NEW FLIRT");
    buttons::SetTranslated(tLimit.Get(), "FULL");
}
