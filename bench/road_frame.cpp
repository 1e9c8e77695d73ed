// Frame cost of the full road: the last map with 50 hearts of every level running past 30 flirt spots,
// headless (movement, crossings with their income and effects, tweens), and the world pass that draws it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "framework/AssetsManager.hpp"
#include "scene/System.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RoadRenderer.hpp"
#include "scene/RoadSpotTemplates.hpp"
#include "scene/RoadTemplates.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

constexpr int HEARTS = 50;
constexpr int SPOTS = 30;

// The game on its last map with the road full, as the scene wires it.
struct FullRoad {
    FullRoad() : game(Options()) {
        scene::RegisterRoadTemplates();
        scene::RegisterSpotTemplates();
        game.StepFrames(2);
        System& system = game.GetSystem();
        if (system.menuGame && !system.menuGame->moneyManager) {
            auto money = engine::GameObject::Create("Money");
            MoneyManager* manager = money->AddComponent<MoneyManager>();
            game.Engine().AddRoot(std::move(money));
            system.menuGame->moneyManager = manager;
            manager->Reset();
        }
        game.StepSeconds(3.0);  // the train settles into its places
    }

    static GameHarness::Options Options() {
        GameHarness::Options options;
        options.seedStore = [](engine::PreferenceStore& store) {
            std::string train;
            for (int i = 0; i < HEARTS; ++i) {
                train += (i == 0 ? "" : ",") + std::to_string((HEARTS - 1 - i) % DriverManager::MAX_LEVEL);
            }
            store.SetString("SAVED_DRIVERS", train);
            store.SetInt("MAP", 9);
            store.SetInt("REBIRTH", 1);
            store.SetInt("CHECKPOINT_COUNT", SPOTS);
            for (int i = 0; i < SPOTS; ++i) {
                store.SetInt("CHECKPOINT_" + std::to_string(i), i);
                store.SetInt("GIRL_" + std::to_string(i) + "_LEVEL", i % 12);
            }
        };
        return options;
    }

    RoadRenderer& Painter() { return *game.GetSystem().map->GetGameObject().GetComponent<RoadRenderer>(); }

    std::string Label() {
        const Map& map = *game.GetSystem().map;
        return std::to_string(map.driverManager->GetDriverCount()) + " hearts, " +
               std::to_string(map.checkpointManager->checkpoints.size()) + " spots";
    }

    GameHarness game;
};

// Counts what it is asked to draw and draws nothing: the cost of building the world's geometry.
class CountingRenderer final : public engine::render::Renderer {
public:
    bool DrawsAnything() const override { return true; }
    int GetOutputWidth() const override { return 414; }
    int GetOutputHeight() const override { return 896; }
    void BeginFrame(engine::Color) override {}
    void DrawGeometry(const engine::Texture*, std::span<const engine::render::Vertex> vertices,
                      std::span<const int> indices) override {
        triangles += indices.size() / 3;
        benchmark::DoNotOptimize(vertices.data());
    }
    void Present() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
    size_t triangles = 0;
};

void BM_RoadFrameHeadless(benchmark::State& state) {
    FullRoad road;
    for (auto _ : state) {
        road.game.StepFrames(1);
    }
    state.SetLabel(road.Label());
}
BENCHMARK(BM_RoadFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_RoadWorldGeometry(benchmark::State& state) {
    FullRoad road;
    CountingRenderer target;
    RoadRenderer& painter = road.Painter();
    for (auto _ : state) {
        road.game.StepFrames(1);
        painter.Draw(target);
    }
    state.counters["draw calls"] = painter.GetLastFrame().drawCalls;
    state.counters["triangles/frame"] = static_cast<double>(target.triangles) / static_cast<double>(state.iterations());
    state.SetLabel(road.Label() + ", frame and world pass");
}
BENCHMARK(BM_RoadWorldGeometry)->Unit(benchmark::kMicrosecond);

void BM_RoadWorldOffscreen(benchmark::State& state) {
    FullRoad road;
    auto offscreen = engine::render::SdlRenderer::CreateOffscreen(414, 896);
    if (!offscreen) {
        state.SkipWithError(offscreen.Error().c_str());
        return;
    }
    engine::render::SdlRenderer& target = *offscreen.Value();
    RoadRenderer& painter = road.Painter();
    for (auto _ : state) {
        road.game.StepFrames(1);
        target.BeginFrame(engine::Color::Black());
        painter.Draw(target);
        target.Present();
    }
    state.SetLabel(road.Label() + ", frame and world pass drawn by SDL's software renderer, 414 x 896");
}
BENCHMARK(BM_RoadWorldOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
