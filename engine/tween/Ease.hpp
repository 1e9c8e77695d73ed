#pragma once

namespace engine::tween {

// How a tween's progress maps onto its value, from 0 at the start to 1 at the end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCirc,
    OutBack,     // overshoots the end a little, then settles
    OutElastic,  // springs past the end and back a few times
    OutBounce,
};

// How a tween with several loops runs them: each from the start again, or back and forth.
enum class LoopType { Restart, Yoyo };

// A tween that is given no ease decelerates into its end value.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;

// The eased progress for a linear progress t. Exactly 0 at t = 0 and exactly 1 at t = 1, so every ease
// lands on the tween's exact end value; OutBack and OutElastic leave [0, 1] in between.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
