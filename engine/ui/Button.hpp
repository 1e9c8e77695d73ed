#pragma once

#include "engine/Action.hpp"
#include "engine/ui/Selectable.hpp"

namespace engine {

// A control that runs its click handlers when pressed and released over it while interactable.
class Button : public Selectable {
public:
    Action<> onClick;

    // As a tap on it: runs the handlers when active, enabled and interactable. For code that clicks for
    // the player; tests tap through the input instead.
    void Press();

protected:
    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine
