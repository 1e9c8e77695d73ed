/*
 * Starts the whole game on a seeded store and gives tests short ways to reach the road's buttons,
 * tap them and read back texts, money and analytics events. The constructor turns the seed into
 * harness options and steps the game until the buttons are ready. After that each accessor walks
 * from the system to the menu screen to the widget, and taps go through the harness.
 */
#include "tests/road/ButtonGame.hpp"

#include <set>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "road/AddButton.hpp"
#include "road/CheckpointButton.hpp"
#include "road/ExpandButton.hpp"
#include "road/LockButton.hpp"
#include "road/MergeButton.hpp"
#include "road/RosesManager.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/RecordedEvents.hpp"
#include "tests/support/SeedKeys.hpp"

namespace {

// Keys the game stores as text even when they read as a number.
const std::set<std::string> TEXT_KEYS = {"MONEY", "SAVED_DRIVERS", "ADD_PRICE", "MERGE_PRICE", "BOOST_PRICE",
                                         "LAP_VALUE"};

GameHarness::Options Seeded(std::map<std::string, std::string> seed, bool ads) {
    GameHarness::Options options;
    options.ads = ads;
    // A value under a key in TEXT_KEYS stays a string even if it is all digits, since the game
    // reads it back as text.
    options.seedStore = SeedKeys(std::move(seed), TEXT_KEYS);
    return options;
}

}  // namespace

ButtonGame::ButtonGame(std::map<std::string, std::string> seed, bool ads) : game(Seeded(std::move(seed), ads)) {
    game.StepFrames(3);  // the start-up, then every button's first frame
}

// Looked up again on each call and dereferenced unchecked, so the screen must already exist; the
// frames stepped in the constructor see to that.
MenuGame& ButtonGame::Screen() { return *game.GetSystem().menuGame; }
AddButton& ButtonGame::Add() { return *Screen().bAdd; }
MergeButton& ButtonGame::Merge() { return *Screen().bMerge; }
CheckpointButton& ButtonGame::Flirt() { return *Screen().bLine; }
ExpandButton& ButtonGame::Expand() { return *Screen().bExpand; }
LockButton& ButtonGame::Lock() { return *Screen().lockButton; }
RosesManager& ButtonGame::Roses() { return *Screen().rosesManager; }

void ButtonGame::Tap(engine::Component& widget) { game.Tap(widget); }
void ButtonGame::TapAdd() { Tap(*Add().button); }
void ButtonGame::TapMerge() { Tap(*Merge().button); }
void ButtonGame::TapFlirt() { Tap(*Flirt().button); }
void ButtonGame::TapExpand() { Tap(*Expand().button); }

std::string ButtonGame::TextOf(const engine::Text* text) { return text != nullptr ? text->text : "<none>"; }

// Null counts as not shown, and the check must come before the call.
bool ButtonGame::Shown(const engine::GameObject* object) {
    return object != nullptr && object->IsActiveInHierarchy();
}

std::string ButtonGame::StoredMoney() { return game.StoredString("MONEY"); }

std::optional<std::map<std::string, std::string>> ButtonGame::LastEvent(const std::string& name) {
    return LastAnalyticsEvent(name);
}

int ButtonGame::CountEvents(const std::string& name) { return CountAnalyticsEvents(name); }
