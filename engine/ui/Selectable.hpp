#pragma once

#include "engine/Ref.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerTarget.hpp"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// A control the player presses: it tints its target graphic while pressed or not interactable. Without a
// target graphic it tints the first graphic on its own object.
class Selectable : public PointerTarget {
public:
    enum class Transition { None, ColorTint };

    Selectable();
    ~Selectable() override;

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    // Its own flag, and every canvas group above it that does not let it be used.
    bool IsInteractable() const;
    bool IsPressed() const { return _pointerDown && _pointerInside; }  // held down with the pointer over it
    Color GetTransitionTint() const;

protected:
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override;  // a hidden control forgets a press in progress

private:
    bool _pointerDown = false;
    bool _pointerInside = false;
};

}  // namespace engine
