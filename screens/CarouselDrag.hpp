#pragma once

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/PointerTarget.hpp"

class MenuBuildings;

// The drag of the buildings carousel: a finger (or the mouse) pressed on it moves the content sideways with
// it, and the menu hears when the drag starts and ends so that its snap waits meanwhile.
class CarouselDrag : public engine::PointerTarget {
public:
    engine::Ref<engine::RectTransform> content;
    engine::Ref<MenuBuildings> menu;

protected:
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void Update() override;
    void OnDisable() override;

private:
    void EndDrag();

    bool _dragging = false;
    float _startContentX = 0.0f;  // canvas units
    float _startPointerX = 0.0f;  // screen pixels
};
