/*
 * Sends pooled icons from one canvas point in two chained tweens: a short burst in a random
 * direction, then a jump to the end point, after which the icon is switched off. Both points are
 * turned into anchored positions for each icon before its tweens start, because the conversion
 * depends on the icon's own anchors and parent. The callbacks keep their own copies of what they
 * need, since they run long after the loop has ended.
 */
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Random.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Screen.hpp"
#include "engine/tween/Tweens.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/Utilities.hpp"

namespace {

// Interface positions are canvas points: the centre of a rectangle, or a world object's position.
engine::Vec2 CanvasPoint(const engine::Transform& transform) {
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform)) {
        return rect->GetCanvasRect().Center();
    }
    const engine::Vec3 p = transform.GetPosition();
    return {p.x, p.y};
}

// The anchored position that puts `rect`'s pivot on a canvas point, inside its parent's rectangle.
engine::Vec2 AnchoredFor(const engine::RectTransform& rect, engine::Vec2 canvasPoint) {
    // Without a parent rectangle the reference screen takes its place.
    engine::Rect parent{0.0f, 0.0f, engine::Screen::REFERENCE_WIDTH, engine::Screen::REFERENCE_HEIGHT};
    if (const engine::RectTransform* p = rect.GetParentRect()) {
        parent = p->GetCanvasRect();
    }
    // The anchored position counts from the midpoint of the two anchors. With a parent at x 0 of
    // width 1000 and anchors 0 and 1, that midpoint is 500, so canvas x 700 becomes 200.
    const engine::Vec2 anchor{parent.x + parent.width * (rect.anchorMin.x + rect.anchorMax.x) * 0.5f,
                              parent.y + parent.height * (rect.anchorMin.y + rect.anchorMax.y) * 0.5f};
    return canvasPoint - anchor;
}

}  // namespace

void Utilities::IconsEffect(int quantity, const std::string& iconName, engine::Transform* iconsParent,
                            engine::Transform* initialSpot, engine::Vec2 endPosition, float delay) {
    AssetsManager* assets = assetsManager();
    if (assets == nullptr || initialSpot == nullptr) {
        return;
    }
    const engine::Vec2 start = CanvasPoint(*initialSpot);
    for (int i = 0; i < quantity; ++i) {
        engine::GameObject* icon = assets->GetPoolElement("UI", iconName, iconsParent, false);
        engine::RectTransform* rect = icon != nullptr ? icon->GetRectTransform() : nullptr;
        if (rect == nullptr) {
            continue;
        }
        const engine::Vec2 from = AnchoredFor(*rect, start);
        const engine::Vec2 to = AnchoredFor(*rect, endPosition);
        // Placed before it is activated, so a reused icon does not show up where its last flight
        // ended.
        rect->anchoredPosition = from;
        icon->SetActive(true);
        engine::Vec2 direction{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f)};
        const float length = direction.Length();
        // A draw this close to zero has no usable direction and would divide by almost nothing;
        // such an icon stays at its start for the burst. Otherwise the length becomes 1, so the
        // burst below covers 150 units.
        direction = length < 0.00001f ? engine::Vec2{} : direction / length;
        const float burstSeconds = 0.5f + engine::Random::Range(0.0f, 0.25f);
        // Drawn per icon and possibly negative, so the paths differ; the varying burst time
        // likewise spreads out the arrivals.
        const int height = engine::Random::Range(-100, 100);
        engine::Ref<engine::RectTransform> target(rect);
        engine::tween::AnchorMoveTo(target, from + direction * 150.0f, burstSeconds)
            .SetDelay(delay)
            .SetEase(engine::tween::Ease::OutCirc)
            .OnComplete([target, to, height] {
                // The icon may be gone by the time the burst ends, so the reference is tested
                // again before the second tween.
                if (!target) {
                    return;
                }
                engine::tween::AnchorJumpTo(target, to, static_cast<float>(height), 1, 1.0f)
                    .SetDelay(0.15f)
                    .SetEase(engine::tween::Ease::OutQuad)
                    .OnComplete([target] {
                        if (target) {
                            target->GetGameObject().SetActive(false);  // back to its pool
                        }
                    });
            });
    }
}
