/*
 * Reads and sets how far a vertical list has scrolled, working from the canvas rectangles of its
 * active rows instead of the content's own size. Both public functions start from the same
 * measurement, so a position that is set is based on the list's present place. Nothing is kept
 * between calls.
 */
#include "engine/ui/ScrollPosition.hpp"

#include <algorithm>
#include <limits>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"

namespace engine::ui {
namespace {

struct Span {
    float top = 0.0f;
    float bottom = 0.0f;
    float scrollable = 0.0f;  // how far the list can move in the view
    float travelled = 0.0f;   // how far it has moved up from its start
};

// Inactive children and those without a rectangle are left out, so hidden rows add no scrolling.
Span Measure(const RectTransform& view, const RectTransform& content) {
    const Rect viewRect = view.GetCanvasRect();
    float top = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    for (const auto& child : content.GetGameObject().GetChildren()) {
        const RectTransform* rect = child->GetRectTransform();
        if (rect == nullptr || !child->IsActiveSelf()) {
            continue;
        }
        const Rect r = rect->GetCanvasRect();
        top = std::max(top, r.y + r.height);
        bottom = std::min(bottom, r.y);
    }
    // The starting extremes are still crossed only if no row was counted.
    if (top < bottom) {
        const Rect r = content.GetCanvasRect();  // no rows: the content itself
        top = r.y + r.height;
        bottom = r.y;
    }
    const float viewTop = viewRect.y + viewRect.height;
    // A list whose top is at or below the view's top has travelled 0.
    return {top, bottom, (top - bottom) - viewRect.height, viewTop - top < 0.0f ? top - viewTop : 0.0f};
}

}  // namespace

float GetVerticalNormalizedPosition(const RectTransform& view, const RectTransform& content) {
    const Span span = Measure(view, content);
    if (span.scrollable <= 0.0f) {
        return 1.0f;
    }
    return std::clamp(span.travelled / span.scrollable, 0.0f, 1.0f);
}

void SetVerticalNormalizedPosition(const RectTransform& view, RectTransform& content, float position) {
    const Span span = Measure(view, content);
    const float target = std::clamp(position, 0.0f, 1.0f) * std::max(span.scrollable, 0.0f);
    const RectTransform* parent = content.GetParentRect();
    const float scale = parent != nullptr ? parent->GetLossyScale().y : 1.0f;  // anchored units are the parent's
    // Only the difference is added: rows 600 tall in a view of 200 can scroll 400, so position 0.5
    // means 200; with 50 travelled and a parent scale of 2, y grows by 75.
    content.anchoredPosition.y += (target - span.travelled) / (scale != 0.0f ? scale : 1.0f);
}

}  // namespace engine::ui
