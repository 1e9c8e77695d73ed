#pragma once

namespace engine {

class RectTransform;

namespace ui {

// Where a vertical list stands in its view, as a fraction: 0 with the top of its first active child at the
// view's top, 1 with the bottom of its last one at the view's bottom (the list's end); 1 when it all fits.
float GetVerticalNormalizedPosition(const RectTransform& view, const RectTransform& content);
// Moves `content` so that the list stands at `position` (0 to 1) in `view`.
void SetVerticalNormalizedPosition(const RectTransform& view, RectTransform& content, float position);

}  // namespace ui
}  // namespace engine
