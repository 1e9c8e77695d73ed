/*
 * Lays out the children of a group in a row or a column. Enabling a group joins it to the engine's
 * layout pass, which calls Rebuild when HasChangedSinceBuilt says so; ForceRebuildLayoutImmediate
 * walks a branch and rebuilds without asking. A build fits the group's own length first if wanted,
 * then works out the child sizes, then places them from the top or the left. It ends by capturing
 * the resulting state, and later checks compare against that, so Capture must cover whatever
 * PlaceChildren reads or writes.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/LayoutPass.hpp"

namespace engine {
namespace {

// 0 at the left, 1 at the right.
float HorizontalFraction(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// 0 at the top, 1 at the bottom.
float VerticalFraction(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// Puts `child` at a rectangle given relative to its parent's pivot; anchoring it at the parent's top left
// keeps it there when the parent later changes size, as a laid-out child should.
void Place(RectTransform& child, const Rect& parentArea, const Rect& placed) {
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = {placed.width, placed.height};
    // This is the pivot's offset from the parent's top left corner: in an area from (-100, -50)
    // sized 200 by 100, an 80 by 30 child at (-100, 20) with a centred pivot gets (40, -15).
    child.anchoredPosition = {placed.x + child.pivot.x * placed.width - parentArea.x,
                              placed.y + child.pivot.y * placed.height - (parentArea.y + parentArea.height)};
}

void RebuildBranch(GameObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    for (const auto& component : object.GetComponents()) {
        if (auto* group = dynamic_cast<LayoutGroup*>(component.get()); group != nullptr && group->IsEnabled()) {
            // The group is built before the walk goes down, since it may resize children that are
            // groups themselves.
            group->Rebuild();
        }
    }
    for (const auto& child : object.GetChildren()) {
        RebuildBranch(*child);
    }
}

}  // namespace

void LayoutGroup::Rebuild() {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect == nullptr) {
        return;
    }
    PlaceChildren();
    // Captured after placing, so the group's own writes do not count as a change next time.
    Capture(_lastBuilt);
    _built = true;
}

void LayoutGroup::PlaceChildren() {
    std::vector<RectTransform*> children;
    for (const auto& child : GetGameObject().GetChildren()) {
        // The test is the child's own active flag, so a group under an inactive parent can still
        // be built.
        if (RectTransform* r = child->GetRectTransform(); r != nullptr && child->IsActiveSelf()) {
            children.push_back(r);
        }
    }
    const bool vertical = _axis == Axis::Vertical;
    const float gaps = children.empty() ? 0.0f : spacing * static_cast<float>(children.size() - 1);
    // This must precede reading the area below, so that the children are placed in the new length.
    // It also runs without children, leaving just the padding.
    if (sizeToChildren) {
        float length = gaps;
        for (const RectTransform* child : children) {
            const Rect own = child->GetLocalRect();
            length += vertical ? own.height : own.width;
        }
        FitLength(length);
    }
    if (children.empty()) {
        return;
    }
    const Rect area = GetGameObject().GetRectTransform()->GetLocalRect();
    const Rect inner{area.x + padding.left, area.y + padding.bottom, area.width - padding.left - padding.right,
                     area.height - padding.top - padding.bottom};
    // Three children with spacing 5 in 100 units share 90, so 30 each; gaps wider than the space
    // give 0, not a negative size.
    const float share =
        std::max(0.0f, ((vertical ? inner.height : inner.width) - gaps) / static_cast<float>(children.size()));

    // a group sized to its children leaves them their own length along its axis
    const bool controlWidth = childControlWidth && !(sizeToChildren && !vertical);
    const bool controlHeight = childControlHeight && !(sizeToChildren && vertical);
    std::vector<Vec2> sizes;
    float total = gaps;
    for (const RectTransform* child : children) {
        const Rect own = child->GetLocalRect();
        const float width = controlWidth ? (vertical ? inner.width : share) : own.width;
        const float height = controlHeight ? (vertical ? share : inner.height) : own.height;
        sizes.push_back({width, height});
        total += vertical ? height : width;
    }

    const float alignX = HorizontalFraction(childAlignment);
    const float alignDown = VerticalFraction(childAlignment);
    // The cursor starts at the column's top, as y grows upwards. With an inner height of 100 from
    // y 0, two children of 25 and a spacing of 10, middle alignment starts at 100 - 40 * 0.5 = 80,
    // and the children take 55 to 80 and 20 to 45.
    float cursor = vertical ? inner.y + inner.height - (inner.height - total) * alignDown
                            : inner.x + (inner.width - total) * alignX;
    for (size_t i = 0; i < children.size(); ++i) {
        const Vec2 size = sizes[i];
        if (vertical) {
            // A rectangle is given by its lower edge, so the child's height comes off before
            // placing; in a row the width is added after.
            cursor -= size.y;
            Place(*children[i], area, {inner.x + (inner.width - size.x) * alignX, cursor, size.x, size.y});
            cursor -= spacing;
        } else {
            Place(*children[i], area, {cursor, inner.y + (inner.height - size.y) * (1.0f - alignDown), size.x, size.y});
            cursor += size.x + spacing;
        }
    }
}

void LayoutGroup::FitLength(float childrenLength) {
    RectTransform& rect = *GetGameObject().GetRectTransform();
    const bool vertical = _axis == Axis::Vertical;
    const float wanted = childrenLength + (vertical ? padding.top + padding.bottom : padding.left + padding.right);
    const Rect now = rect.GetLocalRect();
    // The difference is added to sizeDelta, so the result does not depend on what sizeDelta held:
    // 100 units now and 130 wanted adds 30.
    const float delta = wanted - (vertical ? now.height : now.width);
    (vertical ? rect.sizeDelta.y : rect.sizeDelta.x) += delta;
}

bool LayoutGroup::HasChangedSinceBuilt() const {
    if (!_built) {
        return true;
    }
    Capture(_scratch);
    return !(_scratch == _lastBuilt);
}

void LayoutGroup::Capture(State& out) const {
    const RectTransform* rect = GetGameObject().GetRectTransform();
    out.area = rect != nullptr ? rect->GetLocalRect() : Rect{};
    out.padding = padding;
    out.spacing = spacing;
    out.childAlignment = childAlignment;
    out.childControlWidth = childControlWidth;
    out.childControlHeight = childControlHeight;
    out.sizeToChildren = sizeToChildren;
    out.children.clear();
    for (const auto& child : GetGameObject().GetChildren()) {
        if (const RectTransform* r = child->GetRectTransform(); r != nullptr && child->IsActiveSelf()) {
            // Children are stored in sibling order with their serial, so a reorder, a swap or a
            // newly hidden child shows as a difference.
            out.children.push_back({child->GetSerial(), r->pivot, r->anchorMin, r->anchorMax, r->sizeDelta,
                                    r->anchoredPosition});
        }
    }
}

void LayoutGroup::OnEnable() {
    _built = false;  // what changed while it was off is unknown
    Engine::Current().GetLayout().Join(*this);
}

void LayoutGroup::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->GetLayout().Leave(*this);
    }
}

void ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildBranch(root.GetGameObject());
}

}  // namespace engine
