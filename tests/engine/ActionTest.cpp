/*
 * Pins down how engine::Action runs its handlers: in the order they were added, duplicates
 * included, over the list as it stood when the run began. Handlers write to a log that is compared
 * as a whole, so a wrong order shows as clearly as a missing call. Several of them change,
 * re-enter or destroy the action while it runs. The last test holds triggering and removing to
 * zero allocations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

// Listeners share one log through a borrowed pointer, so calls to different listeners appear in
// their true order. The log has to outlive them.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void Hear() { log->push_back(name); }
};

TEST(Action, NoDeduplicationAndRemoveTakesTheLastAddedOccurrence) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    engine::Action<> action;
    action.Add(engine::Bind<&Listener::Hear>(&a));
    action.Add(engine::Bind<&Listener::Hear>(&b));
    action.Add(engine::Bind<&Listener::Hear>(&a));
    action.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    log.clear();
    // Bind makes a new handler here, yet it matches the earlier ones, so method and object decide
    // equality. Removing the first "a" instead of the last would leave b, a.
    action.Remove(engine::Bind<&Listener::Hear>(&a));
    action.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    log.clear();
    Listener stranger{&log, "x"};
    action.Remove(engine::Bind<&Listener::Hear>(&stranger));  // never added: nothing changes
    action.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Action, RunUsesASnapshotOfTheList) {
    engine::Action<int> action;
    std::vector<int> seen;
    // Multiplies by 100 so that its entries cannot be mistaken for those of the first handler.
    engine::Handler<int> late = engine::MakeHandler<int>([&](int v) { seen.push_back(v * 100); });
    engine::Handler<int> first = engine::MakeHandler<int>([&](int v) {
        seen.push_back(v);
        action.Add(late);
    });
    action.Add(first);
    action.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
    // The list now holds first and one late, giving 2 and 200. The late added during this run is
    // not called in it.
    action.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 200}));
}

TEST(Action, AnExceptionStopsTheRunAndReachesTheCaller) {
    engine::Action<> action;
    int after = 0;
    action.Add(engine::MakeHandler<>([] { throw std::runtime_error("boom"); }));
    action.Add(engine::MakeHandler<>([&] { ++after; }));
    EXPECT_THROW(action.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(Action, AHandlerRemovedDuringARunStillRunsInItAndNotInTheNext) {
    struct Case {
        const char* name;
        void (*removeDuringRun)(engine::Action<>& action, const engine::Handler<>& second);
    };
    // Neither lambda captures anything, which lets them convert to the plain function pointer in
    // Case.
    for (const Case c : {Case{"remove", [](engine::Action<>& a, const engine::Handler<>& h) { a.Remove(h); }},
                         Case{"clear", [](engine::Action<>& a, const engine::Handler<>&) { a.Clear(); }}}) {
        SCOPED_TRACE(c.name);
        engine::Action<> action;
        std::vector<std::string> log;
        const engine::Handler<> second = engine::MakeHandler<>([&] { log.push_back("second"); });
        bool removed = false;
        action.Add(engine::MakeHandler<>([&] {
            log.push_back("first");
            if (!removed) {
                removed = true;
                c.removeDuringRun(action, second);
            }
        }));
        action.Add(second);
        action.Invoke();
        EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
        // The removal reached the list at once; only the run already under way still called the
        // handler.
        EXPECT_FALSE(action.Contains(second.key));
        log.clear();
        action.Invoke();
        // Clear took the first handler away as well, so its second run logs nothing.
        EXPECT_EQ(log, c.name == std::string("clear") ? std::vector<std::string>{} : std::vector<std::string>{"first"});
    }
}

TEST(Action, NestedRunsEachWalkTheListAsItStoodWhenTheyBegan) {
    engine::Action<> action;
    std::vector<std::string> log;
    const engine::Handler<> c = engine::MakeHandler<>([&] { log.push_back("c"); });
    const engine::Handler<> d = engine::MakeHandler<>([&] { log.push_back("d"); });
    // The inner run calls this first handler again, so without the flag it would invoke itself
    // without end.
    bool nested = false;
    action.Add(engine::MakeHandler<>([&] {
        log.push_back("a");
        if (!nested) {
            nested = true;
            action.Remove(c);
            action.Add(d);
            action.Invoke();
        }
    }));
    action.Add(engine::MakeHandler<>([&] { log.push_back("b"); }));
    action.Add(c);
    // The outer run holds a, b, c. Its first call logs a, turns the list into a, b, d and runs
    // that, and then the outer run goes on with b, c.
    action.Invoke();
    // the nested run sees d and not c; the outer one still runs c and not d
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "d", "b", "c"}));
    log.clear();
    action.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(action.Count(), 3u);
}

TEST(Action, AnActionDestroyedByItsOwnHandlerFinishesTheRun) {
    auto action = std::make_unique<engine::Action<>>();
    std::vector<std::string> log;
    action->Add(engine::MakeHandler<>([&] {
        log.push_back("owner goes");
        // Destroys the action while its own Invoke is still on the stack, so the run must not
        // depend on the object from here on.
        action.reset();
    }));
    // The text is held inside the handler, so it can be read only if the run keeps its handlers
    // alive after the action is gone.
    action->Add(engine::MakeHandler<>([&log, text = std::string("still called")] { log.push_back(text); }));
    action->Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"owner goes", "still called"}));
}

class Receiver : public engine::Behaviour {
public:
    int heard = 0;
    void Hear() { ++heard; }
};

TEST(Action, ATriggerOfTenBoundHandlersAllocatesNothing) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::GameObject* root = engine.AddRoot(engine::GameObject::Create("root"));
    std::vector<Receiver*> receivers;
    engine::Action<> action;
    for (int i = 0; i < 10; ++i) {
        // The pointers are borrowed: the receivers belong to the object tree under root.
        receivers.push_back(root->CreateChild("receiver")->AddComponent<Receiver>());
        action.Add(engine::Bind<&Receiver::Hear>(receivers.back()));
    }
    // Read after the setup, because creating objects and growing the lists allocate. What is
    // measured covers two runs, one Bind and one Remove.
    const size_t before = test_support::AllocationCount();
    action.Invoke();
    action.Remove(engine::Bind<&Receiver::Hear>(receivers[3]));
    action.Invoke();
    EXPECT_EQ(test_support::AllocationCount() - before, 0u);
    EXPECT_EQ(receivers[0]->heard, 2);
    EXPECT_EQ(receivers[3]->heard, 1);
}

}  // namespace
