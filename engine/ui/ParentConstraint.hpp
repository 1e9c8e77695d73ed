#pragma once

#include <array>

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace engine {

class RectTransform;

// Carries its interface object so that its pivot sits on the weighted mean of a point of each source's
// rectangle, after every frame's updates. Weights need not add up to 1; with no weight at all, or no source,
// the object stays where it is. An axis left free keeps the object's own placement.
class ParentConstraint : public Behaviour {
public:
    struct Source {
        Ref<RectTransform> transform;
        float weight = 0.0f;
    };

    std::array<Source, 2> sources;
    Vec2 sourcePoint{0.5f, 0.5f};  // on a source's rectangle, 0..1 from its bottom left
    bool constrainX = true;
    bool constrainY = true;

    void Apply();  // now, as the frame would

protected:
    void LateUpdate() override;
};

}  // namespace engine
