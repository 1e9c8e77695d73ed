/*
 * Reads and writes the rose count directly in the data manager's store and keeps no copy of its
 * own. A change is saved at once, while the counter text catches up 1.5 seconds later.
 */
#include "road/RosesManager.hpp"

#include <string>

#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/StoreKeys.hpp"
#include "road/ButtonUi.hpp"

int32_t RosesManager::roses() const { return dataManager()->GetInt(keys::ROSES, 0); }

void RosesManager::roses(int32_t value) {
    dataManager()->SetInt(keys::ROSES, value);
    dataManager()->ForceSave();
    Refresh(COUNTER_DELAY_SECONDS);
}

void RosesManager::AddRoses(int32_t n) { roses(roses() + n); }

void RosesManager::SpendRoses(int32_t n) { roses(roses() - n); }

void RosesManager::Refresh(float delay) {
    if (delay <= 0.0f) {
        ShowCount();
        return;
    }
    // ShowCount reads the store when the delay ends, so several quick changes all end on the
    // latest count.
    InvokeCallback(delay, [self = engine::Ref<RosesManager>(this)] {
        if (self) {
            self->ShowCount();
        }
    });
}

void RosesManager::Start() { Refresh(0.0f); }

void RosesManager::ShowCount() { buttons::SetText(tRoses.Get(), std::to_string(roses())); }
