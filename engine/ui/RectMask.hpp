#pragma once

#include "engine/Behaviour.hpp"

namespace engine {

// Clips everything drawn below it to its own rectangle, and lets the pointer reach only what shows: a
// carousel's neighbouring cards stop at the edge of their panel.
class RectMask : public Behaviour {
public:
    RectMask();
    ~RectMask() override;
};

}  // namespace engine
