/*
 * Turns a pointer click into onClick, with Press checking the button's state first.
 */
#include "engine/ui/Button.hpp"

namespace engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

void Button::OnPointerClick(const PointerEventData& data) {
    (void)data;
    Press();
}

}  // namespace engine
