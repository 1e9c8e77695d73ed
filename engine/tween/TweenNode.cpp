/*
 * Turns elapsed seconds into loop steps, value writes and callbacks. MoveTo sends later times
 * through Forward and earlier ones through Rewind. Forward waits out the delay, runs BeginOnce,
 * ends each finished loop with EndStep and shows the unfinished one through Write, which hands the
 * moment to the subclass's Seek. _completedSteps is both the number of loops ended and the index
 * of the current one. Killed is final, while a Complete node can still be rewound.
 */
#include "engine/tween/TweenNode.hpp"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/Log.hpp"

namespace engine::tween {

// Puts the earlier value back instead of clearing the flag, so a Forward nested in a callback of
// the same node leaves the outer one marked busy.
struct TweenNode::BusyScope {
    explicit BusyScope(bool& flag) : _flag(flag), _was(flag) { _flag = true; }
    ~BusyScope() { _flag = _was; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& _flag;
    bool _was;
};

TweenNode::TweenNode(double durationSeconds) : _duration(std::max(0.0, durationSeconds)) {}

void TweenNode::SetDelay(double delaySeconds) {
    _delay = std::max(0.0, delaySeconds);
}

void TweenNode::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? -1 : std::max(1, loops);
    _loopType = type;
}

void TweenNode::SetTarget(const Ref<Object>& target) {
    _target = target;
    _targetKey = target.Get();
    // Tells a node that never had a target from one whose target is gone: after a null target this
    // stays false, and IsTargetGone never ends the node.
    _hasTarget = static_cast<bool>(target);
}

void TweenNode::MakeFinite() {
    if (_loops < 0) {
        _loops = 1;
    }
}

double TweenNode::GetFullDuration() const {
    return StepStart(_loops < 0 ? 1 : _loops);
}

std::string TweenNode::Describe() const {
    if (const Object* target = _target.Get()) {
        return fmt::format("'{}'", target->GetName());
    }
    return fmt::format("#{}", _id);
}

float TweenNode::EasedProgress(int64_t step, double u) const {
    // The direction is applied before the ease, so a yoyo's way back retraces the same curve: step
    // 1 at u 0.25 evaluates the ease at 0.75.
    const double p = IsBackwardStep(step) ? 1.0 - u : u;
    return Evaluate(_ease, static_cast<float>(p));
}

void TweenNode::Notify(const std::function<void()>& callback, bool fire, const char* what) const {
    if (!fire || !callback) {
        return;
    }
    const std::function<void()> call = callback;  // the callback may replace itself through its handle
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("Tween {}: {} failed: {}", Describe(), what, e.what());
    } catch (...) {
        Log::Error("Tween {}: {} failed", Describe(), what);
    }
}

void TweenNode::MoveTo(double toSeconds, bool fire) {
    if (_state == State::Killed) {
        return;
    }
    if (toSeconds < _elapsed) {
        Rewind(toSeconds);
        return;
    }
    if (_state != State::Complete) {
        Forward(toSeconds, fire);
    }
}

void TweenNode::Complete() {
    if (IsFinished()) {
        return;
    }
    if (_loops < 0) {
        // Gives an endless node an end that GetFullDuration can return: with 4 loops done, _loops
        // becomes 5 and the fifth is the last.
        _loops = static_cast<int>(std::min<int64_t>(_completedSteps + 1, INT32_MAX));
    }
    if (_busy) {
        _completeRequested = true;  // the running MoveTo goes on to the end once the callback returns
        return;
    }
    Forward(std::max(_elapsed, GetFullDuration()), true);
}

void TweenNode::Forward(double goal, bool fire) {
    const BusyScope busy(_busy);
    _elapsed = goal;
    if (goal + TIME_EPSILON < _delay || !BeginOnce()) {
        return;
    }
    _state = State::Playing;
    for (;;) {
        if (_completeRequested) {
            _completeRequested = false;
            goal = std::max(goal, GetFullDuration());
            _elapsed = goal;
        }
        if (!fire || CanSkipSteps()) {
            SkipWholeSteps(goal);
        }
        if (goal + TIME_EPSILON >= StepStart(_completedSteps + 1)) {
            if (!EndStep(fire)) {
                return;
            }
            continue;
        }
        // A zero _duration never reaches this division: StepStart is then _delay for every step,
        // so the branch above ends the loops one after another.
        if (!Write(_completedSteps, (goal - StepStart(_completedSteps)) / _duration, fire)) {
            return;
        }
        Notify(_onUpdate, fire, "OnUpdate");
        if (IsDead() || !_completeRequested) {
            return;
        }
    }
}

bool TweenNode::BeginOnce() {
    if (_started) {
        return true;
    }
    if (IsTargetGone()) {
        _state = State::Killed;
        return false;
    }
    _started = true;
    if (_duration <= 0.0) {
        MakeFinite();  // an endless loop of no length would never let the frame end
    }
    Begin();
    return true;
}

bool TweenNode::EndStep(bool fire) {
    if (!Write(_completedSteps, 1.0, fire)) {
        return false;
    }
    // Counted before OnStepComplete runs, so a Complete called from it on an endless node ends the
    // loop that follows.
    ++_completedSteps;
    if (_loops >= 0 && _completedSteps >= _loops) {
        Finish(fire);
        return false;
    }
    Notify(_onStepComplete, fire, "OnStepComplete");
    return !IsDead();
}

void TweenNode::SkipWholeSteps(double goal) {
    if (_duration <= 0.0) {
        return;
    }
    // No one listens to the loops in between: only the last one crossed is shown.
    const double reached = std::floor(std::min((goal + TIME_EPSILON - _delay) / _duration, 1e15));
    int64_t steps = static_cast<int64_t>(std::max(0.0, reached));
    if (_loops >= 0) {
        steps = std::min<int64_t>(steps, _loops);
    }
    // Stops one short so that EndStep still shows the last crossed loop's end. With 1 s loops and
    // no delay, a goal of 3.5 gives 3 steps and sets the count to 2; EndStep then ends loop 2, and
    // loop 3 is shown at 0.5.
    if (steps - 1 > _completedSteps) {
        _completedSteps = steps - 1;
    }
}

void TweenNode::Rewind(double to) {
    _elapsed = to;
    _completeRequested = false;
    if (!_started) {
        return;
    }
    _state = to + TIME_EPSILON < _delay ? State::Waiting : State::Playing;
    if (to <= _delay || _duration <= 0.0) {
        _completedSteps = 0;
        Write(0, 0.0, false);
        return;
    }
    int64_t step = static_cast<int64_t>(std::floor(std::min((to - _delay) / _duration, 1e15)));
    if (_loops >= 0) {
        // A time at or past the end belongs to the last loop: with 3 loops of 1 s, 3.0 gives step
        // 2 at u 1, not a fourth loop.
        step = std::min<int64_t>(step, _loops - 1);
    }
    _completedSteps = step;
    Write(step, (to - StepStart(step)) / _duration, false);
}

bool TweenNode::Write(int64_t step, double u, bool fire) {
    if (IsTargetGone()) {
        _state = State::Killed;  // its object was destroyed: nothing more to show, nothing to tell
        return false;
    }
    Seek(step, std::clamp(u, 0.0, 1.0), fire);
    return !IsDead();
}

void TweenNode::Finish(bool fire) {
    // Set before the callbacks, so a Complete called from one of them returns at once. The last
    // loop's OnStepComplete runs here because EndStep returns before its own.
    _state = State::Complete;
    Notify(_onUpdate, fire, "OnUpdate");
    Notify(_onStepComplete, fire, "OnStepComplete");
    Notify(_onComplete, fire, "OnComplete");
}

}  // namespace engine::tween
