/*
 * Runs an engine frame by frame on a hand-moved clock and checks which behaviour hooks run, in
 * what order and in which frame. Small behaviours append their calls to one shared list; a test
 * builds a tree of objects, hands it to the engine, steps, and compares the list with the expected
 * calls. Waking happens inside the call that loads or activates an object, whereas Start, Update
 * and LateUpdate happen inside a step, so tests clear the list between the two. Later cases
 * destroy, switch, pause or throw from within hooks, while the engine is still walking its
 * behaviours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Templates.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "tests/support/AllocationCounter.hpp"

namespace {

// Shared by the behaviours and tests of this program file. SetUp empties it, which also drops
// whatever hooks logged while an earlier engine was torn down.
std::vector<std::string> g_calls;

// Logs each hook as tag.Hook, so one list shows the calls of several probes interleaved. The order
// is handed in, letting a test set the execution order apart from the creation order.
class Probe : public engine::Behaviour {
public:
    Probe(std::string tag, int order) : _tag(std::move(tag)), _order(order) {}
    int GetExecutionOrder() const override { return _order; }

protected:
    void Awake() override { g_calls.push_back(_tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(_tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(_tag + ".Start"); }
    void Update() override { g_calls.push_back(_tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(_tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(_tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(_tag + ".OnDestroy"); }

private:
    std::string _tag;
    int _order;
};

struct EngineFixture : ::testing::Test {
    // Not owned: the engine owns the clock, so this pointer is valid only until TearDown or the
    // next SetUp.
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    void SetUp() override {
        g_calls.clear();
        auto c = std::make_unique<engine::ManualClock>();
        // The raw pointer has to be taken before the move, which leaves c empty.
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
    }
    void TearDown() override { engine.reset(); }  // its templates go with it
    // The clock moves before the step, so a frame sees a delta of 1/60 second. Time passes only
    // here or where a test advances the clock itself.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            clock->Advance(1.0 / 60.0);
            engine->Step();
        }
    }
};

// Execution order comes first and creation order breaks ties: b-10 is created second but leads
// with -10, then a0 and c0 follow as created. Awake and OnEnable run as a pair for one behaviour
// before the next one wakes, whereas Start, Update and LateUpdate each finish for the whole scene
// before the next phase begins.
TEST_F(EngineFixture, CreationOrderRulesEveryPhaseThenCreationSequence) {
    auto root = engine::GameObject::Create("root");
    root->CreateChild("a")->AddComponent<Probe>("a0", 0);
    root->CreateChild("b")->AddComponent<Probe>("b-10", -10);
    root->CreateChild("c")->AddComponent<Probe>("c0", 0);
    engine->LoadScene(std::move(root));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b-10.Awake", "b-10.OnEnable", "a0.Awake", "a0.OnEnable",
                                                  "c0.Awake", "c0.OnEnable"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b-10.Start", "a0.Start", "c0.Start", "b-10.Update", "a0.Update",
                                                  "c0.Update", "b-10.LateUpdate", "a0.LateUpdate",
                                                  "c0.LateUpdate"}));
}

class Spawner : public engine::Behaviour {
protected:
    void Update() override {
        if (!_done) {
            // Set before the call, so later frames spawn nothing more and the list holds a single
            // "spawned".
            _done = true;
            engine::Templates::Instantiate("Copy", &GetGameObject());
            g_calls.push_back("spawned");
        }
    }

private:
    bool _done = false;
};

TEST_F(EngineFixture, InstantiatedCopyWakesInsideTheCallAndStartsNextFrame) {
    // Has to be registered before the step, as Spawner asks for the template by this name in its
    // first Update.
    engine::Templates::Register("Copy", [] {
        auto copy = engine::GameObject::Create("copy");
        copy->AddComponent<Probe>("copy", 0);
        return copy;
    });
    auto root = engine::GameObject::Create("root");
    root->AddComponent<Spawner>();
    engine->LoadScene(std::move(root));
    Step();
    // The copy's Awake and OnEnable come before "spawned", so they ran inside Instantiate. No
    // Start or Update follows in this frame, although the copy was already awake.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"copy.Awake", "copy.OnEnable", "spawned"}));
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"copy.Start", "copy.Update", "copy.LateUpdate"}));
}

TEST_F(EngineFixture, InactiveObjectWakesAtItsFirstActivation) {
    auto root = engine::GameObject::Create("root");
    engine::GameObject* child = root->CreateChild("child");
    // Switched off before the component is added, so the probe has no moment at which it could
    // wake.
    child->SetActive(false);
    child->AddComponent<Probe>("p", 0);
    engine->LoadScene(std::move(root));
    Step(2);
    EXPECT_TRUE(g_calls.empty());
    child->SetActive(true);
    // Both hooks have run by the time SetActive returns; no step is needed.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    g_calls.clear();
    child->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnDisable"}));
    g_calls.clear();
    child->SetActive(true);
    Step();
    // Awake isn't repeated on the second activation. Start was still owed, since the object was
    // switched off before a frame could run it.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(EngineFixture, DestroyIsDeferredToTheEndOfTheFrameAndImmediateIsAtOnce) {
    auto root = engine::GameObject::Create("root");
    // The raw pointers stay usable after the root is moved into the engine, because the move
    // passes on ownership and leaves the objects where they are.
    engine::GameObject* deferred = root->CreateChild("deferred");
    engine::Ref<Probe> deferredProbe = deferred->AddComponent<Probe>("d", 0);
    engine::GameObject* immediate = root->CreateChild("immediate");
    engine::Ref<Probe> immediateProbe = immediate->AddComponent<Probe>("i", 0);
    engine::Ref<engine::GameObject> deferredObject = deferred;
    engine->LoadScene(std::move(root));
    Step();
    g_calls.clear();

    engine::Destroy(deferred);
    EXPECT_TRUE(deferredObject);  // still there for the rest of the frame
    engine::DestroyImmediate(immediate);
    EXPECT_FALSE(immediateProbe);
    // Only the immediate object has logged anything, so the deferred one hasn't been disabled yet
    // either.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"i.OnDisable", "i.OnDestroy"}));
    Step();
    EXPECT_FALSE(deferredObject);
    EXPECT_FALSE(deferredProbe);
    // A Ref whose target was destroyed compares equal to null, so code that holds one can test it
    // instead of reading a dangling pointer.
    EXPECT_TRUE(deferredProbe == nullptr);
    EXPECT_EQ(engine->GetRoots().front()->GetChildCount(), 0u);
}

TEST_F(EngineFixture, KeepAliveObjectsSurviveASceneLoad) {
    auto kept = engine::GameObject::Create("kept");
    engine::Ref<engine::GameObject> keptRef = engine->AddRoot(std::move(kept));
    engine->DontDestroyOnLoad(*keptRef);
    engine::Ref<engine::GameObject> first = engine->AddRoot(engine::GameObject::Create("first"));
    engine->LoadScene(engine::GameObject::Create("second"));
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(first);
    // The two are "kept" and "second"; "first" went with the load.
    EXPECT_EQ(engine->GetRoots().size(), 2u);
}

// Throws from one frame hook, as a standard exception or anything else.
class Thrower : public engine::Behaviour {
public:
    Thrower(bool late, bool standard) : _late(late), _standard(standard) {}

protected:
    void Update() override { Hook("thrower.Update", !_late); }
    void LateUpdate() override { Hook("thrower.LateUpdate", _late); }

private:
    void Hook(const char* call, bool throws) {
        // Logged before the throw, so the list proves that the hook was reached even though it
        // never returns normally.
        g_calls.push_back(call);
        if (throws && _standard) {
            throw std::runtime_error("boom");
        }
        if (throws) {
            // An int has no what(), so the engine's log line for this case ends at "failed"
            // without a reason.
            throw 7;
        }
    }
    bool _late;
    bool _standard;
};

TEST_F(EngineFixture, AHookThatThrowsIsLoggedAndTheWalkGoesOnEveryFrame) {
    struct Case {
        bool late;
        bool standard;
        const char* logged;
    };
    for (const Case c : {Case{false, true, "Update of 'thrower' failed: boom"}, Case{false, false, "Update of 'thrower' failed"},
                         Case{true, true, "LateUpdate of 'thrower' failed: boom"},
                         Case{true, false, "LateUpdate of 'thrower' failed"}}) {
        SCOPED_TRACE(c.logged);
        TearDown();  // a fresh engine for each case
        SetUp();
        auto root = engine::GameObject::Create("root");
        root->CreateChild("a")->AddComponent<Probe>("a", 0);
        root->CreateChild("thrower")->AddComponent<Thrower>(c.late, c.standard);
        root->CreateChild("thrower")->AddComponent<Thrower>(c.late, c.standard);
        root->CreateChild("b")->AddComponent<Probe>("b", 0);
        engine->LoadScene(std::move(root));
        // This first frame takes care of the probes' Start and stays outside the capture, so its
        // exceptions aren't part of the count below.
        Step();
        engine::Log::StartCapture();
        for (int frame = 0; frame < 2; ++frame) {
            g_calls.clear();
            Step();
            EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "thrower.Update", "thrower.Update", "b.Update",
                                                         "a.LateUpdate", "thrower.LateUpdate", "thrower.LateUpdate",
                                                         "b.LateUpdate"}));
        }
        const std::vector<std::string> lines = engine::Log::StopCapture();
        // Two throwers in two frames make four lines. Whole lines are compared, so an entry for
        // LateUpdate isn't counted as one for Update.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.logged), 4);
    }
}

// Idle from its creation step until something wakes it; it can go back to sleep in its own Update.
class Sleeper : public engine::Behaviour {
public:
    bool sleepsAgain = false;
    void Wake() { SetIdle(false); }

protected:
    // Idle is set before the first frame, so neither Update nor LateUpdate runs until Wake is
    // called.
    void Awake() override { SetIdle(true); }
    void Update() override {
        g_calls.push_back("s.Update");
        if (sleepsAgain) {
            // Takes effect within the same frame: the LateUpdate that would follow is skipped too.
            SetIdle(true);
        }
    }
    void LateUpdate() override { g_calls.push_back("s.LateUpdate"); }
};

class Waker : public engine::Behaviour {
public:
    explicit Waker(int order) : _order(order) {}
    int GetExecutionOrder() const override { return _order; }
    engine::Ref<Sleeper> sleeper;

protected:
    void Update() override {
        // Waits for the second Update, which leaves one full frame to show that the sleeper really
        // is passed over.
        if (++_updates == 2) {
            g_calls.push_back("wake");
            sleeper->Wake();
        }
    }

private:
    int _order;
    int _updates = 0;
};

// The result depends on how far the walk has come. A waker of order -1 runs before the sleeper,
// which then gets both hooks in that frame. A waker of order 1 runs after the sleeper's turn in
// Update has gone by, so only LateUpdate is left for it, and the next frame is complete again.
TEST_F(EngineFixture, AnIdleBehaviourIsPassedUntilWokenAndWakingCountsAtOnce) {
    struct Case {
        const char* name;
        int wakerOrder;  // the sleeper's is 0
        bool sleepsAgain;
        std::vector<std::string> wakingFrame;
        std::vector<std::string> nextFrame;
    };
    const Case cases[] = {
        {"woken before its turn", -1, false, {"wake", "s.Update", "s.LateUpdate"}, {"s.Update", "s.LateUpdate"}},
        {"woken after its turn", 1, false, {"wake", "s.LateUpdate"}, {"s.Update", "s.LateUpdate"}},
        {"idle again in its own Update", -1, true, {"wake", "s.Update"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh engine for each case
        SetUp();
        auto root = engine::GameObject::Create("root");
        Waker* waker = root->CreateChild("waker")->AddComponent<Waker>(c.wakerOrder);
        Sleeper* sleeper = root->CreateChild("sleeper")->AddComponent<Sleeper>();
        sleeper->sleepsAgain = c.sleepsAgain;
        waker->sleeper = sleeper;
        engine->LoadScene(std::move(root));
        Step();
        EXPECT_TRUE(g_calls.empty());
        Step();
        EXPECT_EQ(g_calls, c.wakingFrame);
        g_calls.clear();
        Step();
        EXPECT_EQ(g_calls, c.nextFrame);
    }
}

// In its second Update it sets an object's own flag: switching a parent reaches the behaviours below it.
class Switcher : public engine::Behaviour {
public:
    explicit Switcher(int order) : _order(order) {}
    int GetExecutionOrder() const override { return _order; }
    engine::Ref<engine::GameObject> target;
    bool active = false;

protected:
    void Update() override {
        if (++_updates == 2) {
            // Logged before SetActive, because that call runs OnEnable or OnDisable on the spot
            // and the list should show the cause first.
            g_calls.push_back("switch");
            target->SetActive(active);
        }
    }

private:
    int _order;
    int _updates = 0;
};

// The same walk rules applied to activation. With order 1 and the parent switched on, the Update
// turn of the probe is already past, so the frame gives OnEnable and LateUpdate but no Update. A
// probe that is switched off after its own Update loses the LateUpdate of that frame.
TEST_F(EngineFixture, AnObjectSwitchedDuringAWalkCountsAtOnceInThatWalk) {
    struct Case {
        const char* name;
        int switcherOrder;  // the probe's is 0
        bool parentStartsActive;
        bool switchesTo;
        std::vector<std::string> switchingFrame;
        std::vector<std::string> nextFrame;
    };
    const Case cases[] = {
        {"off before its turn", -1, true, false, {"switch", "p.OnDisable"}, {}},
        {"off after its turn", 1, true, false, {"p.Update", "switch", "p.OnDisable"}, {}},
        {"on again before its turn", -1, false, true, {"switch", "p.OnEnable", "p.Update", "p.LateUpdate"},
         {"p.Update", "p.LateUpdate"}},
        {"on again after its turn", 1, false, true, {"switch", "p.OnEnable", "p.LateUpdate"},
         {"p.Update", "p.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto root = engine::GameObject::Create("root");
        auto* switcher = root->CreateChild("switcher")->AddComponent<Switcher>(c.switcherOrder);
        engine::GameObject* parent = root->CreateChild("parent");
        parent->CreateChild("probe")->AddComponent<Probe>("p", 0);
        switcher->target = parent;
        switcher->active = c.switchesTo;
        engine->LoadScene(std::move(root));
        Step();  // the probe starts; a parent that starts off is switched off after its first frame
        // Switching off only after the first frame means that Awake and Start are already done, so
        // they don't show up in the expected lists.
        if (!c.parentStartsActive) {
            parent->SetActive(false);
        }
        g_calls.clear();
        Step();
        EXPECT_EQ(g_calls, c.switchingFrame);
        g_calls.clear();
        Step();
        EXPECT_EQ(g_calls, c.nextFrame);
    }
}

// Moves its object every frame and reads where its child went.
class Mover : public engine::Behaviour {
protected:
    void Update() override {
        _angle += 1.0f;
        GetTransform().SetPosition({_angle, 0, 0});
        GetTransform().SetRotation(engine::Quat::Euler(0, _angle, 0));
    }
    // Reading the child's position after the parent moved makes the engine work out a changed
    // transform in each frame. It needs a child at index 0 by the first LateUpdate.
    void LateUpdate() override { _seen = GetGameObject().GetChildByIndex(0)->GetTransform().GetPosition(); }

private:
    float _angle = 0.0f;
    engine::Vec3 _seen;
};

TEST_F(EngineFixture, ASteadyFrameAllocatesNothing) {
    auto root = engine::GameObject::Create("root");
    engine::GameObject* moving = root->CreateChild("moving");
    moving->AddComponent<Mover>();
    // Must be the first child created under the mover, since Mover reads index 0.
    moving->CreateChild("child")->CreateChild("grandChild");
    moving->CreateChild("effect")->AddComponent<engine::ParticleSystem>();
    engine::GameObject* parked = root->CreateChild("parked");
    parked->AddComponent<engine::ParticleSystem>();
    parked->SetActive(false);
    engine->LoadScene(std::move(root));
    parked->SetActive(true);  // woken, then waiting to start while inactive
    parked->SetActive(false);
    // A few frames go by before counting, so that one-time work such as starting the behaviours
    // isn't held against the steady state.
    Step(3);
    const size_t before = test_support::AllocationCount();
    Step(10);
    // The counts must be equal, so a single allocation in any of the ten frames fails the test.
    EXPECT_EQ(test_support::AllocationCount(), before);
}

// A behaviour that is awake but can't start yet must be picked up again by whichever change makes
// it ready. Each case blocks it right after the load, lets three frames pass and then removes the
// obstacle in a different way. In the last case the object is on only between two frames, so no
// frame finds it ready and Start must not run.
TEST_F(EngineFixture, AWaitingBehaviourStartsInTheFirstFrameThatFindsItReady) {
    struct Scene {
        engine::GameObject* root;
        engine::GameObject* parent;
        engine::GameObject* holder;
        Probe* probe;
    };
    struct Case {
        const char* name;
        // Plain function pointers are enough, as the lambdas capture nothing and get their objects
        // through the Scene.
        void (*wait)(Scene&);   // right after it woke
        void (*ready)(Scene&);  // three frames later
        bool starts;
    };
    const Case cases[] = {
        {"its object activated", [](Scene& s) { s.holder->SetActive(false); }, [](Scene& s) { s.holder->SetActive(true); },
         true},
        {"a parent activated", [](Scene& s) { s.parent->SetActive(false); }, [](Scene& s) { s.parent->SetActive(true); },
         true},
        {"enabled", [](Scene& s) { s.probe->SetEnabled(false); }, [](Scene& s) { s.probe->SetEnabled(true); }, true},
        {"moved under an active parent", [](Scene& s) { s.parent->SetActive(false); },
         [](Scene& s) { s.holder->SetParent(s.root); }, true},
        {"activated and hidden again", [](Scene& s) { s.holder->SetActive(false); },
         [](Scene& s) {
             s.holder->SetActive(true);
             s.holder->SetActive(false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();  // a fresh engine for each case
        SetUp();
        auto root = engine::GameObject::Create("root");
        // Takes the root's address before the pointer is moved into the engine further down.
        Scene scene{root.get(), root->CreateChild("parent"), nullptr, nullptr};
        scene.holder = scene.parent->CreateChild("holder");
        scene.probe = scene.holder->AddComponent<Probe>("p", 0);
        engine->LoadScene(std::move(root));
        c.wait(scene);
        Step(3);
        c.ready(scene);
        // Drops the OnEnable that the change itself may have logged, leaving only the calls of the
        // next frame.
        g_calls.clear();
        Step();
        const auto started = std::find(g_calls.begin(), g_calls.end(), "p.Start");
        EXPECT_EQ(started != g_calls.end(), c.starts);
        if (c.starts) {
            // If Start is missing, the range from started to the end is empty and the check fails
            // without reading past the list. Otherwise Start, Update and LateUpdate must all fall
            // into this one frame.
            EXPECT_EQ(std::vector<std::string>(started, g_calls.end()),
                      (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
        }
    }
}

TEST_F(EngineFixture, TimeScaleAndDeltaCap) {
    Step();
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60.0f);
    engine::Time::SetTimeScale(0.5f);
    Step();
    // Half of 1/60: the scale applies to deltaTime of the next step.
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The scale is static state, so it's put back to 1 to have the capped delta below compared
    // unscaled.
    engine::Time::SetTimeScale(1.0f);
    engine->SetPaused(true);
    clock->Advance(10.0);
    engine->SetPaused(false);
    Step();
    // Time that passes during a pause isn't dropped: the 10 seconds plus the step's 1/60 appear in
    // full in the unscaled delta, while the scaled one is cut to the maximum.
    EXPECT_NEAR(engine::Time::unscaledDeltaTime(), 10.0 + 1.0 / 60.0, 1e-4);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), engine::Time::MAXIMUM_DELTA_TIME);
}

}  // namespace

namespace {

class DestroysOnDestroy : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> victim;

protected:
    // Starts a second destruction while the first is still under way, which is the nested case the
    // test below needs.
    void OnDestroy() override { engine::DestroyImmediate(victim.Get()); }
};

class Lingers : public engine::Behaviour {
protected:
    void OnDestroy() override { StartRoutine(Tick()); }

private:
    engine::Routine Tick() {
        // The loop has no exit of its own, so the routine ends only if the engine stops it.
        while (true) {
            co_await engine::NextFrame{};
        }
    }
};

class PausesInUpdate : public engine::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override {
        ++updates;
        // Odd updates pause the engine and even ones resume it: the values for updates 1, 2 and 3
        // are true, false, true.
        engine::Engine::Current().SetPaused(updates % 2 == 1);
    }
};

TEST_F(EngineFixture, HooksThatDestroyOrPauseDuringAWalkAreSafe) {
    auto root = engine::GameObject::Create("root");
    engine::GameObject* child = root->CreateChild("child");
    engine::GameObject* grandChild = child->CreateChild("grandChild");
    DestroysOnDestroy* destroyer = grandChild->AddComponent<DestroysOnDestroy>();
    child->AddComponent<Lingers>();
    engine::Ref<engine::GameObject> rootRef = engine->AddRoot(std::move(root));
    destroyer->victim = rootRef;  // its destruction asks for its own ancestor
    engine::GameObject* other = engine->AddRoot(engine::GameObject::Create("other"));
    PausesInUpdate* pauser = other->AddComponent<PausesInUpdate>();
    Step();

    // Destroying the child reaches the grandchild's OnDestroy, which asks for the root, an
    // ancestor of the object being destroyed right now. The Lingers on the child also starts its
    // routine in the middle of this.
    engine::DestroyImmediate(child);
    EXPECT_FALSE(rootRef);
    // With the step above that makes three frames, and three updates are expected: a step made
    // directly on the engine runs Update even if the frame before left it paused.
    Step(2);
    EXPECT_EQ(engine->RunningRoutineCount(), 0u);  // the routine begun in OnDestroy did not outlive its owner
    EXPECT_EQ(pauser->updates, 3);                 // pausing inside Update runs nobody twice
}

// Only classes with their own Update or LateUpdate sit in those phases' lists: an override declared in a
// base class, a public one or one in a final class must still be found.
class UpdatesInBase : public engine::Behaviour {
protected:
    void Update() override { g_calls.push_back("base.Update"); }
};
// Has no Update of its own; a lookup that checks only the most derived class would miss the
// inherited one.
class InheritsUpdate final : public UpdatesInBase {};
class PublicLateUpdate : public engine::Behaviour {
public:
    void LateUpdate() override { g_calls.push_back("public.LateUpdate"); }
};
// Overrides neither frame hook but still has to get its Start, so starting can't depend on being
// in the Update or LateUpdate list.
class NoFrameWork : public engine::Behaviour {
protected:
    void Start() override { g_calls.push_back("idle.Start"); }
};

TEST_F(EngineFixture, FrameHooksReachEveryOverrideWhereverItIsDeclared) {
    auto root = engine::GameObject::Create("root");
    root->AddComponent<NoFrameWork>();
    root->AddComponent<InheritsUpdate>();
    root->AddComponent<PublicLateUpdate>();
    engine->LoadScene(std::move(root));
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"idle.Start", "base.Update", "public.LateUpdate"}));
}

TEST_F(EngineFixture, DestroyingMostBehavioursKeepsTheOthersInOrder) {
    auto root = engine::GameObject::Create("root");
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(root->CreateChild("child"));
        // Even numbers get order 1 and odd ones order 0, so the walk is 1, 3, 5 and then 0, 2, 4,
        // which differs from creation order.
        objects.back()->AddComponent<Probe>(std::to_string(i), i % 2 == 0 ? 1 : 0);
    }
    engine->LoadScene(std::move(root));
    Step();
    engine->DestroyImmediate(objects[1]);
    engine->DestroyImmediate(objects[2]);
    // The object is active, so the probe wakes inside this call and those entries are cleared
    // below. With order 0 and the latest creation it belongs after 5 and before 0, and it must
    // have its Start before the frame's first Update.
    objects[5]->AddComponent<Probe>("late", 0);  // joins between the survivors, by its order
    g_calls.clear();
    Step();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Start", "3.Update", "5.Update", "late.Update", "0.Update",
                                                 "4.Update", "3.LateUpdate", "5.LateUpdate", "late.LateUpdate",
                                                 "0.LateUpdate", "4.LateUpdate"}));
}

TEST_F(EngineFixture, ObjectsDestroyedInOneFrameLeaveTogetherAndTheRestKeepTheirOrder) {
    auto root = engine::GameObject::Create("root");
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        root->CreateChild(name)->AddComponent<Probe>(name, 0);
    }
    engine::GameObject* c = root->FindChild("c");
    c->CreateChild("c1")->AddComponent<Probe>("c1", 0);
    engine::GameObject* scene = engine->AddRoot(std::move(root));
    // Held as a Ref because the object will be gone when it's checked after the step.
    const engine::Ref<engine::GameObject> c1 = c->FindChild("c1");
    Step();
    // a child before its parent, and the parent's siblings on both sides
    for (engine::Object* gone : {static_cast<engine::Object*>(c1.Get()), static_cast<engine::Object*>(c),
                                 static_cast<engine::Object*>(scene->FindChild("b")),
                                 static_cast<engine::Object*>(scene->FindChild("e"))}) {
        // Only queues the object. c1 is queued on its own and is also below c, so it's due for
        // destruction by two routes.
        engine->Destroy(gone);
    }
    g_calls.clear();
    Step();
    EXPECT_FALSE(c1);
    std::vector<std::string> left;
    for (size_t i = 0; i < scene->GetChildCount(); ++i) {
        left.push_back(scene->GetChildByIndex(i)->GetName());
    }
    EXPECT_EQ(left, (std::vector<std::string>{"a", "d"}));
    // Exactly one call, although c1 was due both by itself and along with its parent.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "c1.OnDestroy"), 1);
    g_calls.clear();
    Step();
    // A further frame shows that the behaviour lists, not just the tree, have lost the destroyed
    // entries and still keep a before d.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Update", "d.Update", "a.LateUpdate", "d.LateUpdate"}));
}

}  // namespace
