/*
 * Covers how outside code hooks into a run of the engine: modules called in fixed phases, calls
 * posted from other threads, and teardowns run when a context ends. The recorders, posted calls
 * and teardowns append to lists, so the order of events can be compared as a whole. A manual clock
 * moves only when a test advances it, which keeps the frames repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Context.hpp"
#include "engine/Engine.hpp"
#include "engine/FrameModule.hpp"
#include "engine/Log.hpp"
#include "engine/Templates.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

// Notes each phase it is called for as "name:number" in a list shared with the other recorders. It
// holds the list by reference, so the list has to be declared first and outlive it.
struct Recorder : engine::FrameModule {
    Recorder(std::string n, std::vector<std::string>& c) : name(std::move(n)), calls(c) {}
    void RunPhase(engine::Phase phase) override { calls.push_back(name + ":" + std::to_string(static_cast<int>(phase))); }

    std::string name;
    std::vector<std::string>& calls;
    engine::ModuleRegistration slot;
};

struct EngineRun : ::testing::Test {
    // Borrowed from the engine, which owns the clock, so it is valid only until the engine is
    // reset.
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    void SetUp() override {
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
    }
    void Step() {
        clock->Advance(1.0 / 60.0);
        engine->Step();
    }
};

TEST_F(EngineRun, ModulesRunInTheirSlotsOrderWhateverOrderTheyJoinedIn) {
    std::vector<std::string> calls;
    Recorder store("store", calls);
    Recorder ads("ads", calls);
    Recorder network("network", calls);
    // Joined in the reverse of the order expected below, so that the joining order cannot produce
    // the right answer by chance.
    store.slot = engine->Join(engine::Module::Store, store);
    ads.slot = engine->Join(engine::Module::Ads, ads);
    network.slot = engine->Join(engine::Module::Network, network);
    Step();
    const auto at = [](const char* name, engine::Phase phase) {
        return std::string(name) + ":" + std::to_string(static_cast<int>(phase));
    };
    // The store is missing because an ordinary frame gives it no phase; its only call comes from
    // the pause below.
    EXPECT_EQ(calls, (std::vector<std::string>{at("network", engine::Phase::Network), at("ads", engine::Phase::Tweens)}));

    calls.clear();
    engine->SetPaused(true);
    // The call arrives within SetPaused itself, with no step in between.
    EXPECT_EQ(calls, (std::vector<std::string>{at("store", engine::Phase::AfterPause)}));

    calls.clear();
    ads.slot.Leave();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{at("network", engine::Phase::Network)}));
    engine.reset();  // the engine goes before its modules: their registrations let go quietly
    EXPECT_FALSE(network.slot.IsJoined());
}

TEST_F(EngineRun, CallsPostedFromAnotherThreadRunOnTheMainLoopInOrderAtTheNextFrame) {
    constexpr int COUNT = 200;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    bool allOnMain = true;
    engine::MainThreadQueue& queue = engine->GetMainThreadQueue();
    std::thread worker([&queue, &ran, &allOnMain, mainThread] {
        for (int i = 0; i < COUNT; ++i) {
            queue.Post([i, &ran, &allOnMain, mainThread] {
                // The flag and the list need no lock, because the calls run one after another on
                // the main thread.
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                ran.push_back(i);
            });
        }
    });
    // Joining before the step guarantees that all 200 calls are queued, and makes it safe to read
    // the list here.
    worker.join();
    EXPECT_TRUE(ran.empty());  // nothing runs outside the frame

    bool later = false;
    queue.Post([&queue, &later] { queue.Post([&later] { later = true; }); });
    Step();
    ASSERT_EQ(ran.size(), static_cast<size_t>(COUNT));
    for (int i = 0; i < COUNT; ++i) {
        EXPECT_EQ(ran[static_cast<size_t>(i)], i);
    }
    EXPECT_TRUE(allOnMain);
    EXPECT_FALSE(later);  // posted while the queue drained: the next frame's
    Step();
    EXPECT_TRUE(later);
}

TEST(Context, OwnsTheRunAndEndsItInOrder) {
    engine::Log::SetStderrEnabled(false);
    TempFolder folder;
    std::vector<std::string> order;
    // Both runs share one data folder, so the second shows what is kept, the stored number, and
    // what must be gone, the registered template.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        engine::ContextOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.dataFolder = folder.Path();
        auto context = engine::Context::Create(std::move(options));
        ASSERT_TRUE(context);
        engine::Engine& engine = context.Value()->GetEngine();
        EXPECT_EQ(engine::Platform::TryCurrent(), &context.Value()->GetPlatform());
        EXPECT_EQ(engine::PreferenceStore::Current(), &context.Value()->GetStore());
        EXPECT_FALSE(engine::Templates::Has("Kept"));  // nothing of the run before
        engine::Templates::Register("Kept", [] { return engine::GameObject::Create("Kept"); });
        // Run 0 finds nothing and gets the default 0; run 1 finds the 1 stored by the run before.
        EXPECT_EQ(engine::PreferenceStore::Current()->GetInt("RUNS", 0), run);  // flushed at the last quit
        engine::PreferenceStore::Current()->SetInt("RUNS", run + 1);
        // Only the address matters, as the key of a teardown. Being static, it is the same in both
        // runs, so a key left over from the first would show in the second.
        static int key = 0;
        engine.AddTeardown(&key, [&order] { order.push_back("first"); });
        engine.AddTeardown(&order, [&order] {
            // Records whether the store was still there when the teardown ran; the expected text
            // says that it had already closed.
            order.push_back(engine::PreferenceStore::Current() == nullptr ? "second, store closed" : "second");
        });
        engine.AddTeardown(&key, [&order] { order.push_back("again"); });  // one clear a key
        context.Value().reset();
        EXPECT_EQ(engine::Engine::TryCurrent(), nullptr);
        // Teardowns run in the reverse of the order they were added, and the second one under the
        // same key was not taken.
        EXPECT_EQ(order, (std::vector<std::string>{"second, store closed", "first"}));
        order.clear();
    }
}

}  // namespace
