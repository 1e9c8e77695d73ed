#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/BehaviourList.hpp"
#include "engine/Clock.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Behaviour;

// Frame phases that other engine modules plug into, in frame order.
enum class Phase {
    PlatformEvents,  // input, interface pointer events (clicks run here)
    Tweens,          // tweens and delayed calls advance
    Layout,
    Render,
    AfterPause,      // after every OnApplicationPause hook: the store flushes here
    AfterQuit,       // after every OnApplicationQuit hook
};

struct DelayedCallHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
};

// The scene and its frame loop. One engine is current per process (the app's, or a test's).
class Engine {
public:
    explicit Engine(std::unique_ptr<Clock> clock, uint64_t seed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame, in the documented order.
    void Step();

    // Scene.
    GameObject* AddRoot(std::unique_ptr<GameObject> root);  // attaches and wakes it
    void LoadScene(std::unique_ptr<GameObject> root);       // replaces every root not kept alive
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& GetRoots() const { return _roots; }
    void Destroy(Object* object);           // at the end of the frame
    void DestroyImmediate(Object* object);  // at once; the rare place that cannot wait says why
    void DestroyAll();  // every root, kept ones included: the end of the process

    // Application.
    void SetPaused(bool paused);  // going to or back from the background
    bool IsPaused() const { return _paused; }
    void Quit();                  // quit hooks, then the AfterQuit phase; the app loop ends
    bool IsQuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }

    // Delayed calls in game or real time; they run with the tweens.
    DelayedCallHandle CallLater(float delaySeconds, std::function<void()> call, bool realTime = false);
    void CancelCall(DelayedCallHandle handle);

    int AddPhaseHook(Phase phase, std::function<void()> hook);
    void RemovePhaseHook(int id);

    // Immediate-mode pass, for debug windows: runs every behaviour's OnGui during rendering.
    void RunGuiPass();

    Clock& GetClock() { return *_clock; }

    struct TimeState {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        double startSeconds = 0.0;
        double lastSeconds = 0.0;
        int64_t frameCount = 0;
    };
    TimeState& GetTime() { return _time; }

    // Routines, used by Behaviour.
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(Behaviour& owner);
    size_t RunningRoutineCount() const;

    // Lifecycle notifications from game objects and behaviours.
    void OnActivated(GameObject& object);    // became active in the hierarchy inside the scene
    void OnDeactivated(GameObject& object);  // left the active hierarchy
    void OnAttached(GameObject& object);     // entered the scene
    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Behaviour& behaviour);
    static void RefreshActive(GameObject& object);  // active-in-hierarchy of a subtree from its parent
    static void MarkInScene(GameObject& object, bool inScene);

private:
    struct PhaseHook {
        int id;
        Phase phase;
        std::function<void()> hook;
    };
    struct DelayedCall {
        uint64_t id;
        double due;
        bool realTime;
        int64_t frame;
        std::function<void()> call;
    };

    void AdvanceTime();
    void RunPhaseHooks(Phase phase);
    void RunPhaseHookList(Phase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void ResumeRoutines();
    void AdvanceDelayedCalls();
    void RunDestructions();
    void MergeBehaviourLists();
    void Register(Behaviour& b);
    void StopTask(RoutineTask& task);
    static void Unlist(RoutineTask& task);
    void WakeTree(GameObject& root);
    void CollectBehaviours(GameObject& object, std::vector<Behaviour*>& out, bool activeOnly) const;
    void SendEnable(Behaviour& b);
    void SendDisable(Behaviour& b);
    void DestroyTree(GameObject& object);
    void ForEachInTree(GameObject& object);
    void DestroyNow(Object* object);
    std::vector<Ref<Behaviour>> SnapshotBehaviours() const;
    void ForEachObjectMark(GameObject& object);
    void ForgetBehaviour(Behaviour& b);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void DetachDestroyed();
    static void FreeDestroyedChildren(std::vector<std::unique_ptr<GameObject>>& siblings);
    bool Guard(Behaviour& b, const char* phase, void (Behaviour::*hook)());

    std::unique_ptr<Clock> _clock;
    TimeState _time;
    bool _paused = false;
    bool _quitRequested = false;
    bool _quitSent = false;

    std::vector<std::unique_ptr<GameObject>> _roots;
    BehaviourList _behaviours{BehaviourList::All};  // awake and in the scene
    BehaviourList _updates{BehaviourList::Updates};  // the ones among them with per-frame work
    BehaviourList _lateUpdates{BehaviourList::LateUpdates};
    std::vector<Ref<Behaviour>> _startQueue;
    std::vector<Ref<Object>> _destroyQueue;
    bool _detachTogether = false;  // destroyed objects leave their parents at the end of the frame's destructions
    std::vector<GameObject*> _destroyedInBatch;  // torn down, still held by their parents

    std::vector<std::unique_ptr<RoutineTask>> _routines;
    uint64_t _nextRoutineId = 1;
    std::vector<DelayedCall> _delayedCalls;
    uint64_t _nextCallId = 1;
    std::vector<PhaseHook> _hooks;
    int _nextHookId = 1;
    int _hookWalks = 0;     // phase-hook walks in progress
    int _destroyDepth = 0;  // DestroyImmediate calls in progress
    std::vector<Ref<Object>> _nestedDestroys;  // asked for while another destruction ran
};

void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace engine
