// Frame cost of the engine loop with many behaviours and running routines.
#include <benchmark/benchmark.h>

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 0.01f; }
};

engine::Routine Ticker(int* ticks) {
    while (true) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

void BM_FrameWithBehavioursAndRoutines(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const int count = static_cast<int>(state.range(0));
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock* manual = clock.get();
    engine::Engine engine(std::move(clock));
    auto root = engine::GameObject::Create("root");
    std::vector<Spinner*> spinners;
    for (int i = 0; i < count; ++i) {
        spinners.push_back(root->CreateChild("spinner")->AddComponent<Spinner>());
    }
    engine.LoadScene(std::move(root));
    int ticks = 0;
    for (Spinner* s : spinners) {
        s->StartRoutine(Ticker(&ticks));
    }
    for (auto _ : state) {
        manual->Advance(1.0 / 60.0);
        engine.Step();
    }
    benchmark::DoNotOptimize(ticks);
    state.SetLabel(std::to_string(count) + " behaviours, " + std::to_string(count) + " routines");
}
BENCHMARK(BM_FrameWithBehavioursAndRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
