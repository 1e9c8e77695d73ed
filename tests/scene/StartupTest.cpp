/*
 * Runs the whole game through the harness and checks what a launch leaves in the scene and in the
 * stored keys, then the rules of the shared references, the event table and the delayed callbacks.
 * Each case builds its own harness and steps at least one frame before it reads the scene. Restart
 * builds the game anew over the same stored keys, which is how a second launch is played.
 */
#include <gtest/gtest.h>

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/store/PreferenceStore.hpp"
#include <algorithm>
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "scene/System.hpp"
#include "road/Map.hpp"
#include "sdk/VXManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

TEST(Startup, FirstLaunchOnAnEmptyStoreEndsPlayingOnMapZero) {
    GameHarness game;
    game.StepFrames(2);
    System& system = game.GetSystem();
    EXPECT_EQ(system.state(), System::States::Playing);
    ASSERT_TRUE(system.map);
    EXPECT_EQ(system.map->GetGameObject().GetName(), "Map0");
    EXPECT_EQ(system.map->percentages.size(), 3u);
    ASSERT_TRUE(VXManager::instance);
    EXPECT_TRUE(VXManager::instance->HasGameStarted);
    EXPECT_EQ(VXManager::instance->currentLevel(), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(game.StoredInt("LANGUAGE_INDEX", -1), 0);
    EXPECT_EQ(game.StoredInt("PLAYER_LAUNCH_COUNT"), 1);
}

// What a process killed right now would leave: the store file's flushed state, read beside the running game.
TEST(Startup, AFirstRunKilledAfterItsFirstFrameKeepsItsLaunchCounts) {
    GameHarness game;
    game.StepFrames(1);
    const std::unique_ptr<GameHarness::FlushedStore> copy = game.Flushed();
    const engine::PreferenceStore* flushed = copy->store.get();
    EXPECT_EQ(flushed->GetInt("PLAYER_LAUNCH_COUNT", 0), 1);
    EXPECT_EQ(flushed->GetInt("VX_PLAYER_LAUNCH_COUNT1", 0), 1);
    ASSERT_TRUE(game.HasStored("VX_PLAYER_SAMPLE1"));  // the sample drawn at the first start stays the player's
    EXPECT_EQ(flushed->GetString("VX_PLAYER_SAMPLE1", ""), game.StoredString("VX_PLAYER_SAMPLE1"));
}

TEST(Startup, SystemLanguageChoosesTheFirstLanguage) {
    struct Case {
        engine::SystemLanguage language;
        int32_t index;
    };
    // Polish and plain Chinese both expect index 0 while traditional Chinese expects 11, so the
    // two Chinese values are not interchangeable.
    for (const Case c : {Case{engine::SystemLanguage::French, 1}, Case{engine::SystemLanguage::Portuguese, 5},
                         Case{engine::SystemLanguage::ChineseTraditional, 11}, Case{engine::SystemLanguage::Polish, 0},
                         Case{engine::SystemLanguage::Chinese, 0}, Case{engine::SystemLanguage::Vietnamese, 17}}) {
        SCOPED_TRACE(c.index);
        GameHarness::Options options;
        options.language = c.language;
        GameHarness game(options);
        game.StepFrames(1);
        EXPECT_EQ(game.StoredInt("LANGUAGE_INDEX", -1), c.index);
    }
}

TEST(Startup, StoredLanguageAndMapAreReadBackOnTheNextRun) {
    GameHarness game;
    game.StepFrames(1);
    // Both values differ from what a first launch ends with, language 0 and Map0, so reading 7 and
    // Map2 after the restart shows that they came from the store.
    game.Data().SetInt("LANGUAGE_INDEX", 7);
    game.Data().SetInt("MAP", 2);
    game.Restart();
    game.StepFrames(1);
    EXPECT_EQ(game.StoredInt("LANGUAGE_INDEX", -1), 7);
    EXPECT_EQ(game.GetSystem().map->GetGameObject().GetName(), "Map2");
}

TEST(Startup, SharedReferenceKeepsTheFirstLiveObject) {
    GameHarness game;
    game.StepFrames(1);
    DataManager* first = BrisqBehaviour::dataManager();
    engine::GameObject* extra = game.Engine().AddRoot(engine::GameObject::Create("SecondData"));
    DataManager* second = extra->AddComponent<DataManager>();
    // A second component does not take the reference over while the first one lives.
    EXPECT_EQ(BrisqBehaviour::dataManager(), first);
    engine::DestroyImmediate(&first->GetGameObject());
    EXPECT_EQ(BrisqBehaviour::dataManager(), nullptr);  // a destroyed object reads as none
    // Nothing promotes the second object when the first goes, so the reference has to be set by
    // hand.
    BrisqBehaviour::dataManager(second);
    EXPECT_EQ(BrisqBehaviour::dataManager(), second);
}

TEST(Events, TableRules) {
    GameHarness game;
    game.StepFrames(1);
    EventManager& events = game.Events();
    std::vector<int> seen;
    engine::Handler<> twice = engine::MakeHandler<>([&] { seen.push_back(1); });
    events.SubscribeToEvent("onMoneyChange", twice);
    events.SubscribeToEvent("onMoneyChange", twice);
    events.TriggerEvent("onMoneyChange");
    // The table keeps duplicates: a handler subscribed twice runs twice. The single unsubscription
    // below takes away one of the two entries, so the next trigger brings the count from 2 to 3.
    EXPECT_EQ(seen.size(), 2u);
    events.UnsubscribeFromEvent("onMoneyChange", twice);
    events.TriggerEvent("onMoneyChange");
    EXPECT_EQ(seen.size(), 3u);

    engine::Log::StartCapture();
    events.TriggerEvent("onmoneychange");
    events.TriggerEvent("onEarnCard");
    const std::vector<std::string> lines = engine::Log::StopCapture();
    // Just one of the two triggers logs the error. Triggering a name that is not set up is only
    // logged, whereas subscribing to one throws.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ERROR: Event not setup"), 1);
    EXPECT_THROW(events.SubscribeToEvent("onNothing", twice), std::out_of_range);

    // a handler added while the event runs is heard from the next trigger on
    int late = 0;
    // Each trigger makes the outer handler add one more inner handler. After the second trigger
    // two have been added, but only the one from the first trigger has run.
    events.SubscribeToEvent("onRebirth", engine::MakeHandler<>([&] {
        events.SubscribeToEvent("onRebirth", engine::MakeHandler<>([&] { ++late; }));
    }));
    events.TriggerEvent("onRebirth");
    EXPECT_EQ(late, 0);
    events.TriggerEvent("onRebirth");
    EXPECT_EQ(late, 1);
}

TEST(System, InvokeCallbackWaitsInGameTimeAndDiesWithItsObject) {
    GameHarness game;
    game.StepFrames(1);
    System& system = game.GetSystem();
    int ran = 0;
    system.InvokeCallback(0.5f, [&] { ++ran; });
    // At time scale 0 the two seconds stepped bring no game time, so the 0.5 s wait stands still.
    // Back at scale 1, 0.6 s is enough to run it once.
    engine::Time::SetTimeScale(0.0f);
    game.StepSeconds(2.0);
    EXPECT_EQ(ran, 0);
    engine::Time::SetTimeScale(1.0f);
    game.StepSeconds(0.6);
    EXPECT_EQ(ran, 1);
    system.InvokeCallback(0.5f, [&] { ++ran; }, true);
    // Switching the object off drops the pending callback for good. Switching it on again does not
    // revive it, so the count stays at 1 after a full second.
    system.GetGameObject().SetActive(false);
    system.GetGameObject().SetActive(true);
    game.StepSeconds(1.0);
    EXPECT_EQ(ran, 1);
}

}  // namespace
