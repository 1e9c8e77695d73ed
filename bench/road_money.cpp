// One crossing of a flirt spot on a running map: the income, the money stored and flushed, its texts,
// "onMoneyChange" with every handler the game has subscribed by then, and the spot's own effects.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/spline/SplineFollower.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/EventManager.hpp"
#include "scene/System.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RoadSpline.hpp"
#include "scene/RoadScreenBuilder.hpp"
#include "scene/RoadSpotTemplates.hpp"
#include "scene/RoadTemplates.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A game some way in: a long train on the fifth map (the first that allows 17 hearts), three spots with levelled
// girls, a rebirth behind it.
GameHarness::Options LateGame() {
    GameHarness::Options options;
    options.seedStore = [](engine::PreferenceStore& store) {
        store.SetString("SAVED_DRIVERS", "20,18,18,12,12,12,9,9,5,5,5,3,3,1,1,0,0");
        store.SetInt("MAP", 4);
        store.SetInt("CHECKPOINT_COUNT", 3);
        store.SetInt("REBIRTH", 1);
        for (int32_t girl = 0; girl < 30; ++girl) {
            store.SetInt("GIRL_" + std::to_string(girl) + "_LEVEL", girl % 11);
        }
        store.SetString("MONEY", "1" + std::string(40, '0'));  // a balance of 41 digits
    };
    return options;
}

struct CrossingGame {
    CrossingGame() : game(LateGame()) {
        scene::RegisterRoadTemplates();
        scene::RegisterSpotTemplates();
        game.StepFrames(1);
        MenuGame& screen = *game.GetSystem().menuGame;
        if (!screen.moneyManager) {
            screen.moneyManager = scene::BuildMoneyPanel(screen.GetGameObject());
            screen.moneyManager->Reset();  // what the game screen does at a map build
        }
        game.StepFrames(2);
    }

    Map& CurrentMap() { return *game.GetSystem().map; }
    // Counts "onMoneyChange" from now on, so a run shows that each crossing raised it once.
    void CountMoneyChanges() {
        game.Subscribe("onMoneyChange", [this] { ++moneyChanges; });
    }

    // A crossing every 0.3 s of play: between two of them a frame runs, so the amounts, emotes and fades of
    // the last one move on and go back to their pools, as they do while the road runs.
    void PlayBetweenCrossings(benchmark::State& state) {
        state.PauseTiming();
        game.StepFrames(1, 0.3);
        state.ResumeTiming();
    }

    GameHarness game;
    int64_t moneyChanges = 0;
};

void BM_CrossingIncome(benchmark::State& state) {
    CrossingGame crossing;
    CheckpointManager& spots = *crossing.CurrentMap().checkpointManager;
    const auto level = static_cast<int32_t>(state.range(0));
    state.counters["moneyHandlers"] =
        static_cast<double>(crossing.game.Events().eventDictionary.find("onMoneyChange")->second.Count());
    crossing.CountMoneyChanges();
    int64_t changes = 0;
    for (auto _ : state) {
        const int64_t before = crossing.moneyChanges;
        spots.TriggerCheckpoint(level, 1);
        changes += crossing.moneyChanges - before;
        crossing.PlayBetweenCrossings(state);
    }
    state.counters["changesPerCrossing"] = static_cast<double>(changes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CrossingIncome)->Arg(0)->Arg(34)->Unit(benchmark::kMicrosecond);

// The trigger a heart fires as it passes the spot: the income, then the emote, amount, puffs and sound.
void BM_CrossingAsFiredByAHeart(benchmark::State& state) {
    CrossingGame crossing;
    RoadSpline& road = *crossing.CurrentMap().road;
    const auto level = static_cast<int32_t>(state.range(0));
    const engine::spline::SplineTrigger& trigger = road.triggerGroups.FindGroup(level)->GetTriggers().front();
    crossing.CountMoneyChanges();
    engine::spline::SplineFollower follower;
    const engine::spline::SplineCrossing passed{level, trigger.id, trigger.percent};
    int64_t changes = 0;
    for (auto _ : state) {
        const int64_t before = crossing.moneyChanges;
        trigger.onCross.Invoke(follower, passed);
        changes += crossing.moneyChanges - before;
        crossing.PlayBetweenCrossings(state);
    }
    state.counters["changesPerCrossing"] = static_cast<double>(changes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CrossingAsFiredByAHeart)->Arg(0)->Arg(34)->Unit(benchmark::kMicrosecond);

}  // namespace
