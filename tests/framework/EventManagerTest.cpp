/*
 * Counts memory allocations around a single event trigger with ten handlers bound to it. The
 * listeners are created and subscribed first, and the counter is read just before and just after
 * the trigger, so set-up costs stay out of the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "framework/EventManager.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

class Listener : public engine::Behaviour {
public:
    int heard = 0;
    void Hear() { ++heard; }
};

// Every crossing of the road triggers several events: a trigger must cost no allocation.
TEST(EventManager, ATriggerOfTenBoundHandlersAllocatesNothing) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::GameObject* root = engine.AddRoot(engine::GameObject::Create("events"));
    auto* events = root->AddComponent<EventManager>();
    std::vector<Listener*> listeners;
    for (int i = 0; i < 10; ++i) {
        listeners.push_back(root->CreateChild("listener")->AddComponent<Listener>());
        // Bind takes the method as a template argument and needs just the object pointer at run
        // time.
        events->SubscribeToEvent("onChatEnd", engine::Bind<&Listener::Hear>(listeners.back()));
    }
    const size_t before = test_support::AllocationCount();
    events->TriggerEvent("onChatEnd");
    EXPECT_EQ(test_support::AllocationCount() - before, 0u);
    EXPECT_EQ(listeners.front()->heard, 1);
    // Checking the first and the last listener shows that the trigger reached its handlers and was
    // not free merely because it did nothing.
    EXPECT_EQ(listeners.back()->heard, 1);
}

}  // namespace
