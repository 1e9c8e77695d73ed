/*
 * Checks which behaviours get their OnGui call in a frame, and in what order. Each window appends
 * its name to a shared list, so one comparison shows both who was called and when.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

class Window : public engine::Behaviour {
public:
    std::string name;
    std::vector<std::string>* calls = nullptr;  // the pass's calls, in order

protected:
    void OnGui() override { calls->push_back(name); }
};

class Early : public Window {
public:
    // Below the plain windows' order, so it runs first although it is added last.
    int GetExecutionOrder() const override { return -1; }
};

class Plain : public engine::Behaviour {};  // no pass of its own

using GuiPassTest = HeadlessEngineTest;

TEST_F(GuiPassTest, RunsForStartedActiveEnabledBehavioursThatHaveItInRunOrder) {
    std::vector<std::string> calls;
    engine::GameObject* root = engine->AddRoot(engine::GameObject::Create("root"));
    root->AddComponent<Plain>();
    // Has to finish before the next Step, because OnGui follows the list pointer without checking
    // it.
    const auto add = [&]<class T>(T* window, const char* name) {
        window->name = name;
        window->calls = &calls;
        return window;
    };
    add(root->CreateChild("first")->AddComponent<Window>(), "first");
    Window* hidden = add(root->CreateChild("hidden")->AddComponent<Window>(), "hidden");
    Early* early = add(root->CreateChild("early")->AddComponent<Early>(), "early");
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "first", "hidden"}));

    calls.clear();
    // Two separate ways to drop out: an inactive object, and a disabled behaviour on an active
    // one.
    hidden->GetGameObject().SetActive(false);
    early->SetEnabled(false);
    add(root->CreateChild("late")->AddComponent<Window>(), "late");  // joins once it has started
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

}  // namespace
