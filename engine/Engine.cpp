/*
 * Runs the game frame by frame: Step advances time, then takes modules, starts, updates, routines,
 * delayed calls and destructions in a fixed order. Behaviours enter through Register, which puts
 * them in the lists that RunStarts and RunUpdates walk. Much of the work calls game code that may
 * add, stop or destroy things on the way, so walks go by index or over a swapped-out list, and
 * removals only mark an entry until a later sweep. Exceptions from hooks, modules and delayed
 * calls are logged so that the rest of the frame still runs.
 */
#include "engine/Engine.hpp"

#include <algorithm>
#include <exception>

#include "engine/Assert.hpp"
#include "engine/Behaviour.hpp"
#include "engine/EngineState.hpp"
#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "engine/RoutineTask.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/net/WebClient.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/LayoutPass.hpp"

namespace engine {
namespace {

// Set early in the constructor and cleared at the very end of the destructor, so code run by the
// teardown can still call Current.
Engine* g_current = nullptr;

// Which slots each phase calls, in this order (engine/README.md "Frame order").
struct PhaseSlot {
    Phase phase;
    Module slot;
};
// RunPhase scans the rows from the top, so the order of rows sharing a phase matters: tweens
// advance before ads, and after a quit the store goes before the network.
constexpr PhaseSlot FRAME_TABLE[] = {
    {Phase::PlatformEvents, Module::Platform},
    {Phase::Network, Module::Network},
    {Phase::Tweens, Module::Tweens},
    {Phase::Tweens, Module::Ads},
    {Phase::Layout, Module::Layout},
    {Phase::Render, Module::Platform},
    {Phase::AfterPause, Module::Store},
    {Phase::AfterQuit, Module::Store},
    {Phase::AfterQuit, Module::Network},
};

size_t IndexOf(Module slot) { return static_cast<size_t>(slot); }

template <class F>
void ForEachObject(GameObject& object, const F& f) {
    f(object);
    for (size_t i = 0; i < object.GetChildCount(); ++i) {
        ForEachObject(*object.GetChildByIndex(i), f);
    }
}

bool IsReady(const detail::RoutinePromise& p, const Engine::TimeState& time) {
    // Holds a routine back during the frame its wait began: with waitFrame 10 the earliest resume
    // is in frame 11, even for a wait of zero seconds.
    if (time.frameCount <= p.waitFrame) {
        return false;
    }
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return time.time >= p.until;
        case WaitKind::RealSeconds: return time.unscaledTime >= p.until;
        // An empty condition counts as met. The call runs game code and may throw, which
        // ResumeRoutines handles.
        case WaitKind::Condition: return !p.condition || p.condition();
        case WaitKind::Child: return false;
    }
    return true;
}

// The same tests that RunStarts makes one by one, here for asking whether any start is due at all.
// A dead handle is not ready.
bool IsReadyToStart(const Ref<Behaviour>& ref) {
    const Behaviour* b = ref.Get();
    return b != nullptr && !b->HasStarted() && b->IsEnabled() && b->GetGameObject().IsActiveInHierarchy();
}

// One step of a routine, up to its next wait or its end.
void RunStep(RoutineTask& task) {
    task.Move(RoutineState::Running);
    task.current->self.resume();
    task.Move(RoutineState::Waiting);  // unless it finished or was stopped on the way
}

}  // namespace

Engine::Engine(std::unique_ptr<Clock> clock, uint64_t seed)
    : _clock(std::move(clock)), _state(std::make_unique<EngineState>()) {
    ENGINE_ASSERT(g_current == nullptr, "one engine at a time");
    g_current = this;
    _time.startSeconds = _clock->NowSeconds();
    // The first frame's delta is measured from here and not from the clock's own zero.
    _time.lastSeconds = _time.startSeconds;
    Random::InitState(seed);
    _tweens = std::make_unique<tween::TweenManager>(tween::TweenManager::Key{}, *this);
    _layout = std::make_unique<ui::LayoutPass>();
}

Engine::~Engine() {
    DestroyAll();
    // Frames are taken out and destroyed only after the task list is empty, because the
    // destructors of their locals may call back into the engine and must not meet a list that is
    // being cleared.
    std::vector<Routine::Handle> frames;
    for (auto& task : _routines) {
        if (task->root) {
            frames.push_back(std::exchange(task->root, {}));
        }
    }
    _routines.clear();
    for (Routine::Handle frame : frames) {
        frame.destroy();
    }
    RunTeardowns();
    _tweens.reset();
    // A registration may outlive the engine; with its pointer cleared, a later Leave does nothing.
    for (ModuleRegistration* registration : _registrations) {
        if (registration != nullptr) {
            registration->_engine = nullptr;
        }
    }
    g_current = nullptr;
}

void Engine::AddTeardown(const void* key, std::function<void()> clear) {
    // The first callback under a key wins and later ones are dropped while it waits. Once it has
    // been taken out to run, the key is free again.
    const bool known = std::any_of(_teardowns.begin(), _teardowns.end(), [key](const Teardown& t) { return t.key == key; });
    if (!known) {
        _teardowns.push_back({key, std::move(clear)});
    }
}

void Engine::RunTeardowns() {
    // a clear may register another: take them one at a time from the back
    while (!_teardowns.empty()) {
        // Moved out before the pop, which destroys the entry; the callback can then grow the
        // vector without touching itself.
        const std::function<void()> clear = std::move(_teardowns.back().clear);
        _teardowns.pop_back();
        try {
            clear();
        } catch (const std::exception& e) {
            Log::Error("Engine: teardown failed: {}", e.what());
        }
    }
}

void Engine::DestroyAll() {
    _quitRequested = true;
    // Takes the last root anew each time, since destroying one may change the list. A second call,
    // as from the engine's destructor after the context's, finds nothing to do.
    while (!_roots.empty()) {
        GameObject* root = _roots.back().get();
        DestroyImmediate(root);
        if (!_roots.empty() && _roots.back().get() == root) {
            _roots.pop_back();  // already torn down once: it cannot stay
        }
    }
}

Engine& Engine::Current() {
    ENGINE_ASSERT(g_current != nullptr, "an engine exists");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

// Time comes first so that the whole frame sees the same values. Starts precede updates, so a
// behaviour can start and update in one frame. Tweens run between Update and LateUpdate, layout
// follows both so that it sees their changes, and destructions wait until after rendering.
void Engine::Step() {
    AdvanceTime();
    RunPhase(Phase::PlatformEvents);
    RunPhase(Phase::Network);
    _mainThreadQueue.Drain();
    RunStarts();
    RunUpdates(false);
    ResumeRoutines();
    AdvanceDelayedCalls();
    RunPhase(Phase::Tweens);
    RunUpdates(true);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Render);
    RunDestructions();
}

void Engine::AdvanceTime() {
    const double now = _clock->NowSeconds();
    // A clock that steps back gives a delta of 0, so unscaled time never runs backwards.
    const double unscaled = std::max(0.0, now - _time.lastSeconds);
    _time.lastSeconds = now;
    _time.unscaledDeltaTime = static_cast<float>(unscaled);
    // The cap applies before the scale and to game time only: a stall of 2 seconds adds 2 to
    // unscaledTime, but at most MAXIMUM_DELTA_TIME times timeScale to time.
    _time.deltaTime = std::min(static_cast<float>(unscaled), Time::MAXIMUM_DELTA_TIME) * _time.timeScale;
    _time.time += _time.deltaTime;
    _time.unscaledTime += unscaled;
    ++_time.frameCount;
}

ModuleRegistration Engine::Join(Module slot, FrameModule& module) {
    ENGINE_ASSERT(slot != Module::Tweens && slot != Module::Layout, "the engine's own slots");
    ENGINE_ASSERT(_modules[IndexOf(slot)] == nullptr, "one module a slot");
    _modules[IndexOf(slot)] = &module;
    ModuleRegistration registration(*this, slot);
    // If the compiler builds the result in the caller's place, this address is already the final
    // one and no move follows.
    _registrations[IndexOf(slot)] = &registration;  // the move out of this call tells the engine its new place
    return registration;
}

void Engine::LeaveSlot(Module slot) {
    _modules[IndexOf(slot)] = nullptr;
    _registrations[IndexOf(slot)] = nullptr;
}

void Engine::RunPhase(Phase phase) {
    for (const PhaseSlot& entry : FRAME_TABLE) {
        if (entry.phase == phase) {
            RunModule(entry.slot, phase);
        }
    }
}

void Engine::RunModule(Module slot, Phase phase) {
    // A module that throws costs only its own turn; RunPhase goes on with the next row.
    try {
        switch (slot) {
            case Module::Tweens:
                _tweens->AdvanceFrame();
                break;
            case Module::Layout:
                _layout->Run();
                break;
            default:
                // a module may leave while another runs (the platform's quit ends the scene): read the slot now
                if (FrameModule* module = _modules[IndexOf(slot)]) {
                    module->RunPhase(phase);
                }
                break;
        }
    } catch (const std::exception& e) {
        Log::Error("Engine: module {} failed: {}", static_cast<int>(slot), e.what());
    } catch (...) {
        Log::Error("Engine: module {} failed", static_cast<int>(slot));
    }
}

ModuleRegistration::ModuleRegistration(ModuleRegistration&& other) noexcept
    : _engine(std::exchange(other._engine, nullptr)), _slot(other._slot) {
    // The engine keeps a pointer to the registration itself, so each move has to point it at the
    // new place.
    if (_engine != nullptr) {
        _engine->_registrations[IndexOf(_slot)] = this;
    }
}

ModuleRegistration& ModuleRegistration::operator=(ModuleRegistration&& other) noexcept {
    if (this != &other) {
        // Gives up the slot held so far before taking over the other's; otherwise the engine would
        // keep a module nobody can unregister.
        Leave();
        _engine = std::exchange(other._engine, nullptr);
        _slot = other._slot;
        if (_engine != nullptr) {
            _engine->_registrations[IndexOf(_slot)] = this;
        }
    }
    return *this;
}

void ModuleRegistration::Leave() {
    if (_engine != nullptr) {
        // The pointer is cleared before the call, so leaving twice is harmless.
        std::exchange(_engine, nullptr)->LeaveSlot(_slot);
    }
}

bool Engine::Guard(Behaviour& b, const char* phase, void (Behaviour::*hook)()) {
    try {
        (b.*hook)();
        return true;
    } catch (const std::exception& e) {
        Log::Error("{} of '{}' failed: {}", phase, b.GetName(), e.what());
    } catch (...) {
        Log::Error("{} of '{}' failed", phase, b.GetName());
    }
    return false;
}

// Called between walks and not inside one, because merging moves entries and would upset the index
// a walk holds.
void Engine::MergeBehaviourLists() {
    _behaviours.Merge();
    _updates.Merge();
    _lateUpdates.Merge();
    _guis.Merge();
}

void Engine::Register(Behaviour& b) {
    b._registered = true;
    _behaviours.Add(b);
    if (b._hasUpdate) {
        _updates.Add(b);
    }
    if (b._hasLateUpdate) {
        _lateUpdates.Add(b);
    }
    if (b._hasOnGui) {
        _guis.Add(b);
    }
    // Queued even when inactive or disabled; RunStarts decides when it is due. The flag spares
    // quiet frames from looking through the queue.
    _startQueue.emplace_back(&b);
    _startsMayBeDue = true;
}

void Engine::RunStarts() {
    MergeBehaviourLists();
    // Cleared before any Start runs, so a behaviour registered by a Start raises it again for the
    // next frame. Those held back below are not looked at until something sets it.
    if (!std::exchange(_startsMayBeDue, false)) {
        return;
    }
    // Most frames find only behaviours of inactive objects waiting: none starts, so none needs an order.
    if (std::none_of(_startQueue.begin(), _startQueue.end(), IsReadyToStart)) {
        std::erase_if(_startQueue, [](const Ref<Behaviour>& ref) { return ref == nullptr || ref->_started; });
        return;
    }
    // A Start may destroy a later entry: keep weak handles while walking.
    std::vector<Ref<Behaviour>>& queue = _starting;
    // After the swap, behaviours registered by a Start land in the other vector. The walk stays
    // valid and they start in a later frame.
    queue.swap(_startQueue);
    // Dead handles must go before the sort, which hands plain pointers to RunsBefore.
    std::erase(queue, nullptr);
    std::sort(queue.begin(), queue.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        return BehaviourList::RunsBefore(a.Get(), b.Get());
    });
    for (const Ref<Behaviour>& ref : queue) {
        Behaviour* b = ref.Get();
        if (b == nullptr || b->_started) {
            continue;
        }
        if (!b->_enabled || !b->GetGameObject().IsActiveInHierarchy()) {
            _startQueue.push_back(ref);  // starts at its first frame while active and enabled
            continue;
        }
        // Set before the call, so a Start that throws is not tried again and the behaviour still
        // gets its updates.
        b->_started = true;
        Guard(*b, "Start", &Behaviour::Start);
    }
    queue.clear();  // its room serves the next frame that starts something
}

// One guard around the whole walk rather than one a behaviour: a hook that throws is logged, and the walk
// goes on with the next behaviour.
void Engine::RunUpdates(bool late) {
    MergeBehaviourLists();
    const BehaviourList& list = late ? _lateUpdates : _updates;
    const char* phase = late ? "LateUpdate" : "Update";
    // Kept outside the try so the walk can resume. If slot 3 throws, next is still 3; the handler
    // moves it to 4 and the outer loop enters the try again.
    size_t next = 0;
    while (next < list.Size()) {
        Behaviour* running = nullptr;
        try {
            for (; next < list.Size(); ++next) {
                // Read afresh at each step, so a behaviour that an earlier hook removed or
                // disabled is passed over in this same walk.
                const BehaviourList::Slot& slot = list.SlotAt(next);
                Behaviour* b = slot.behaviour;
                if (slot.idle || !slot.active || b == nullptr || !b->_started || !b->_enabled) {
                    continue;
                }
                // Set just before the hook, so the handlers below can name the behaviour that
                // threw.
                running = b;
                late ? b->LateUpdate() : b->Update();
            }
        } catch (const std::exception& e) {
            Log::Error("{} of '{}' failed: {}", phase, running->GetName(), e.what());
            ++next;
        } catch (...) {
            Log::Error("{} of '{}' failed", phase, running->GetName());
            ++next;
        }
    }
}

// Runs the first step before returning, so the routine may already have ended when the caller gets
// its handle.
RoutineHandle Engine::StartRoutine(Behaviour& owner, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    if (!owner.IsAlive() || !owner.GetGameObject().IsInScene() || !owner.GetGameObject().IsActiveInHierarchy()) {
        Log::Warning("Routine: '{}' is inactive or not in the scene, the routine is not started", owner.GetName());
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = _nextRoutineId++;
    task->owner = Ref<Behaviour>(&owner);
    task->ownerIndex = owner._routineTasks.size();
    owner._routineTasks.push_back(task.get());
    task->root = routine.Release();
    task->current = &task->root.promise();
    task->root.promise().task = task.get();
    // The step may start more routines and grow the list, but the task lives on the heap, so this
    // pointer holds.
    RoutineTask* raw = task.get();
    _routines.push_back(std::move(task));
    RunStep(*raw);
    // Only the frame goes now. The task stays for the sweep in ResumeRoutines, since erasing it
    // here would shift the entries under a walk that may have started this routine.
    if (raw->IsEnded() && raw->root) {
        raw->root.destroy();
        raw->root = {};
    }
    return {raw->id};
}

void Engine::StopRoutine(RoutineHandle handle) {
    // ids grow with every start and the list keeps its order as ended routines leave, so it is sorted by id
    const auto found = std::lower_bound(_routines.begin(), _routines.end(), handle.id,
                                        [](const std::unique_ptr<RoutineTask>& task, uint64_t id) { return task->id < id; });
    if (found != _routines.end() && (*found)->id == handle.id) {
        StopTask(**found);
    }
}

void Engine::StopTask(RoutineTask& task) {
    // Read before Move changes the state. A refused Move means the routine had already ended.
    const bool inStep = task.state == RoutineState::Running;
    if (!task.Move(RoutineState::Stopped)) {
        return;
    }
    Unlist(task);
    // a frame stopped inside its own step is destroyed when the step returns; its locals may start routines
    if (!inStep) {
        // Emptying root before the destroy means that code run by the frame's locals cannot
        // destroy it a second time.
        if (Routine::Handle frame = std::exchange(task.root, {})) {
            frame.destroy();
        }
    }
}

void Engine::Unlist(RoutineTask& task) {
    if (task.ownerIndex == RoutineTask::NOT_LISTED) {
        return;
    }
    if (Behaviour* owner = task.owner.Get()) {
        std::vector<RoutineTask*>& list = owner->_routineTasks;
        ENGINE_ASSERT(task.ownerIndex < list.size() && list[task.ownerIndex] == &task, "a routine knows its place");
        // Fills the gap with the last entry, so removal costs the same at any length: taking A out
        // of [A, B, C] leaves [C, B], with C now at 0. If the task is itself the last, it is
        // written over itself and popped.
        RoutineTask* last = list.back();
        list[task.ownerIndex] = last;
        last->ownerIndex = task.ownerIndex;
        list.pop_back();
    }
    task.ownerIndex = RoutineTask::NOT_LISTED;
}

void Engine::StopRoutinesOf(Behaviour& owner) {
    // the routines it owns now; one that a stopped frame's locals start on the way stays
    std::vector<RoutineTask*> tasks = std::move(owner._routineTasks);
    owner._routineTasks.clear();
    // Every task is marked unlisted before the first is stopped. Otherwise Unlist would look for
    // it in the owner's list, which has just been emptied, and trip its assertion.
    for (RoutineTask* task : tasks) {
        task->ownerIndex = RoutineTask::NOT_LISTED;
    }
    for (RoutineTask* task : tasks) {
        StopTask(*task);
    }
}

size_t Engine::RunningRoutineCount() const {
    return static_cast<size_t>(std::count_if(_routines.begin(), _routines.end(),
                                             [](const auto& t) { return !t->IsEnded(); }));
}

void Engine::ResumeRoutines() {
    // By index and with the size read each time, as a step may append routines. Those are visited
    // in this same pass, where IsReady applies its frame test.
    for (size_t i = 0; i < _routines.size(); ++i) {
        RoutineTask* task = _routines[i].get();
        if (task->IsEnded() || task->current == nullptr) {
            continue;
        }
        if (!task->owner) {
            task->Move(RoutineState::Stopped);  // its behaviour is gone: never run its code again
            continue;
        }
        bool ready = false;
        try {
            ready = IsReady(*task->current, _time);
        } catch (const std::exception& e) {
            Log::Error("Routine of '{}': wait condition failed: {}", task->owner ? task->owner->GetName() : "?", e.what());
            task->Move(RoutineState::Stopped);
        } catch (...) {
            Log::Error("Routine of '{}': wait condition failed", task->owner ? task->owner->GetName() : "?");
            task->Move(RoutineState::Stopped);
        }
        if (!ready) {
            continue;
        }
        // Must come before the step, which may set a condition for the next wait.
        task->current->condition = nullptr;  // its captures go with the wait
        RunStep(*task);
    }
    // Ended frames are gathered first and destroyed after the erase, because their locals may
    // start or stop routines, which must not touch the list while it is being compacted.
    std::vector<Routine::Handle> ended;
    std::erase_if(_routines, [&ended](const std::unique_ptr<RoutineTask>& t) {
        if (!t->IsEnded()) {
            return false;
        }
        Unlist(*t);
        if (t->root) {
            ended.push_back(std::exchange(t->root, {}));
        }
        return true;
    });
    for (Routine::Handle frame : ended) {
        frame.destroy();
    }
}

DelayedCallHandle Engine::CallLater(float delaySeconds, std::function<void()> call, bool realTime) {
    const uint64_t id = _nextCallId++;
    const double now = realTime ? _time.unscaledTime : _time.time;
    // Remembers the current frame, so a call made in frame 5 with no delay runs in frame 6 at the
    // earliest. The due time is on the game or the real clock, as chosen by realTime.
    _delayedCalls.push_back({id, now + delaySeconds, realTime, _time.frameCount, std::move(call)});
    return {id};
}

void Engine::CancelCall(DelayedCallHandle handle) {
    for (DelayedCall& c : _delayedCalls) {
        if (c.id == handle.id) {
            // Only marks the entry, as a cancel may come from a call that is running; the sweep in
            // AdvanceDelayedCalls removes it.
            c.id = 0;
            c.call = nullptr;
        }
    }
}

void Engine::AdvanceDelayedCalls() {
    for (size_t i = 0; i < _delayedCalls.size(); ++i) {
        DelayedCall& c = _delayedCalls[i];
        if (c.id == 0 || c.frame >= _time.frameCount) {
            continue;
        }
        if ((c.realTime ? _time.unscaledTime : _time.time) < c.due) {
            continue;
        }
        std::function<void()> call = std::move(c.call);  // the list may grow while it runs
        // Marked spent before it runs, so a call that throws is not repeated and the sweep below
        // drops it.
        _delayedCalls[i].id = 0;
        if (!call) {
            continue;
        }
        try {
            call();
        } catch (const std::exception& e) {
            Log::Error("Delayed call failed: {}", e.what());
        } catch (...) {
            Log::Error("Delayed call failed");
        }
    }
    std::erase_if(_delayedCalls, [](const DelayedCall& c) { return c.id == 0; });
}

void Engine::RunGuiPass() {
    // Merges its own list alone, so behaviours that joined since the frame's last merge are
    // included.
    _guis.Merge();
    for (size_t i = 0; i < _guis.Size(); ++i) {
        Behaviour* b = _guis.At(i);
        if (b != nullptr && b->_started && b->IsActiveAndEnabled()) {
            // Guards each hook by itself, unlike RunUpdates, so one that throws does not end the
            // loop.
            Guard(*b, "OnGui", &Behaviour::OnGui);
        }
    }
}

}  // namespace engine
