// One crossing of a flirt spot with the whole game screen listening: the income, the money stored and
// flushed, and "onMoneyChange" refreshing every price, count and lock of the road's buttons. Compare with
// BM_BareSqliteCommitOneRow (bench_store): the crossing's own commit is one such row.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/store/PreferenceStore.hpp"
#include "framework/EventManager.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Map.hpp"
#include "scene/System.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A game in the middle of map 2: hearts short of the limit with merges waiting, every spot of the map placed,
// roses for the next map, so that every button of the bar shows a price, a count or a lock.
GameHarness::Options MidGame() {
    GameHarness::Options options;
    options.seedStore = [](engine::PreferenceStore& store) {
        store.SetInt("MAP", 2);
        store.SetString("SAVED_DRIVERS", "9,7,7,5,5,5,3,3,3,1,1");
        store.SetInt("CHECKPOINT_COUNT", 9);
        store.SetInt("CHECKPOINT_PRICE_LEVEL", 9);
        store.SetInt("ROSES", 70);
        for (int32_t spot = 0; spot < 9; ++spot) {
            store.SetInt("CHECKPOINT_" + std::to_string(spot), spot);
            store.SetInt("GIRL_" + std::to_string(spot) + "_LEVEL", spot % 9);
        }
        store.SetString("MONEY", "1" + std::string(30, '0'));
        store.SetString("ADD_PRICE", "1" + std::string(29, '0'));
        store.SetString("MERGE_PRICE", "2" + std::string(29, '0'));
    };
    return options;
}

void BM_CrossingWithTheWholeScreen(benchmark::State& state) {
    GameHarness game(MidGame());
    game.StepFrames(3);  // the start-up and every button's first frame
    CheckpointManager& spots = *game.GetSystem().map->checkpointManager;
    state.counters["moneyHandlers"] =
        static_cast<double>(game.Events().eventDictionary.find("onMoneyChange")->second.Count());
    const auto level = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        spots.TriggerCheckpoint(level, 4);
        state.PauseTiming();
        game.StepFrames(1, 0.3);  // what the road does between two crossings
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CrossingWithTheWholeScreen)->Arg(0)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace
