#pragma once

#include "engine/Behaviour.hpp"

namespace engine {

// Fades and locks a whole branch of the interface: alpha multiplies down the tree, and a group that is not
// interactable or does not block raycasts turns that off for everything below it.
class CanvasGroup : public Behaviour {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float alpha = 1.0f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
