#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/tween/Ease.hpp"

namespace engine::tween {

class SequenceNode;

// The clock of one tween or sequence: delay, loops and callbacks, as a function of elapsed time. Subclasses
// say what a moment of a step looks like; this class decides which moments are reached and in what order.
class TweenNode {
public:
    // Seconds within which two moments count as one: frame deltas are floats summed in double, and a tween
    // must not end a frame late over a rounding error.
    static constexpr double TIME_EPSILON = 1e-5;

    enum class State { Waiting, Playing, Complete, Killed };

    explicit TweenNode(double durationSeconds);
    virtual ~TweenNode() = default;
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;

    void SetDelay(double delaySeconds);
    void SetLoops(int loops, LoopType type);  // below 0: endless
    void SetEase(Ease ease) { _ease = ease; }
    void SetRealTime(bool realTime) { _realTime = realTime; }
    void SetTarget(const Ref<Object>& target);
    virtual void SetRelative(bool /*relative*/) {}  // only tweens that move between two values use it
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void SetOnStepComplete(std::function<void()> callback) { _onStepComplete = std::move(callback); }
    void SetId(uint64_t id) { _id = id; }
    void SetCreatedFrame(int64_t frame) { _createdFrame = frame; }
    void SetParent(const TweenNode* parent) { _parent = parent; }
    void MakeFinite();  // an endless node inside a sequence plays one loop

    // Moves the clock to `toSeconds`, delay included. Forward, every step end and callback passed on the way
    // runs once, in order (when `fire`); backward, as a parent sequence rewinds, values are rewritten only.
    void MoveTo(double toSeconds, bool fire);
    void Complete();  // to the end at once, every callback on the way; an endless node ends its current loop
    void Kill() { _state = State::Killed; }

    State GetState() const { return _state; }
    bool IsFinished() const { return _state == State::Complete || _state == State::Killed; }
    bool IsDead() const { return _state == State::Killed || (_parent != nullptr && _parent->IsDead()); }
    bool HasBegun() const { return _started || _elapsed > 0.0; }
    bool IsNested() const { return _parent != nullptr; }
    bool IsRealTime() const { return _realTime; }
    double GetElapsed() const { return _elapsed; }
    double GetFullDuration() const;  // delay and every loop; an endless node counts one loop
    uint64_t GetId() const { return _id; }
    int64_t GetCreatedFrame() const { return _createdFrame; }
    std::string Describe() const;  // for log lines

    bool HasOwnTarget(const Object* target) const { return target != nullptr && _target.Get() == target; }
    // What the manager files the node under: the target it was given, kept after that target is gone.
    const Object* GetTargetKey() const { return _targetKey; }
    const TweenNode* GetParent() const { return _parent; }
    virtual void ForEachNested(const std::function<void(const TweenNode&)>& /*visit*/) const {}
    virtual SequenceNode* AsSequence() { return nullptr; }

protected:
    virtual void Begin() {}  // the first moment past the delay: start values are read here
    // Shows moment `u` (0..1, 1 is the exact end) of loop `step`.
    virtual void Seek(int64_t step, double u, bool fire) = 0;
    virtual bool CanSkipSteps() const { return !_onStepComplete; }

    bool IsBackwardStep(int64_t step) const { return _loopType == LoopType::Yoyo && step % 2 == 1; }
    float EasedProgress(int64_t step, double u) const;  // the step's direction and the ease applied
    LoopType GetLoopType() const { return _loopType; }
    double GetDuration() const { return _duration; }
    void SetDuration(double seconds) { _duration = seconds; }
    void Notify(const std::function<void()>& callback, bool fire, const char* what) const;

private:
    struct BusyScope;

    void Forward(double goal, bool fire);
    bool BeginOnce();         // false when the target is already gone
    bool EndStep(bool fire);  // ends the current loop; false once the node has finished or died
    void Rewind(double to);
    bool Write(int64_t step, double u, bool fire);
    void Finish(bool fire);
    void SkipWholeSteps(double goal);
    double StepStart(int64_t step) const { return _delay + _duration * static_cast<double>(step); }
    bool IsTargetGone() const { return _hasTarget && !_target; }

    double _duration;     // seconds of one loop
    double _delay = 0.0;  // seconds before the first loop
    int _loops = 1;       // below 0: endless
    LoopType _loopType = LoopType::Restart;
    Ease _ease = DEFAULT_EASE;
    bool _realTime = false;
    Ref<Object> _target;
    const Object* _targetKey = nullptr;  // only compared, never read through
    bool _hasTarget = false;  // a target was given: once it is gone the node ends silently
    std::function<void()> _onComplete;
    std::function<void()> _onUpdate;
    std::function<void()> _onStepComplete;
    uint64_t _id = 0;
    int64_t _createdFrame = 0;
    const TweenNode* _parent = nullptr;

    State _state = State::Waiting;
    double _elapsed = 0.0;  // seconds on this node's clock, delay included
    int64_t _completedSteps = 0;
    bool _started = false;
    bool _busy = false;  // inside MoveTo: a Complete from a callback waits for it to unwind
    bool _completeRequested = false;
};

}  // namespace engine::tween
