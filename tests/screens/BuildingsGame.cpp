/*
 * Drives a seeded game for the tests of the buildings and of the flying gifts. The constructor
 * seeds the store, starts counting a few events by name and steps two frames; the accessors then
 * look the live objects up at each call, so they stay right after a restart or a map change, while
 * a reference a test took earlier may not. A video takes three steps in order: WaitForVideo, a tap
 * by the test, FinishVideo. Where a step cannot go on it throws, which ends the test there.
 */
#include "tests/screens/BuildingsGame.hpp"

#include <stdexcept>


#include "engine/GameObject.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/Text.hpp"
#include "framework/EventManager.hpp"
#include "road/Map.hpp"
#include "scene/System.hpp"
#include "screens/BuildingCard.hpp"
#include "screens/MenuBuildings.hpp"
#include "screens/MenuGame.hpp"
#include "screens/PopupBloc.hpp"
#include "screens/PopupManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "services/ads/AdNetwork.hpp"

namespace {

// The extra 0.1 s puts the close after the video's end and not right on it.
constexpr double VIDEO_SECONDS = 15.1;  // the stand-in's rewarded video plays 15 s

GameHarness::Options Seed(std::map<std::string, BuildingsGame::Value> keys, int map) {
    GameHarness::Options options;
    options.ads = true;
    // The keys are moved into the lambda because it runs after this function has returned, when
    // the harness sets up its store.
    options.seedStore = [keys = std::move(keys), map](engine::PreferenceStore& store) {
        store.SetInt("MAP", map);
        store.SetInt("REVIEW_DONE", 1);  // the rating panel that map 2 offers after 15 s would cover the screen
        // The caller's keys are written last, so a test can replace the two values set above.
        for (const auto& [key, value] : keys) {
            if (const int* i = std::get_if<int>(&value)) {
                store.SetInt(key, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                store.SetFloat(key, *f);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
    };
    return options;
}

}  // namespace

BuildingsGame::BuildingsGame(std::map<std::string, Value> keys, int map) : _game(Seed(std::move(keys), map)) {
    // Subscribed before the first frames, so events raised while the game starts are counted too.
    // A name missing from this list reads as 0 in Count, however often it is raised. The handlers
    // hold this object's address, so it must stay where it was built.
    for (const char* name : {"onUnlockBuilding", "onFillBag", "onBagReady", "onCollectBag", "onEarnRose"}) {
        _game.Subscribe(name, [this, name = std::string(name)] { ++_counts[name]; });
    }
    _game.StepFrames(2);
}

MenuGame& BuildingsGame::Screen() { return *_game.GetSystem().menuGame; }

MenuBuildings& BuildingsGame::Menu() { return *Screen().building; }

Building& BuildingsGame::BuildingOf(Building::BuildingType type) {
    for (const engine::Ref<Building>& building : _game.GetSystem().map->buildings) {
        // A Ref can read as none, so it is tested before its type is read.
        if (building && building->type == type) {
            return *building;
        }
    }
    throw std::logic_error("the map carries no such building");
}

BuildingCard& BuildingsGame::CardOf(Building::BuildingType type) {
    for (const engine::Ref<BuildingCard>& card : Menu().buildingCards) {
        if (card && card->type == type) {
            return *card;
        }
    }
    throw std::logic_error("the menu has no such card");
}

services::ads::AdNetwork& BuildingsGame::Network() {
    return *BrisqBehaviour::vXManager()->adsManager->GetNetwork();
}

void BuildingsGame::WaitForVideo() {
    // Allows at most 600 frames for the loading. Readiness is tested before each step, so a video
    // already loaded costs no frame.
    for (int i = 0; i < 600 && !BrisqBehaviour::vXManager()->adsManager->IsRewardedAdReady(); ++i) {
        _game.StepFrames(1);
    }
    if (!BrisqBehaviour::vXManager()->adsManager->IsRewardedAdReady()) {
        throw std::logic_error("no rewarded video loaded");
    }
}

void BuildingsGame::FinishVideo(bool watchedToEnd) {
    _game.StepFrames(1);
    if (watchedToEnd) {
        _game.StepSeconds(VIDEO_SECONDS);
    }
    // Throwing here stops a test whose video never opened, which could otherwise pass as a skipped
    // one.
    if (!Network().TapClose()) {
        throw std::logic_error("the video's close control is not there");
    }
    _game.StepFrames(2);
}

int BuildingsGame::Count(const std::string& eventName) const {
    const auto found = _counts.find(eventName);
    return found != _counts.end() ? found->second : 0;
}

int BuildingsGame::FlushedInt(const std::string& key) const { return _game.Flushed()->store->GetInt(key, -1); }

std::vector<std::string> BuildingsGame::BubbleTexts() {
    std::vector<std::string> texts;
    for (const auto& child : BrisqBehaviour::popupManager()->messageParent->GetGameObject().GetChildren()) {
        const PopupBloc* bubble = child->GetComponent<PopupBloc>();
        if (bubble != nullptr && child->IsActiveSelf() && bubble->text) {
            texts.push_back(bubble->text->text);
        }
    }
    return texts;
}

int BuildingsGame::FlyingIcons(const std::string& iconName) {
    int count = 0;
    for (const auto& child : Screen().iconParent->GetGameObject().GetChildren()) {
        // Icons back in the pool stay under the same parent but are inactive, so they are not
        // counted.
        count += child->IsActiveSelf() && child->GetName() == iconName ? 1 : 0;
    }
    return count;
}
