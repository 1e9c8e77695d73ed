// One crossing of a flirt spot: the income figure, the money stored and flushed, its texts, and
// "onMoneyChange" with every handler the running game has subscribed by then.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/System.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RoadSpline.hpp"
#include "scene/RoadTemplates.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// A running game with a long train, eight placed spots with levelled girls, and the money part on screen.
struct CrossingGame {
    CrossingGame() {
        game.StepFrames(1);
        scene::RegisterRoadTemplates();
        DataManager& data = game.Data();
        data.SetString("SAVED_DRIVERS", "20,18,18,12,12,12,9,9,5,5,5,3,3,1,1,0,0");
        data.SetInt("CHECKPOINT_COUNT", 8);
        for (int32_t spot = 0; spot < 8; ++spot) {
            data.SetInt("CHECKPOINT_" + std::to_string(spot), spot);
            data.SetInt("GIRL_" + std::to_string(spot) + "_LEVEL", spot + 1);
        }
        data.SetInt("REBIRTH", 1);

        auto road = engine::GameObject::Create("BenchRoad");
        RoadSpline* spline = road->AddComponent<RoadSpline>();
        std::vector<engine::Vec3> points;
        for (int i = 0; i < 16; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 16.0f;
            points.push_back({10.0f * std::cos(angle), 0.0f, 10.0f * std::sin(angle)});
        }
        spline->path = engine::spline::SplinePath(points);
        DriverManager* train = scene::BuildDriverManager(*road, *spline);
        game.Engine().AddRoot(std::move(road));
        game.GetSystem().map->driverManager = train;
        train->Init();

        auto object = engine::GameObject::Create("Money", true);
        money = object->AddComponent<MoneyManager>();
        money->tCount = object->CreateChild("Count", true)->AddComponent<engine::Text>();
        money->text = object->CreateChild("Change", true)->AddComponent<engine::Text>();
        money->tLap = object->CreateChild("Lap", true)->AddComponent<engine::Text>();
        game.Engine().AddRoot(std::move(object));
        money->Reset();
        game.StepFrames(2);
    }

    GameHarness game;
    MoneyManager* money = nullptr;
};

void BM_CrossingOfALowHeart(benchmark::State& state) {
    CrossingGame crossing;
    for (auto _ : state) {
        crossing.money->EarnMoneyWithHeart(0, 3);
    }
    state.counters["handlers"] =
        static_cast<double>(crossing.game.Events().eventDictionary.find("onMoneyChange")->second.Count());
}
BENCHMARK(BM_CrossingOfALowHeart)->Unit(benchmark::kMicrosecond);

void BM_CrossingOfATopHeartInAGoldRush(benchmark::State& state) {
    CrossingGame crossing;
    crossing.game.Events().TriggerEvent("onGoldRushStart");
    crossing.money->EarnMoney(BigInteger::Pow(BigInteger(10), 40));  // a late-game balance of 41 digits
    for (auto _ : state) {
        crossing.money->EarnMoneyWithHeart(34, 7);
    }
}
BENCHMARK(BM_CrossingOfATopHeartInAGoldRush)->Unit(benchmark::kMicrosecond);

}  // namespace
