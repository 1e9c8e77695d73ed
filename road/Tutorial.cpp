#include "road/Tutorial.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

void Tutorial::LaunchTutorial(int32_t destIndex) {
    if (!hand || destIndex < 0 || static_cast<size_t>(destIndex) >= destinations.size() ||
        !destinations[static_cast<size_t>(destIndex)]) {
        engine::Log::Warning("Tutorial: no destination {} for the hand; it stays as it is", destIndex);
        return;
    }
    // the point is taken once: the hand does not follow a target that moves later
    const engine::Rect target = destinations[static_cast<size_t>(destIndex)]->GetCanvasRect();
    const engine::RectTransform* parent = hand->GetParentRect();
    const engine::Rect area = parent != nullptr ? parent->GetCanvasRect() : engine::Rect{};
    hand->anchorMin = {0.0f, 0.0f};
    hand->anchorMax = {0.0f, 0.0f};
    hand->anchoredPosition = {target.Center().x - area.x, target.Center().y - area.y};
    hand->GetGameObject().SetActive(true);
    _destination = destIndex;
}

void Tutorial::StopTutorial() {
    if (hand) {
        hand->GetGameObject().SetActive(false);
    }
}

void Tutorial::RefreshTutorial() {}

bool Tutorial::IsShown() const { return hand && hand->GetGameObject().IsActiveSelf(); }
