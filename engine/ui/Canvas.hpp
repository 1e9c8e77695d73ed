#pragma once

#include "engine/Behaviour.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Screen.hpp"

namespace engine {

// The root of an interface drawn over the world, in canvas units of the reference resolution (1242 x 2688,
// portrait) scaled to fit the screen. Builders stretch its rectangle over the whole reference. Canvases draw
// by sorting order, then in scene order; a nested canvas belongs to its parent's drawing unless it overrides
// the sorting.
class Canvas : public Behaviour {
public:
    static constexpr Vec2 REFERENCE_RESOLUTION{Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT};

    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;  // higher draws on top and takes the pointer first
    bool overrideSorting = false;
};

}  // namespace engine
