#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace {

class Host : public engine::Behaviour {};

struct RoutineFixture : ::testing::Test {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    Host* host = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
        auto root = engine::GameObject::Create("host");
        host = root->AddComponent<Host>();
        engine->LoadScene(std::move(root));
    }
    void Step(int frames = 1, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(dt);
            engine->Step();
        }
    }
};

engine::Routine Steps(std::vector<std::string>* log) {
    log->push_back("begin");
    co_await engine::NextFrame{};
    log->push_back("frame");
    co_await engine::WaitForSeconds{0.25f};
    log->push_back("seconds");
}

TEST_F(RoutineFixture, BodyRunsSynchronouslyUpToItsFirstWait) {
    host->StartRoutine(Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Step();
    EXPECT_EQ(log.back(), "frame");
    Step(2);  // 0.2 s of the 0.25 s wait
    EXPECT_EQ(log.back(), "frame");
    Step();
    EXPECT_EQ(log.back(), "seconds");
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

engine::Routine Waits(std::vector<std::string>* log, bool realTime) {
    if (realTime) {
        co_await engine::WaitForSecondsRealtime{0.5f};
    } else {
        co_await engine::WaitForSeconds{0.5f};
    }
    log->push_back(realTime ? "real" : "game");
}

TEST_F(RoutineFixture, GameTimeWaitStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
    host->StartRoutine(Waits(&log, false));
    host->StartRoutine(Waits(&log, true));
    engine::Time::SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    engine::Time::SetTimeScale(1.0f);
    Step(6);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "game"}));
}

engine::Routine Forever(int* ticks) {
    while (true) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineFixture, StopsWhenTheOwnerIsDeactivatedOrDestroyed) {
    int ticks = 0;
    host->StartRoutine(Forever(&ticks));
    Step(3);
    EXPECT_EQ(ticks, 4);
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(ticks, 4);

    host->StartRoutine(Forever(&ticks));
    engine::Destroy(&host->GetGameObject());
    Step(3);
    EXPECT_EQ(ticks, 6);  // the start, then the frame of the destroy
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

engine::Routine Child(std::vector<std::string>* log) {
    log->push_back("child begin");
    co_await engine::NextFrame{};
    log->push_back("child end");
}

engine::Routine Parent(std::vector<std::string>* log, const bool* flag) {
    co_await Child(log);
    log->push_back("parent after child");
    engine::WaitUntil flagged([flag] { return *flag; });
    co_await flagged;
    log->push_back("parent done");
}

TEST_F(RoutineFixture, NestedRoutinesAndConditions) {
    bool flag = false;
    host->StartRoutine(Parent(&log, &flag));
    EXPECT_EQ(log, (std::vector<std::string>{"child begin"}));
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"child begin", "child end", "parent after child"}));
    Step(3);
    EXPECT_EQ(log.size(), 3u);
    flag = true;
    Step();
    EXPECT_EQ(log.back(), "parent done");
}

TEST_F(RoutineFixture, StopRoutineAndDelayedCalls) {
    int ticks = 0;
    engine::RoutineHandle h = host->StartRoutine(Forever(&ticks));
    host->StopRoutine(h);
    Step(2);
    EXPECT_EQ(ticks, 1);

    int game = 0;
    int real = 0;
    engine->CallLater(0.3f, [&] { ++game; });
    engine->CallLater(0.3f, [&] { ++real; }, true);
    engine::DelayedCallHandle cancelled = engine->CallLater(0.1f, [&] { game += 100; });
    engine->CancelCall(cancelled);
    engine::Time::SetTimeScale(0.0f);
    Step(4);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    engine::Time::SetTimeScale(1.0f);
    Step(4);
    EXPECT_EQ(game, 1);
}

}  // namespace
