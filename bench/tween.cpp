// Cost of one frame with 1,000 move tweens running, each on its own object under a common parent (so every
// write goes through the parent's transform), against the same frame with no tweens.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

constexpr int TWEEN_COUNT = 1000;  // well above the busiest screen: a burst of flying icons, hearts, popups
constexpr double FRAME_SECONDS = 1.0 / 60.0;

void RunFrames(benchmark::State& state, bool withTweens) {
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    engine::Engine engine(std::move(clock));
    auto root = engine::GameObject::Create("road");
    root->GetTransform().SetPosition({10.0f, 0.0f, -5.0f});
    for (int i = 0; i < TWEEN_COUNT; ++i) {
        engine::GameObject* icon = root->CreateChild("icon" + std::to_string(i));
        if (withTweens) {
            const float f = static_cast<float>(i);
            // Endless, so every measured frame has all of them running.
            engine::tween::MoveTo(&icon->GetTransform(), {f, 2.0f * f, -f}, 1.5f)
                .SetLoops(-1, engine::tween::LoopType::Yoyo);
        }
    }
    engine.AddRoot(std::move(root));
    manual->Advance(FRAME_SECONDS);
    engine.Step();  // every tween has begun
    for (auto _ : state) {
        manual->Advance(FRAME_SECONDS);
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * TWEEN_COUNT);
}

void BM_FrameWith1000MoveTweens(benchmark::State& state) { RunFrames(state, true); }
void BM_FrameWithoutTweens(benchmark::State& state) { RunFrames(state, false); }

}  // namespace

BENCHMARK(BM_FrameWith1000MoveTweens);
BENCHMARK(BM_FrameWithoutTweens);
