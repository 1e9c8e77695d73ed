#pragma once

#include <concepts>
#include <cstddef>
#include <functional>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tween.hpp"

// The tween library: values moved over time, advanced in the engine's Tweens phase.
//
// A tween is a function of its elapsed time. It first advances in the frame after the one that made it (as a
// delayed call does), reads its start value when its delay is over, and writes its exact end value when it
// ends; a frame that jumps past several loops still ends each of them and runs every callback once, in
// order. Game-time tweens stand still while the time scale is 0; SetUpdate(true) runs one in real time.
// Tweens keep running on inactive objects, so callers kill them before they reuse an object; a tween whose
// target has been destroyed ends silently, with no callback. With no engine running, nothing is made and
// the handle returned is empty.
namespace engine::tween {

template <class T>
concept HasColorField = requires(T& t, const Color& c) {
    { t.color } -> std::convertible_to<Color>;
    t.color = c;
};
template <class T>
concept HasColorAccessors = requires(T& t, const Color& c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept HasFillField = requires(T& t, float f) {
    { t.fillAmount } -> std::convertible_to<float>;
    t.fillAmount = f;
};
template <class T>
concept HasFillAccessors = requires(T& t, float f) {
    { t.GetFillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

// What a colour tween or a fade needs of a widget: a colour to read and to write, as a public field `color`
// (the interface's graphics) or as GetColor and SetColor.
template <class T>
concept ColorTarget = std::derived_from<T, Object> &&(HasColorField<T> || HasColorAccessors<T>);

// What a fill tween needs of a widget: a fill amount (0..1), as a public field `fillAmount` (the
// interface's images) or as GetFillAmount and SetFillAmount.
template <class T>
concept FillTarget = std::derived_from<T, Object> &&(HasFillField<T> || HasFillAccessors<T>);

namespace detail {
Tween RefuseGoneTarget();  // logs, and returns an empty handle
template <ColorTarget T>
Color ReadColor(const Ref<T>& target) {
    const T* t = target.Get();
    if (t == nullptr) {
        return {};
    }
    if constexpr (HasColorField<T>) {
        return t->color;
    } else {
        return t->GetColor();
    }
}
template <ColorTarget T>
void WriteColor(const Ref<T>& target, const Color& c) {
    if (T* t = target.Get()) {
        if constexpr (HasColorField<T>) {
            t->color = c;
        } else {
            t->SetColor(c);
        }
    }
}
template <FillTarget T>
float ReadFill(const Ref<T>& target) {
    const T* t = target.Get();
    if (t == nullptr) {
        return 0.0f;
    }
    if constexpr (HasFillField<T>) {
        return t->fillAmount;
    } else {
        return t->GetFillAmount();
    }
}
template <FillTarget T>
void WriteFill(const Ref<T>& target, float f) {
    if (T* t = target.Get()) {
        if constexpr (HasFillField<T>) {
            t->fillAmount = f;
        } else {
            t->SetFillAmount(f);
        }
    }
}
}  // namespace detail

// Positions, in world space unless named local or anchored.
Tween MoveTo(const Ref<Transform>& target, Vec3 to, float durationSeconds);
Tween MoveXTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween MoveYTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween MoveZTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween LocalMoveTo(const Ref<Transform>& target, Vec3 to, float durationSeconds);
Tween LocalMoveXTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween LocalMoveYTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween LocalMoveZTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween AnchorMoveTo(const Ref<RectTransform>& target, Vec2 to, float durationSeconds);

// Local scale and rotation.
Tween ScaleTo(const Ref<Transform>& target, float to, float durationSeconds);  // every axis
Tween ScaleTo(const Ref<Transform>& target, Vec3 to, float durationSeconds);
Tween ScaleXTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween ScaleYTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween ScaleZTo(const Ref<Transform>& target, float to, float durationSeconds);
Tween LocalRotateTo(const Ref<Transform>& target, Vec3 eulerDegrees, float durationSeconds);  // the shorter way

// Jumps to an end point in `jumps` arcs of `height` along y (negative: downwards).
Tween JumpTo(const Ref<Transform>& target, Vec3 to, float height, int jumps, float durationSeconds);
Tween LocalJumpTo(const Ref<Transform>& target, Vec3 to, float height, int jumps, float durationSeconds);
Tween AnchorJumpTo(const Ref<RectTransform>& target, Vec2 to, float height, int jumps, float durationSeconds);

// Shakes and punches of the local position, ending where it started; linear unless eased otherwise.
// A shake jumps to `vibrato` random offsets a second, each turned from the last by half a turn plus up to
// `randomness` degrees, drawn from the engine's random generator; with `fadeOut` they shrink to nothing.
Tween ShakeLocalPosition(const Ref<Transform>& target, float durationSeconds, Vec3 strength, int vibrato = 10,
                         float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
// A punch goes out to `punch` and springs back through `vibrato` swings a second, each smaller than the last
// and `elasticity` (0..1) times as far past the start.
Tween PunchLocalPosition(const Ref<Transform>& target, Vec3 punch, float durationSeconds, int vibrato = 10,
                         float elasticity = 1.0f);

// Values with a setter. `target` (may be none) is what KillByTarget and IsTweening know the tween by, and
// once it is destroyed the tween ends.
Tween FloatTo(const Ref<Object>& target, std::function<float()> getter, std::function<void(float)> setter, float to,
              float durationSeconds);
Tween FloatFromTo(float from, float to, float durationSeconds, std::function<void(float)> setter);
Tween ColorTo(const Ref<Object>& target, std::function<Color()> getter, std::function<void(Color)> setter, Color to,
              float durationSeconds);
// Only the alpha moves; the colour is read again at each step, so a tint set meanwhile is kept.
Tween FadeTo(const Ref<Object>& target, std::function<Color()> getter, std::function<void(Color)> setter, float alpha,
             float durationSeconds);

template <ColorTarget T>
Tween ColorTo(const Ref<T>& target, Color to, float durationSeconds) {
    if (!target) {
        return detail::RefuseGoneTarget();
    }
    return ColorTo(
        target, [target] { return detail::ReadColor(target); }, [target](Color c) { detail::WriteColor(target, c); },
        to, durationSeconds);
}
template <ColorTarget T>
Tween FadeTo(const Ref<T>& target, float alpha, float durationSeconds) {
    if (!target) {
        return detail::RefuseGoneTarget();
    }
    return FadeTo(
        target, [target] { return detail::ReadColor(target); }, [target](Color c) { detail::WriteColor(target, c); },
        alpha, durationSeconds);
}
template <FillTarget T>
Tween FillAmountTo(const Ref<T>& target, float to, float durationSeconds) {
    if (!target) {
        return detail::RefuseGoneTarget();
    }
    return FloatTo(
        target, [target] { return detail::ReadFill(target); }, [target](float f) { detail::WriteFill(target, f); }, to,
        durationSeconds);
}
template <ColorTarget T>
Tween ColorTo(T* target, Color to, float durationSeconds) {
    return ColorTo(Ref<T>(target), to, durationSeconds);
}
template <ColorTarget T>
Tween FadeTo(T* target, float alpha, float durationSeconds) {
    return FadeTo(Ref<T>(target), alpha, durationSeconds);
}
template <FillTarget T>
Tween FillAmountTo(T* target, float to, float durationSeconds) {
    return FillAmountTo(Ref<T>(target), to, durationSeconds);
}

// A call after a delay, as a tween: a handle to kill, and SetUpdate for real time.
Tween DelayedCall(float delaySeconds, std::function<void()> call, bool realTime = false);

// Kills every tween on `target`, and every sequence holding one; with `complete` they first jump to their
// end, running their callbacks. Returns how many were running.
int KillByTarget(const Ref<Object>& target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Ref<Object>& target);
size_t CountActiveTweens();  // top-level tweens and sequences, playing or waiting out a delay

// One call a frame in the Tweens phase, after the tweens, with the frame's step in seconds, while `owner` lives:
// for an owner that moves many things of one shape through one loop instead of a tween each. Each thing keeps
// its own clock and starts moving in the frame after the one that began it, as a tween would.
void AddPass(const Ref<Object>& owner, std::function<void(double stepSeconds)> pass, bool realTime = false);

}  // namespace engine::tween
