#pragma once

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/camera/CameraState.hpp"

namespace engine::camera {

class Camera;
class VirtualCamera;

// Drives one camera from its virtual cameras: late in each frame it shows the enabled one of the highest
// priority (the first listed among equals) and blends into a newly chosen one over `blendSeconds` of game
// time. Disabled, it leaves the camera where it is.
class CameraBrain : public Behaviour {
public:
    // early in the late frame, after the update that moved what it films, so that late-frame work of others
    // (billboards, screen-anchored widgets) sees this frame's camera
    int GetExecutionOrder() const override { return -1000; }

    void UpdateNow(float deltaSeconds);  // one step of the late-frame work, at once
    void Cut();                          // the next change of camera shows at once, without a blend
    VirtualCamera* GetLiveCamera() const { return _live.Get(); }
    bool IsBlending() const { return _blending; }

    Ref<Camera> outputCamera;
    std::vector<Ref<VirtualCamera>> cameras;
    float blendSeconds = 1.0f;

protected:
    void LateUpdate() override;

private:
    VirtualCamera* ChooseCamera() const;

    Ref<VirtualCamera> _live;
    CameraState _blendFrom;
    float _blendElapsed = 0.0f;  // game seconds into the blend
    bool _blending = false;
    bool _cut = true;
};

}  // namespace engine::camera
