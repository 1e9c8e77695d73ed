/*
 * Builds the ready-made tweens and hands them to the current engine's TweenManager. The functions
 * for transforms go through StartOn, StartJump or StartPath, which refuse a gone target and wrap
 * the property in accessors that look the object up again on each call. Those helpers, like the
 * functions that take the caller's own accessors, end in Start, which sets the target and adds the
 * node. With no engine running nothing is made: creators log a warning and return an empty Tween,
 * while kills and queries answer zero or false.
 */
#include "engine/tween/Tweens.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.hpp"
#include "engine/Math.hpp"
#include "engine/Random.hpp"
#include "engine/tween/IntervalTween.hpp"
#include "engine/tween/JumpTween.hpp"
#include "engine/tween/LerpTween.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/WaypointTween.hpp"

namespace engine::tween {
namespace {

constexpr float DEGREES_TO_RADIANS = PI / 180.0f;

// Takes over the node: when there is no manager, it is destroyed on return and the caller gets an
// empty handle. The target is set before Add because the manager files nodes by their target key.
Tween Start(std::unique_ptr<TweenNode> node, const Ref<Object>& target) {
    TweenManager* manager = TweenManager::Find();
    if (manager == nullptr) {
        Log::Warning("Tween: no engine is running, the tween is not made");
        return {};
    }
    node->SetTarget(target);
    return Tween(manager->Add(std::move(node)));
}

// A tween of one property of a transform, read and written through accessors on the live object only.
template <class T, class V, class Get, class Set>
Tween StartOn(const Ref<T>& target, V to, float durationSeconds, Get get, Set set) {
    // Checked before Start looks for an engine, so a refused tween logs one warning, not two. The
    // lambdas below hold the Ref rather than a raw pointer, since the object may be destroyed
    // between frames; the getter then yields a default value and the setter does nothing.
    if (!target) {
        return detail::RefuseGoneTarget();
    }
    auto node = std::make_unique<LerpTween<V>>(
        [target, get] {
            const T* t = target.Get();
            return t != nullptr ? get(*t) : V{};
        },
        [target, set](V v) {
            if (T* t = target.Get()) {
                set(*t, v);
            }
        },
        to, durationSeconds);
    return Start(std::move(node), target);
}

// Returns a reference into the caller's vector so that one helper serves both reading and writing;
// the vector must outlive its use. Any axis other than 0 or 1 means z.
float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// The setter reads the whole position again on each write and replaces one component, so an x
// tween and a y tween can run on the same transform without undoing each other. The getter's
// lambda returns a float by value, so nothing refers to its local copy afterwards.
Tween MoveAxis(const Ref<Transform>& target, int axis, float to, float durationSeconds) {
    return StartOn(
        target, to, durationSeconds,
        [axis](const Transform& t) {
            Vec3 p = t.GetPosition();
            return Axis(p, axis);
        },
        [axis](Transform& t, float v) {
            Vec3 p = t.GetPosition();
            Axis(p, axis) = v;
            t.SetPosition(p);
        });
}

// Works as MoveAxis does, but through the local position, so the goal is a coordinate in the
// parent's space.
Tween LocalMoveAxis(const Ref<Transform>& target, int axis, float to, float durationSeconds) {
    return StartOn(
        target, to, durationSeconds,
        [axis](const Transform& t) {
            Vec3 p = t.GetLocalPosition();
            return Axis(p, axis);
        },
        [axis](Transform& t, float v) {
            Vec3 p = t.GetLocalPosition();
            Axis(p, axis) = v;
            t.SetLocalPosition(p);
        });
}

// Rereads the scale on each write, which keeps changes made to the other two axes while the tween
// runs.
Tween ScaleAxis(const Ref<Transform>& target, int axis, float to, float durationSeconds) {
    return StartOn(
        target, to, durationSeconds,
        [axis](const Transform& t) {
            Vec3 s = t.GetLocalScale();
            return Axis(s, axis);
        },
        [axis](Transform& t, float v) {
            Vec3 s = t.GetLocalScale();
            Axis(s, axis) = v;
            t.SetLocalScale(s);
        });
}

// The counterpart of StartOn for jumps, with the same check and the same lookup on each access.
// Its accessors always deal in Vec3, so a property of another shape has to be converted by the
// caller, as AnchorJumpTo does.
template <class T, class Get, class Set>
Tween StartJump(const Ref<T>& target, Vec3 to, float height, int jumps, float durationSeconds, Get get, Set set) {
    if (!target) {
        return detail::RefuseGoneTarget();
    }
    auto node = std::make_unique<JumpTween>(
        [target, get] {
            const T* t = target.Get();
            return t != nullptr ? get(*t) : Vec3{};
        },
        [target, set](Vec3 v) {
            if (T* t = target.Get()) {
                set(*t, v);
            }
        },
        to, height, jumps, durationSeconds);
    return Start(std::move(node), target);
}

Tween StartPath(const Ref<Transform>& target, std::vector<Vec3> offsets, bool snapping, float durationSeconds) {
    if (!target) {
        return detail::RefuseGoneTarget();
    }
    auto node = std::make_unique<WaypointTween>([target] { return target ? target->GetLocalPosition() : Vec3{}; },
                                                [target](Vec3 v) {
                                                    if (target) {
                                                        target->SetLocalPosition(v);
                                                    }
                                                },
                                                std::move(offsets), snapping, durationSeconds);
    // Replaces the DEFAULT_EASE each node starts with; the shake and punch offsets already carry
    // their own fading.
    node->SetEase(Ease::Linear);
    return Start(std::move(node), target);
}

int LegCount(int vibrato, float durationSeconds) {
    return std::max(2, static_cast<int>(static_cast<float>(std::max(0, vibrato)) * std::max(0.0f, durationSeconds)));
}

}  // namespace

// Logs and returns an empty handle instead of throwing, so a call on a destroyed object does not
// interrupt the caller.
Tween detail::RefuseGoneTarget() {
    Log::Warning("Tween: the target is gone, the tween is not made");
    return {};
}

Tween MoveTo(const Ref<Transform>& target, Vec3 to, float durationSeconds) {
    return StartOn(
        target, to, durationSeconds, [](const Transform& t) { return t.GetPosition(); },
        [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

Tween MoveXTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return MoveAxis(target, 0, to, durationSeconds);
}

Tween MoveYTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return MoveAxis(target, 1, to, durationSeconds);
}

Tween MoveZTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return MoveAxis(target, 2, to, durationSeconds);
}

Tween LocalMoveTo(const Ref<Transform>& target, Vec3 to, float durationSeconds) {
    return StartOn(
        target, to, durationSeconds, [](const Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

Tween LocalMoveXTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return LocalMoveAxis(target, 0, to, durationSeconds);
}

Tween LocalMoveYTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return LocalMoveAxis(target, 1, to, durationSeconds);
}

Tween LocalMoveZTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return LocalMoveAxis(target, 2, to, durationSeconds);
}

Tween AnchorMoveTo(const Ref<RectTransform>& target, Vec2 to, float durationSeconds) {
    return StartOn(
        target, to, durationSeconds, [](const RectTransform& t) { return t.anchoredPosition; },
        [](RectTransform& t, Vec2 v) { t.anchoredPosition = v; });
}

Tween ScaleTo(const Ref<Transform>& target, float to, float durationSeconds) {
    // Picks the Vec3 overload, so all three axes share one tween and one start moment.
    return ScaleTo(target, Vec3{to, to, to}, durationSeconds);
}

Tween ScaleTo(const Ref<Transform>& target, Vec3 to, float durationSeconds) {
    return StartOn(
        target, to, durationSeconds, [](const Transform& t) { return t.GetLocalScale(); },
        [](Transform& t, Vec3 v) { t.SetLocalScale(v); });
}

Tween ScaleXTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return ScaleAxis(target, 0, to, durationSeconds);
}

Tween ScaleYTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return ScaleAxis(target, 1, to, durationSeconds);
}

Tween ScaleZTo(const Ref<Transform>& target, float to, float durationSeconds) {
    return ScaleAxis(target, 2, to, durationSeconds);
}

Tween LocalRotateTo(const Ref<Transform>& target, Vec3 eulerDegrees, float durationSeconds) {
    // The angles become a quaternion once, here, so the goal is an orientation and not an amount
    // of turning: 370 degrees about an axis names the same orientation as 10.
    return StartOn(
        target, Quat::Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z), durationSeconds,
        [](const Transform& t) { return t.GetLocalRotation(); }, [](Transform& t, Quat q) { t.SetLocalRotation(q); });
}

Tween JumpTo(const Ref<Transform>& target, Vec3 to, float height, int jumps, float durationSeconds) {
    return StartJump(
        target, to, height, jumps, durationSeconds, [](const Transform& t) { return t.GetPosition(); },
        [](Transform& t, Vec3 v) { t.SetPosition(v); });
}

Tween LocalJumpTo(const Ref<Transform>& target, Vec3 to, float height, int jumps, float durationSeconds) {
    return StartJump(
        target, to, height, jumps, durationSeconds, [](const Transform& t) { return t.GetLocalPosition(); },
        [](Transform& t, Vec3 v) { t.SetLocalPosition(v); });
}

Tween AnchorJumpTo(const Ref<RectTransform>& target, Vec2 to, float height, int jumps, float durationSeconds) {
    // The 2D anchor travels through the Vec3 jump with z held at 0; the setter drops z again, so
    // the jump shows in x and y alone.
    return StartJump(
        target, Vec3{to.x, to.y, 0.0f}, height, jumps, durationSeconds,
        [](const RectTransform& t) {
            return Vec3{t.anchoredPosition.x, t.anchoredPosition.y, 0.0f};
        },
        [](RectTransform& t, Vec3 v) {
            t.anchoredPosition = {v.x, v.y};
        });
}

// Draws the whole path when the tween is made, not while it plays. The list starts and ends with a
// zero offset and has legs + 1 points: 5 legs give 4 random offsets between the two zeros.
// Strength scales each axis on its own, with x and y taken from one angle and z from a separate
// draw.
Tween ShakeLocalPosition(const Ref<Transform>& target, float durationSeconds, Vec3 strength, int vibrato,
                         float randomness, bool snapping, bool fadeOut) {
    const int legs = LegCount(vibrato, durationSeconds);
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    std::vector<Vec3> offsets{Vec3{}};
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 1; i < legs; ++i) {
        // The first swing has full size and later ones shrink evenly: with 5 legs the sizes are 1,
        // 0.8, 0.6 and 0.4, and the closing zero offset ends the motion.
        const float size = fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(legs) : 1.0f;
        const float depth = Random::Range(-1.0f, 1.0f);
        const float radians = angle * DEGREES_TO_RADIANS;
        offsets.push_back(Vec3{std::cos(radians) * strength.x, std::sin(radians) * strength.y, depth * strength.z} *
                          size);
        // A spread of 0 flips to the exact opposite side each time, 90 lands anywhere from 90 to
        // 270 degrees further on, and 180 allows every direction.
        angle += 180.0f + Random::Range(-spread, spread);  // back across the rest point, as a shake goes
    }
    offsets.push_back(Vec3{});
    return StartPath(target, std::move(offsets), snapping, durationSeconds);
}

// Goes out by the full punch, then swings to alternating sides with shrinking size, and ends at a
// zero offset. The list has legs + 1 points, as in the shake.
Tween PunchLocalPosition(const Ref<Transform>& target, Vec3 punch, float durationSeconds, int vibrato,
                         float elasticity) {
    const int legs = LegCount(vibrato, durationSeconds);
    const float spring = std::clamp(elasticity, 0.0f, 1.0f);
    std::vector<Vec3> offsets{Vec3{}, punch};
    for (int i = 1; i < legs - 1; ++i) {
        // With 5 legs and elasticity 1 the offsets after the punch are -0.75, 0.5 and -0.25 of it.
        // Elasticity 0 makes them all zero, so there is no swing past the rest point. With 2 legs
        // the loop does not run, and legs - 1 is never zero here.
        const float size = spring * (1.0f - static_cast<float>(i) / static_cast<float>(legs - 1));
        offsets.push_back(punch * (i % 2 == 1 ? -size : size));
    }
    offsets.push_back(Vec3{});
    return StartPath(target, std::move(offsets), false, durationSeconds);
}

// The accessors are the caller's own and run without a lookup of the target; the node's own target
// check is what stops them once the target is destroyed. With a null target there is no such
// check, so whatever they capture must outlive the tween.
Tween FloatTo(const Ref<Object>& target, std::function<float()> getter, std::function<void(float)> setter, float to,
              float durationSeconds) {
    return Start(std::make_unique<LerpTween<float>>(std::move(getter), std::move(setter), to, durationSeconds), target);
}

Tween FloatFromTo(float from, float to, float durationSeconds, std::function<void(float)> setter) {
    // The start value is given, so no getter is needed. Without a target, no object's destruction
    // ends this tween.
    return Start(std::make_unique<LerpTween<float>>(from, to, durationSeconds, std::move(setter)), nullptr);
}

Tween ColorTo(const Ref<Object>& target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
              float durationSeconds) {
    return Start(std::make_unique<LerpTween<Color>>(std::move(getter), std::move(setter), to, durationSeconds), target);
}

Tween FadeTo(const Ref<Object>& target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
             float durationSeconds) {
    auto readAlpha = [getter] { return getter().a; };
    // Fetches the current colour on every write and changes only its alpha, so red, green and blue
    // set by other code during the fade survive. The getter is therefore called throughout the
    // tween, and both lambdas keep their own copy of it.
    auto writeAlpha = [getter, setter = std::move(setter)](float a) {
        Color c = getter();
        c.a = a;
        setter(c);
    };
    return Start(std::make_unique<LerpTween<float>>(readAlpha, writeAlpha, alpha, durationSeconds), target);
}

Tween DelayedCall(float delaySeconds, std::function<void()> call, bool realTime) {
    // The wait is the node's duration, not its delay, and the call is its OnComplete. Completing
    // the node early therefore runs the call at once, while killing it drops the call. An
    // exception from the call is caught and logged by Notify.
    auto node = std::make_unique<IntervalTween>(delaySeconds);
    node->SetOnComplete(std::move(call));
    node->SetRealTime(realTime);
    return Start(std::move(node), nullptr);
}

int KillByTarget(const Ref<Object>& target, bool complete) {
    TweenManager* manager = TweenManager::Find();
    // With no engine there is nothing to kill, so 0 is the true answer and no warning is logged.
    return manager != nullptr ? manager->KillByTarget(target.Get(), complete) : 0;
}

int KillAll(bool complete) {
    TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->KillAll(complete) : 0;
}

bool IsTweening(const Ref<Object>& target) {
    const TweenManager* manager = TweenManager::Find();
    return manager != nullptr && manager->IsTweening(target.Get());
}

void AddPass(const Ref<Object>& owner, std::function<void(double stepSeconds)> pass, bool realTime) {
    TweenManager* manager = TweenManager::Find();
    // Warns, unlike the kills and queries, because the caller's pass is dropped and will not run;
    // there is no return value to show it.
    if (manager == nullptr) {
        Log::Warning("Tween: no engine is running, the pass is not added");
        return;
    }
    manager->AddPass(owner, std::move(pass), realTime);
}

size_t CountActiveTweens() {
    const TweenManager* manager = TweenManager::Find();
    return manager != nullptr ? manager->CountActive() : 0;
}

}  // namespace engine::tween
