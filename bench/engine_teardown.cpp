// Teardown of many behaviours with routines, and an event trigger of bound handlers.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Action.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

// Measures how the cost of removing behaviours grows with their number, and what one event trigger
// costs in time and allocations. Both destruction benchmarks keep an equally large group alive
// beside the one that leaves, so a removal that searched through the live objects would show up as
// a rising cost per behaviour. Each behaviour sits on its own child object and holds a suspended
// routine. The doomed group is built and stepped once outside the measured time.
class Ticking : public engine::Behaviour {
public:
    int ticks = 0;
    void OnEvent() { ++ticks; }

protected:
    void Update() override { ++ticks; }
};

// The manual clock is never advanced in these benchmarks, so this wait cannot run out and the
// routine is still pending when its behaviour is destroyed.
engine::Routine LongWait() { co_await engine::WaitForSeconds{1000.0f}; }

void AddTicking(engine::GameObject& parent, int count) {
    for (int i = 0; i < count; ++i) {
        auto* b = parent.CreateChild("ticking")->AddComponent<Ticking>();
        b->StartRoutine(LongWait());
    }
}

// k behaviours (each with a running routine) leave while k others stay.
void BM_DestroyBehavioursWithRoutines(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::GameObject* staying = engine.AddRoot(engine::GameObject::Create("staying"));
    AddTicking(*staying, count);
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* leaving = engine.AddRoot(engine::GameObject::Create("leaving"));
        AddTicking(*leaving, count);
        // A frame passes before the timer resumes, so the new group's first step is not charged to
        // its destruction.
        engine.Step();
        state.ResumeTiming();
        engine.DestroyImmediate(leaving);
        state.PauseTiming();
        engine.Step();
        state.ResumeTiming();
    }
    // The flags turn the count into seconds per behaviour: 4 ms an iteration for 4000 behaviours
    // reads as 1 microsecond. Linear teardown keeps this figure level across the sizes.
    state.counters["per_behaviour"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyBehavioursWithRoutines)->Arg(1000)->Arg(4000)->Arg(16000)->Iterations(5)->Unit(benchmark::kMillisecond);

// k behaviours that are siblings under one parent, each destroyed on its own in one frame. The time is that
// frame's less a frame without destructions just before it, so the walks of the live ones do not count.
void BM_DestroySiblingsOneByOne(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::GameObject* staying = engine.AddRoot(engine::GameObject::Create("staying"));
    AddTicking(*staying, count);
    using Clock = std::chrono::steady_clock;
    // Only the time set by hand below counts, so building the list needs no pausing.
    for (auto _ : state) {
        engine::GameObject* list = engine.AddRoot(engine::GameObject::Create("list"));
        AddTicking(*list, count);
        engine.Step();
        const Clock::time_point plainStart = Clock::now();
        engine.Step();
        const Clock::time_point plainEnd = Clock::now();
        // Walking by index relies on the children staying in the list until the next step; if they
        // left at once, the indices would shift and every other child would be skipped.
        for (size_t i = 0; i < list->GetChildCount(); ++i) {
            engine.Destroy(list->GetChildByIndex(i));
        }
        engine.Step();
        const Clock::time_point end = Clock::now();
        // With a plain frame of 3 ms and 10 ms for the Destroy calls and their frame, 7 ms is
        // reported.
        state.SetIterationTime(std::chrono::duration<double>((end - plainEnd) - (plainEnd - plainStart)).count());
        engine.DestroyImmediate(list);
    }
    state.counters["per_behaviour"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroySiblingsOneByOne)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One trigger of an event with ten handlers bound to scene behaviours.
void BM_TriggerTenBoundHandlers(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::GameObject* root = engine.AddRoot(engine::GameObject::Create("root"));
    engine::Action<> action;
    for (int i = 0; i < 10; ++i) {
        action.Add(engine::Bind<&Ticking::OnEvent>(root->CreateChild("receiver")->AddComponent<Ticking>()));
    }
    // Read after the ten handlers are added, so their set-up is left out: 2000 allocations over
    // 1000 triggers would read as 2.
    const size_t before = test_support::AllocationCount();
    for (auto _ : state) {
        action.Invoke();
    }
    state.counters["allocations_per_trigger"] =
        static_cast<double>(test_support::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriggerTenBoundHandlers);

}  // namespace
