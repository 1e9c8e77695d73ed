/*
 * Places the content by the pointer's total distance from the press, so rounding does not build up
 * between frames. Release, a button found up in Update, and disabling can each end the drag;
 * EndDrag ignores the later ones, so the menu is not told twice.
 */
#include "screens/CarouselDrag.hpp"

#include "engine/input/Input.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "screens/MenuBuildings.hpp"

void CarouselDrag::OnPointerDown(const engine::PointerEventData& data) {
    if (!content) {
        return;
    }
    _dragging = true;
    _startContentX = content->anchoredPosition.x;
    _startPointerX = data.position.x;
    if (menu) {
        menu->StartDragging();
    }
}

void CarouselDrag::OnPointerUp(const engine::PointerEventData& data) {
    (void)data;
    EndDrag();
}

void CarouselDrag::Update() {
    if (!_dragging || !content) {
        return;
    }
    if (!engine::Input::GetMouseButton(0)) {
        EndDrag();  // released where this target did not hear it
        return;
    }
    // Converts pixels to canvas units: at scale 0.5, moving 100 pixels shifts the content by 200.
    const float scale = engine::ui::CanvasScaling::ForScreen().scale;
    if (scale > 0.0f) {
        content->anchoredPosition.x = _startContentX + (engine::Input::GetMousePosition().x - _startPointerX) / scale;
    }
}

void CarouselDrag::OnDisable() { EndDrag(); }

void CarouselDrag::EndDrag() {
    if (!_dragging) {
        return;
    }
    _dragging = false;
    if (menu) {
        menu->EndtDragging();
    }
}
