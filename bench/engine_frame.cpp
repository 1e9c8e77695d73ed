// Frame cost of the engine loop with many behaviours and running routines, and with most behaviours idle (as
// the full road's stopped effects are).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/fx/ParticleSystem.hpp"

namespace {

constexpr size_t COLD_BYTES = size_t{4} << 20;  // past a core's own caches

class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 0.01f; }
};

// An engine on a manual clock, one 60 fps frame an iteration.
struct FrameLoop {
    FrameLoop() {
        engine::Log::SetStderrEnabled(false);
        auto owned = std::make_unique<engine::ManualClock>();
        clock = owned.get();
        engine = std::make_unique<engine::Engine>(std::move(owned));
    }
    void Run(benchmark::State& state) {
        for (auto _ : state) {
            clock->Advance(1.0 / 60.0);
            engine->Step();
        }
    }
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
};

engine::Routine Ticker(int* ticks) {
    while (true) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

void BM_FrameWithBehavioursAndRoutines(benchmark::State& state) {
    FrameLoop loop;
    const int count = static_cast<int>(state.range(0));
    auto root = engine::GameObject::Create("root");
    std::vector<Spinner*> spinners;
    for (int i = 0; i < count; ++i) {
        spinners.push_back(root->CreateChild("spinner")->AddComponent<Spinner>());
    }
    loop.engine->LoadScene(std::move(root));
    int ticks = 0;
    for (Spinner* s : spinners) {
        s->StartRoutine(Ticker(&ticks));
    }
    loop.Run(state);
    benchmark::DoNotOptimize(ticks);
    state.SetLabel(std::to_string(count) + " behaviours, " + std::to_string(count) + " routines");
}
BENCHMARK(BM_FrameWithBehavioursAndRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Three of five behaviours are stopped particle systems, interleaved with the working ones.
std::unique_ptr<engine::GameObject> MostlyIdle(int count) {
    auto root = engine::GameObject::Create("root");
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = root->CreateChild("child");
        if (i % 5 < 3) {
            child->AddComponent<engine::ParticleSystem>();
        } else {
            child->AddComponent<Spinner>();
        }
    }
    return root;
}

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    FrameLoop loop;
    const int count = static_cast<int>(state.range(0));
    loop.engine->LoadScene(MostlyIdle(count));
    loop.Run(state);
    state.SetLabel(std::to_string(count) + " behaviours, 3 in 5 idle");
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(1000)->Unit(benchmark::kMicrosecond);

// As on the full road, where the rest of a frame's work leaves little of the walk's memory in the caches:
// between frames, untimed, a buffer larger than the caches is written over.
void BM_FrameWithColdBehaviours(benchmark::State& state) {
    FrameLoop loop;
    const int count = static_cast<int>(state.range(0));
    loop.engine->LoadScene(MostlyIdle(count));
    std::vector<char> elsewhere(COLD_BYTES);
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < elsewhere.size(); i += 64) {
            ++elsewhere[i];
        }
        state.ResumeTiming();
        loop.clock->Advance(1.0 / 60.0);
        loop.engine->Step();
    }
    benchmark::DoNotOptimize(elsewhere.data());
    state.SetLabel(std::to_string(count) + " behaviours, 3 in 5 idle, cold caches");
}
BENCHMARK(BM_FrameWithColdBehaviours)->Arg(400)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
