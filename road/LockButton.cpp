/*
 * Shows the flirt spot count against the number the map asks for, and gives way to the expand
 * button once it is reached. Start, OnEnable and the events all lead to Refresh, which reads the
 * stored values afresh each time, so no copy here can go stale.
 */
#include "road/LockButton.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "road/ButtonUi.hpp"

void LockButton::Init() {
    // once is enough: every map build used to add one more handler doing the same refresh
    ASystem* s = system();
    // The flag is set only when an event manager is there, so a call that comes too early can
    // simply be repeated.
    if (_subscribed || s == nullptr || !s->eventManager) {
        return;
    }
    _subscribed = true;
    s->eventManager->SubscribeToEvent("onCheckpointChange", engine::Bind<&LockButton::Refresh>(this));
}

void LockButton::Start() {
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        s->eventManager->SubscribeToEvent("onLevelUpGirl", engine::Bind<&LockButton::Refresh>(this));
        s->eventManager->SubscribeToEvent("onLanguageChange", engine::Bind<&LockButton::SetTranslations>(this));
    }
    _started = true;
    Refresh();
}

void LockButton::OnEnable() {
    // Before Start there is nothing to do, as Start makes the first refresh itself.
    if (_started) {
        Refresh();
    }
}

void LockButton::SetTranslations() { Refresh(); }

void LockButton::Refresh() {
    const DataManager& data = *dataManager();
    const int32_t count = data.GetInt(keys::CHECKPOINT_COUNT, 0);
    const size_t slot = buttons::MapSlot(data.GetMapIndex(), FLIRT_STEPS.size());
    const int32_t step = FLIRT_STEPS[slot];
    const bool isLastMap = data.IsLastMap();
    buttons::SetFontText(tCount.Get(),
                         std::to_string(count) + "/" + std::to_string(step) + " " + buttons::Translate("FLIRT"));
    buttons::SetTranslated(tText.Get(), isLastMap ? "REBIRTH" : "LEVEL UP");
    buttons::RefreshEmotes(gEmotes.Get(), emoteX.Get(), emoteY.Get(), isLastMap, data.GetInt(keys::REBIRTH, 0));
    // The two tests are opposites, so the buttons swap places: with a step of 6, a count of 5
    // keeps the lock and 6 shows the expand button.
    buttons::SetActive(expandButton.Get(), count >= step);
    buttons::SetActive(&GetGameObject(), count < step);
    if (count >= step) {
        buttons::RunLayoutPass(deactivateLayoutAfterSetup.Get(), true);
    }
}
