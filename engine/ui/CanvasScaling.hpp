#pragma once

#include "engine/Math.hpp"

namespace engine {
class RectTransform;
}

namespace engine::ui {

// How the reference canvas (1242 x 2688, portrait) sits on a screen: scaled to fit whole, centred, so a wider
// or taller screen shows bars beside or above it. Screen points in pixels, origin at the bottom left.
struct CanvasScaling {
    float scale = 1.0f;  // screen pixels per canvas unit
    Vec2 offset;         // screen position of the canvas origin

    static CanvasScaling Fit(float screenWidth, float screenHeight);
    static CanvasScaling ForScreen();  // engine::Screen's current size

    Vec2 CanvasToScreen(Vec2 canvasPoint) const { return offset + canvasPoint * scale; }
    Vec2 ScreenToCanvas(Vec2 screenPoint) const { return (screenPoint - offset) / scale; }
};

}  // namespace engine::ui

namespace engine {

// Conversions between the screen and interface rectangles, for code that places widgets over the world and
// for tests that tap a widget where a player would.
class RectTransformUtility {
public:
    static Vec2 GetScreenCenter(const RectTransform& rect);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint);
    // The point relative to the rectangle's pivot, in its own units (its parents' scale undone).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint, Vec2& localPoint);
};

}  // namespace engine
