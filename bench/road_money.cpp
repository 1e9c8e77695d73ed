// One crossing of a flirt spot: the income, the money stored and flushed, its texts, "onMoneyChange" with
// every handler the game has subscribed by then, and the spot's own effects; on the running first map and on
// the full road. Then an hour-scale run of the full road. Each is reported against the store's floor, the
// same number of bare one-row commits timed in the same run.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FullRoad.hpp"
#include "bench/Ratio.hpp"
#include "dating/FlirtBook.hpp"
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

using bench::Store;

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
    GameHarness game;
};

// Counts "onMoneyChange" from now on, so a run shows that each crossing raised it once.
struct MoneyChanges {
    explicit MoneyChanges(GameHarness& game) {
        game.Subscribe("onMoneyChange", [this] { ++count; });
    }
    int64_t count = 0;
};

// Times `cross`, then as many bare commits back to back. Between two crossings a frame of 0.3 s runs
// untimed, so the amounts, emotes and fades of the last one move on and go back to their pools, as they do
// while the road runs.
template <class Cross>
void TimeCrossings(benchmark::State& state, GameHarness& game, Cross&& cross) {
    bench::BareCommit floor;
    if (!floor.Ok()) {
        state.SkipWithError("no bare file");
        return;
    }
    MoneyChanges changes(game);
    int64_t changesWhileCrossing = 0;
    double crossings = 0.0;
    for (auto _ : state) {
        const int64_t before = changes.count;
        const double seconds = bench::TimeOf(cross);
        changesWhileCrossing += changes.count - before;
        crossings += seconds;
        state.SetIterationTime(seconds);
        game.StepFrames(1, 0.3);
    }
    const double commits = floor.TimeCommits(state.iterations());
    const auto iterations = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["x bare commit"] = commits > 0.0 ? crossings / commits : 0.0;
    state.counters["bare commit us"] = 1e6 * commits / iterations;
    state.counters["changesPerCrossing"] = static_cast<double>(changesWhileCrossing) / iterations;
}

void BM_CrossingIncome(benchmark::State& state) {
    CrossingGame crossing;
    CheckpointManager& spots = *crossing.CurrentMap().checkpointManager;
    const auto level = static_cast<int32_t>(state.range(0));
    state.counters["moneyHandlers"] =
        static_cast<double>(crossing.game.Events().eventDictionary.find("onMoneyChange")->second.Count());
    TimeCrossings(state, crossing.game, [&spots, level] { spots.TriggerCheckpoint(level, 1); });
}
BENCHMARK(BM_CrossingIncome)->Apply(bench::WithMin)->Arg(0)->Arg(34)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Times the trigger a heart of the bench's level fires as it passes the first spot of `road`: the income, then
// the emote, amount, puffs and sound.
void TimeHeartCrossings(benchmark::State& state, GameHarness& game, RoadSpline& road) {
    const auto level = static_cast<int32_t>(state.range(0));
    const engine::spline::SplineTrigger& trigger = road.triggerGroups.FindGroup(level)->GetTriggers().front();
    engine::spline::SplineFollower follower;
    const engine::spline::SplineCrossing passed{level, trigger.id, trigger.percent};
    TimeCrossings(state, game, [&] { trigger.onCross.Invoke(follower, passed); });
}

void BM_CrossingAsFiredByAHeart(benchmark::State& state) {
    CrossingGame crossing;
    TimeHeartCrossings(state, crossing.game, *crossing.CurrentMap().road);
}
BENCHMARK(BM_CrossingAsFiredByAHeart)->Apply(bench::WithMin)->Arg(0)->Arg(34)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same crossing on the last map with the road full: 50 hearts, 30 spots.
void BM_CrossingFullRoad(benchmark::State& state) {
    bench::FullRoad road;
    CheckpointManager& spots = *road.CurrentMap().checkpointManager;
    const auto level = static_cast<int32_t>(state.range(0));
    TimeCrossings(state, road.game, [&spots, level] { spots.TriggerCheckpoint(level, 1); });
    state.SetLabel(road.Label());
}
BENCHMARK(BM_CrossingFullRoad)->Apply(bench::WithMin)->Arg(0)->Arg(34)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole crossing of the full road as a heart fires it (the income, then the spot's emote, amount, puffs and
// sound) on a store without a file: the crossing's own work, against the same floor.
void BM_CrossingFullRoadNoFile(benchmark::State& state) {
    bench::FullRoad road(bench::FULL_ROAD_HEARTS, bench::FULL_ROAD_SPOTS, Store::Memory);
    TimeHeartCrossings(state, road.game, *road.CurrentMap().road);
    state.SetLabel(road.Label() + ", no store file");
}
BENCHMARK(BM_CrossingFullRoadNoFile)->Apply(bench::WithMin)->Arg(0)->Arg(34)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The full road's crossing without the book's badge check on "onMoneyChange" (0), as before the book
// sold levels, and with it (1): the badge keeps what it reads between the changes of levels and spots, so a
// crossing adds one comparison of the money. Each crossing is followed by an untimed frame some thirty times
// its cost: left to choose, the library runs about 20,000 crossings (near a minute) per run, and a repeated
// pair outlasts any wait, so the count is fixed.
constexpr int64_t BADGE_CROSSINGS = 3000;

void BM_CrossingFullRoadBookBadge(benchmark::State& state) {
    bench::FullRoad road;
    FlirtBook& book = *road.game.GetSystem().menuGame->flirtBook;
    const bool withBadge = state.range(0) == 1;
    if (!withBadge) {
        road.game.Events().UnsubscribeFromEvent("onMoneyChange", engine::Bind<&FlirtBook::CheckPastille>(&book));
    }
    state.counters["moneyHandlers"] =
        static_cast<double>(road.game.Events().eventDictionary.find("onMoneyChange")->second.Count());
    CheckpointManager& spots = *road.CurrentMap().checkpointManager;
    TimeCrossings(state, road.game, [&spots] { spots.TriggerCheckpoint(0, 1); });
    state.SetLabel(road.Label() + (withBadge ? ", the book's badge checked" : ", no badge check"));
}
BENCHMARK(BM_CrossingFullRoadBookBadge)
    ->Apply(bench::WithMin)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(BADGE_CROSSINGS)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Minutes of play on the full road, every frame and every crossing's flush, against as many bare commits as
// the run made crossings. The same run on a store without a file commits nothing: what is left is the game's
// own work, against the same floor.
void HourScaleRun(benchmark::State& state, Store store) {
    const auto seconds = static_cast<double>(state.range(0));
    double ratio = 0.0;
    double perSecond = 0.0;
    for (auto _ : state) {
        bench::FullRoad road(bench::FULL_ROAD_HEARTS, bench::FULL_ROAD_SPOTS, store);
        bench::BareCommit floor;
        MoneyChanges crossings(road.game);
        const double played = bench::TimeOf([&] { road.game.StepSeconds(seconds); });
        const double floorSeconds = floor.TimeCommits(crossings.count);
        state.SetIterationTime(played);
        ratio = floorSeconds > 0.0 ? played / floorSeconds : 0.0;
        perSecond = static_cast<double>(crossings.count) / seconds;
        state.SetLabel(road.Label() + ", " + std::to_string(static_cast<int>(seconds)) + " s of play" +
                       (store == Store::Memory ? ", no store file" : ""));
    }
    state.counters["x bare commits"] = ratio;
    state.counters["crossings/s of play"] = perSecond;
}

void BM_HourScaleRun(benchmark::State& state) { HourScaleRun(state, Store::File); }
BENCHMARK(BM_HourScaleRun)->Apply(bench::WithMin)->Arg(600)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HourScaleRunNoFile(benchmark::State& state) { HourScaleRun(state, Store::Memory); }
BENCHMARK(BM_HourScaleRunNoFile)
    ->Apply(bench::WithMin)
    ->Arg(600)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
