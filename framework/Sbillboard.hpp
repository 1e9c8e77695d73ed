#pragma once

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

// Turns its object to face the same way as a camera, late in each frame, so sprites in the world read flat.
class Sbillboard : public BrisqBehaviour {
public:
    void LookAtCam();

    engine::Ref<engine::Transform> customCam;  // none: the scene's main camera

protected:
    void Start() override;
    void LateUpdate() override { LookAtCam(); }

private:
    engine::Ref<engine::Transform> _targetCam;
};
