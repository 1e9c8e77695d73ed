/*
 * Drives coroutine routines and delayed calls through an engine whose clock moves only when a test
 * advances it, so waits can be checked frame by frame. The fixture loads a scene with one host
 * object; a test starts a routine on it, steps some frames, and reads what the routine wrote to a
 * log or a counter. Routines hold plain pointers to those logs and counters, so the targets must
 * outlive the routine or the routine must be stopped first. The cases cover timing, nesting,
 * awaited values, and stopping by handle or through the owner.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"

namespace {

class Host : public engine::Behaviour {};

struct RoutineFixture : ::testing::Test {
    // Not owned: the engine takes the clock over in SetUp, so this pointer is good only while the
    // engine lives.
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
        // The host pointer is taken before the root is moved away; afterwards the engine has the
        // object.
        engine->LoadScene(std::move(root));
    }
    void Step(int frames = 1, double dt = 0.1) {
        for (int i = 0; i < frames; ++i) {
            // Time moves before the frame runs, so the frame already sees the new time.
            clock->Advance(dt);
            engine->Step();
        }
    }
};

// The pointer is copied into the coroutine frame, but the vector behind it is not, so it has to
// live until the routine ends.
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
    // The third step brings the wait to 0.3 s, past its 0.25 s, and the routine ends in that same
    // frame.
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
    // One second of real time at scale 0: the real wait of 0.5 s ends and the game wait gains
    // nothing. The six later steps give 0.6 s of game time, clear of rounding at exactly 0.5.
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
    // One tick at the start and one per frame: 1 + 3 = 4.
    Step(3);
    EXPECT_EQ(ticks, 4);
    // Off and on again with no frame between: the routine stops at the deactivation itself, and
    // activating does not bring it back.
    host->GetGameObject().SetActive(false);
    host->GetGameObject().SetActive(true);
    Step(3);
    EXPECT_EQ(ticks, 4);

    host->StartRoutine(Forever(&ticks));
    // Destroy takes effect during the next step, late enough for one more tick.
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
    co_await engine::WaitUntil([flag] { return *flag; });
    log->push_back("parent done");
}

TEST_F(RoutineFixture, NestedRoutinesAndConditions) {
    bool flag = false;
    host->StartRoutine(Parent(&log, &flag));
    EXPECT_EQ(log, (std::vector<std::string>{"child begin"}));
    // The child's end and the parent's next lines run in one frame; returning from a child costs
    // no extra frame.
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
    // Had the cancelled call run, game would end at 101 instead of 1.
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

engine::Routine Ticks(int* ticks, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*ticks;
        co_await engine::NextFrame{};
    }
}

TEST_F(RoutineFixture, StopRoutineStopsOnlyTheOneItNames) {
    constexpr size_t COUNT = 5;
    constexpr size_t ENDED = 3;  // runs two frames, then ends and is swept
    struct Case {
        const char* name;
        size_t stopped;  // COUNT: a handle that names none of them
        // A plain function pointer, so the lambdas given for it can't capture anything.
        engine::RoutineHandle (*pick)(const std::vector<engine::RoutineHandle>&, size_t);
    };
    const auto byIndex = [](const std::vector<engine::RoutineHandle>& handles, size_t i) { return handles[i]; };
    const Case cases[] = {
        {"the first", 0, byIndex},
        {"one between", 2, byIndex},
        {"the last", COUNT - 1, byIndex},
        {"one that ended", ENDED, byIndex},
        {"an empty handle", COUNT, [](const std::vector<engine::RoutineHandle>&, size_t) { return engine::RoutineHandle{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sized once and never grown, because the routines keep pointers to its elements.
        std::vector<int> ticks(COUNT, 0);
        std::vector<engine::RoutineHandle> handles;
        for (size_t i = 0; i < COUNT; ++i) {
            handles.push_back(host->StartRoutine(i == ENDED ? Ticks(&ticks[i], 2) : Forever(&ticks[i])));
        }
        Step(3);
        host->StopRoutine(c.pick(handles, c.stopped));
        Step(2);
        for (size_t i = 0; i < COUNT; ++i) {
            // A tick at the start plus three frames makes 4 for the stopped one; two more frames
            // make 6 for the rest. The ended one stays at 2, even when its own stale handle is the
            // one stopped.
            EXPECT_EQ(ticks[i], i == ENDED ? 2 : (i == c.stopped ? 4 : 6)) << i;
        }
        // The endless routines would otherwise go on writing to `ticks` after this pass has
        // destroyed it.
        host->StopAllRoutines();
    }
}

// A condition written inside the co_await expression, capturing a handle to its owner, as game code does.
class Waiter : public engine::Behaviour {
public:
    bool ready = false;
    std::vector<std::string>* log = nullptr;
    engine::Routine WaitForReady() {
        // The handle is tested first, so `ready` is never read through an empty one.
        co_await engine::WaitUntil([self = engine::Ref<Waiter>(this)] { return !self || self->ready; });
        log->push_back("ready");
    }
};

// Only handles and plain values may be captured: a capture that owns memory does not compile.
static_assert(!std::is_constructible_v<engine::WaitUntil, decltype([text = std::string()] { return text.empty(); })>);
// The counterpart with a raw pointer is accepted, which shows that the refusal above is about the
// capture and not about lambdas as such.
static_assert(std::is_constructible_v<engine::WaitUntil, decltype([flag = static_cast<bool*>(nullptr)] { return *flag; })>);

TEST_F(RoutineFixture, AConditionWrittenInsideTheWaitCapturesAHandleSafely) {
    auto* waiter = host->GetGameObject().CreateChild("waiter")->AddComponent<Waiter>();
    waiter->log = &log;
    waiter->StartRoutine(waiter->WaitForReady());
    Step(3);
    EXPECT_TRUE(log.empty());
    waiter->ready = true;
    EXPECT_TRUE(log.empty());  // tested in the frames to come, not at once
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"ready"}));
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

engine::Task<int> CountAfterAFrame(int from) {
    co_await engine::NextFrame{};
    co_return from + 1;
}

engine::Task<std::string> Spell(int n) {
    const int next = co_await CountAfterAFrame(n);
    co_return std::to_string(next) + "!";
}

// Stands in for a request answered some frames later.
struct PendingReply {
    bool done = false;
    std::string body;
    bool IsDone() const { return done; }
    // Moves the body out, so the reply can be taken once.
    std::string TakeResult() { return std::move(body); }
};

engine::Routine AwaitValues(std::vector<std::string>* log, PendingReply* reply) {
    // The value climbs through two tasks: 41 becomes 42 after a frame, then "42!".
    const std::string spelled = co_await Spell(41);
    log->push_back(spelled);
    const std::string body = co_await *reply;
    log->push_back("reply " + body);
}

TEST_F(RoutineFixture, ARoutineAwaitsTheValueOfAChildOrOfAPendingResult) {
    PendingReply reply;
    host->StartRoutine(AwaitValues(&log, &reply));
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"42!"}));
    Step(2);
    // The body is filled in before `done` is set, since `done` is what lets the routine take it.
    reply.body = "ok";
    reply.done = true;
    EXPECT_EQ(log.size(), 1u);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"42!", "reply ok"}));
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

TEST_F(RoutineFixture, DestroyingTheOwnerOfAWaitingChildStopsTheWholeRoutine) {
    PendingReply reply;
    auto* owner = host->GetGameObject().CreateChild("owner")->AddComponent<Host>();
    owner->StartRoutine(AwaitValues(&log, &reply));
    // The owner goes while the innermost task still waits for its frame. With the reply also done,
    // nothing but the stop keeps "42!" out of the log.
    engine->DestroyImmediate(&owner->GetGameObject());
    reply.done = true;
    Step(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);
}

}  // namespace
