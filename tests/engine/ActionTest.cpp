#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Action.hpp"

namespace {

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
    engine::Handler<int> late = engine::MakeHandler<int>([&](int v) { seen.push_back(v * 100); });
    engine::Handler<int> first = engine::MakeHandler<int>([&](int v) {
        seen.push_back(v);
        action.Add(late);
    });
    action.Add(first);
    action.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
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

}  // namespace
