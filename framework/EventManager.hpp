#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Action.hpp"
#include "framework/BrisqBehaviour.hpp"

// The table of the game's named, parameterless events.
class EventManager : public BrisqBehaviour {
public:
    static constexpr const char* EVENT_NAMES[] = {
        "onUnlockBuilding", "onFillBag",       "onBagReady",         "onCollectBag",      "onChangeIcon",
        "onInternetOkay",   "onInternetError", "onDriverChange",     "onMoneyChange",     "onGoldRushStart",
        "onGoldRushStop",   "onUpgradeBoost",  "onEarnRose",         "onCheckpointChange", "onLevelUpGirl",
        "onMapChange",      "onMapClear",      "onRebirth",          "onLanguageChange",  "onQualityChange",
        "onChatEnd",        "onEarnCard",      "onCardChange"};

    // Both throw std::out_of_range for a name outside the table: that is a programming error.
    void SubscribeToEvent(std::string_view eventName, engine::Handler<> action);
    void UnsubscribeFromEvent(std::string_view eventName, const engine::Handler<>& action);
    void TriggerEvent(std::string_view eventName);

    std::map<std::string, engine::Action<>, std::less<>> eventDictionary;

protected:
    void OnCreate() override;
};
