// Frame cost of the full road: the last map with 50 hearts of every level running past 30 flirt spots and
// the four buildings filling, headless (movement, crossings with their income and effects, tweens), and the
// world pass that draws it, counted, then drawn in software (SDL's pixels) offscreen and in a window. Costs are
// this thread's processor time, reported as shares of a 60 fps frame.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <string>

#include "bench/FullRoad.hpp"
#include "bench/Ratio.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SdlRenderer.hpp"
#include "tests/support/GeometryRenderer.hpp"

namespace {

using bench::FullRoad;

// Counts what it is asked to draw and draws nothing: the cost of building the world's geometry.
class CountingRenderer final : public GeometryRenderer {
public:
    void DrawGeometry(const engine::Texture*, std::span<const engine::render::Vertex> vertices,
                      std::span<const int> indices) override {
        triangles += indices.size() / 3;
        benchmark::DoNotOptimize(vertices.data());
    }
    size_t triangles = 0;
};

// Times each iteration's `frame`, after its untimed `before`, and reports its mean as a share of a 60 fps frame.
template <class Frame, class Before>
void TimeFrames(benchmark::State& state, Frame&& frame, Before&& before) {
    double total = 0.0;
    for (auto _ : state) {
        before();
        const double seconds = bench::TimeOf(frame);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = state.iterations() > 0 ? total / static_cast<double>(state.iterations()) : 0.0;
    state.counters["% of 60fps frame"] = 100.0 * mean / bench::FRAME_60_FPS_SECONDS;
    state.counters["ms/frame"] = 1000.0 * mean;
}

template <class Frame>
void TimeFrames(benchmark::State& state, Frame&& frame) {
    TimeFrames(state, frame, [] {});
}

void BM_RoadFrameHeadless(benchmark::State& state) {
    FullRoad road;
    TimeFrames(state, [&road] { road.game.StepFrames(1); });
    state.SetLabel(road.Label());
}
BENCHMARK(BM_RoadFrameHeadless)->Apply(bench::WithMin)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RoadWorldGeometry(benchmark::State& state) {
    FullRoad road;
    CountingRenderer target;
    RoadRenderer& painter = road.Painter();
    double rasterised = 0.0;
    TimeFrames(state, [&] {
        road.game.StepFrames(1);
        painter.Draw(target);
        rasterised += painter.GetLastFrame().textsRasterised;
    });
    state.counters["texts rasterised/frame"] =
        rasterised / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["draw calls"] = painter.GetLastFrame().drawCalls;
    state.counters["text cache KiB"] = static_cast<double>(painter.CachedTextBytes()) / 1024.0;
    state.counters["triangles/frame"] =
        static_cast<double>(target.triangles) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.SetLabel(road.Label() + ", frame and world pass");
}
BENCHMARK(BM_RoadWorldGeometry)->Apply(bench::WithMin)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The world pass alone, each after an untimed frame: most of what BM_RoadWorldGeometry adds to the headless
// frame (not what its reads of moved objects leave the next frame to mark again).
void BM_RoadWorldPass(benchmark::State& state) {
    FullRoad road;
    CountingRenderer target;
    RoadRenderer& painter = road.Painter();
    TimeFrames(state, [&] { painter.Draw(target); }, [&road] { road.game.StepFrames(1); });
    state.counters["draw calls"] = painter.GetLastFrame().drawCalls;
    state.SetLabel(road.Label() + ", world pass");
}
BENCHMARK(BM_RoadWorldPass)->Apply(bench::WithMin)->UseManualTime()->Unit(benchmark::kMicrosecond);

void DrawWith(benchmark::State& state, engine::Result<std::unique_ptr<engine::render::SdlRenderer>> made,
              const std::string& where) {
    if (!made) {
        state.SkipWithError(made.Error().c_str());
        return;
    }
    engine::render::SdlRenderer& target = *made.Value();
    FullRoad road;
    RoadRenderer& painter = road.Painter();
    TimeFrames(state, [&] {
        road.game.StepFrames(1);
        target.BeginFrame(engine::Color::Black());
        painter.Draw(target);
        target.Present();
    });
    state.SetLabel(road.Label() + ", frame and world pass drawn in software " + where);
}

void BM_RoadWorldOffscreen(benchmark::State& state) {
    DrawWith(state, engine::render::SdlRenderer::CreateOffscreen(414, 896), "offscreen, 414 x 896");
}
BENCHMARK(BM_RoadWorldOffscreen)->Apply(bench::WithMin)->UseManualTime()->Unit(benchmark::kMillisecond);

// A window with no accelerated renderer, as on a virtual machine or a remote desktop (needs a display).
void BM_RoadWorldWindowSoftware(benchmark::State& state) {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    DrawWith(state, engine::render::SdlRenderer::CreateWindowed("bench", 414, 896, false), "in a 414 x 896 window");
}
BENCHMARK(BM_RoadWorldWindowSoftware)->Apply(bench::WithMin)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same frame with a short, a middling and the longest train the last map lets a player buy, then trains
// of twice and four times that: a flat cost per heart keeps the 200-heart frame within 4.2 times the 50-heart one.
void BM_FrameCostPerHeart(benchmark::State& state) {
    constexpr std::array<int, 5> TRAINS = {10, 25, bench::FULL_ROAD_HEARTS, 100, 200};
    constexpr size_t FULL = 2;
    constexpr int FRAMES = 600;
    std::array<double, TRAINS.size()> frameSeconds{};
    for (auto _ : state) {
        double total = 0.0;
        for (size_t i = 0; i < TRAINS.size(); ++i) {
            FullRoad road(TRAINS[i]);
            const double seconds = bench::TimeOf([&road] { road.game.StepFrames(FRAMES); });
            frameSeconds[i] = seconds / FRAMES;
            total += seconds;
        }
        state.SetIterationTime(total);
    }
    for (size_t i = 0; i < TRAINS.size(); ++i) {
        const std::string hearts = std::to_string(TRAINS[i]);
        state.counters["us/frame " + hearts] = 1e6 * frameSeconds[i];
        state.counters["us/heart " + hearts] = 1e6 * frameSeconds[i] / TRAINS[i];
    }
    state.counters["50 vs 25 hearts"] = frameSeconds[FULL] / frameSeconds[1];
    state.counters["200 vs 50 hearts"] = frameSeconds.back() / frameSeconds[FULL];
}
BENCHMARK(BM_FrameCostPerHeart)->Apply(bench::WithMin)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
