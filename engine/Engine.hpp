#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/BehaviourList.hpp"
#include "engine/Clock.hpp"
#include "engine/FrameModule.hpp"
#include "engine/GameObject.hpp"
#include "engine/MainThreadQueue.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"

namespace engine {

class Behaviour;
class Platform;
class PreferenceStore;
struct EngineState;
namespace audio {
class Audio;
}
namespace tween {
class TweenManager;
}
namespace ui {
class LayoutPass;
}

struct DelayedCallHandle {
    uint64_t id = 0;
    bool IsValid() const { return id != 0; }
};

// The scene and its frame loop, and the process state one run owns (random generator, templates, device,
// screen, tweens, layout). One engine is current per process (the app's, or a test's): it is the one global
// every other "current" thing is reached through.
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

    // Modules join the frame in a fixed slot (FrameModule.hpp); each slot holds one module. The tweens and
    // layout slots hold the engine's own modules.
    [[nodiscard]] ModuleRegistration Join(Module slot, FrameModule& module);
    // Calls other threads post; drained after the network phase of every frame.
    MainThreadQueue& GetMainThreadQueue() { return _mainThreadQueue; }

    // What the run is attached to; none until attached (a bare engine in a unit test has neither).
    Platform* GetPlatform() const { return _platform; }
    void SetPlatform(Platform* platform) { _platform = platform; }
    PreferenceStore* GetStore() const { return _store; }
    void SetStore(PreferenceStore* store) { _store = store; }
    audio::Audio* GetAudio() const { return _audio; }
    void SetAudio(audio::Audio* audio) { _audio = audio; }
    EngineState& GetState() { return *_state; }
    tween::TweenManager& GetTweens() { return *_tweens; }
    ui::LayoutPass& GetLayout() { return *_layout; }

    // Process state of the layers above the engine (their shared slots, registries) lives for one run: its
    // owner registers how to clear it, once per key, and the clears run when the engine goes, after the
    // scene, last registered first.
    void AddTeardown(const void* key, std::function<void()> clear);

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
    void OnIdleChanged(Behaviour& behaviour);
    void OnActiveChanged(const GameObject& object);  // its behaviours' copies in the update lists
    static void RefreshActive(GameObject& object);  // active-in-hierarchy of a subtree from its parent
    static void MarkInScene(GameObject& object, bool inScene);

private:
    struct Teardown {
        const void* key;
        std::function<void()> clear;
    };
    friend class ModuleRegistration;
    struct DelayedCall {
        uint64_t id;
        double due;
        bool realTime;
        int64_t frame;
        std::function<void()> call;
    };

    void AdvanceTime();
    void RunPhase(Phase phase);
    void RunModule(Module slot, Phase phase);
    void LeaveSlot(Module slot);
    void RunTeardowns();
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
    BehaviourList _guis{BehaviourList::Guis};  // the ones with an immediate-mode pass
    std::vector<Ref<Behaviour>> _startQueue;
    std::vector<Ref<Behaviour>> _starting;  // the queue while a frame's starts run
    // Something joined the queue, or was enabled or became active, since the starts last looked: until then
    // the behaviours waiting there (inactive or disabled) cannot start.
    bool _startsMayBeDue = false;
    std::vector<Ref<Object>> _destroyQueue;
    bool _detachTogether = false;  // destroyed objects leave their parents at the end of the frame's destructions
    std::vector<GameObject*> _destroyedInBatch;  // torn down, still held by their parents

    std::vector<std::unique_ptr<RoutineTask>> _routines;
    uint64_t _nextRoutineId = 1;
    std::vector<DelayedCall> _delayedCalls;
    uint64_t _nextCallId = 1;
    std::unique_ptr<EngineState> _state;
    std::unique_ptr<tween::TweenManager> _tweens;
    std::unique_ptr<ui::LayoutPass> _layout;
    static constexpr size_t MODULE_COUNT = static_cast<size_t>(Module::Store) + 1;
    FrameModule* _modules[MODULE_COUNT] = {};
    ModuleRegistration* _registrations[MODULE_COUNT] = {};  // the holders, told when the engine goes first
    MainThreadQueue _mainThreadQueue;
    Platform* _platform = nullptr;
    PreferenceStore* _store = nullptr;
    audio::Audio* _audio = nullptr;
    std::vector<Teardown> _teardowns;
    int _destroyDepth = 0;  // DestroyImmediate calls in progress
    std::vector<Ref<Object>> _nestedDestroys;  // asked for while another destruction ran
};

void Destroy(Object* object);
void DestroyImmediate(Object* object);

}  // namespace engine
