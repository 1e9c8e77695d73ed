#pragma once

class CameraBehaviour;

namespace engine {
class GameObject;
}

namespace scene {

// The camera rig under `root`: the main camera and its driver, the four virtual cameras, the hearts' target
// group and the pan anchor, wired into a new `CameraBehaviour`.
CameraBehaviour* BuildCameraRig(engine::GameObject& root);

}  // namespace scene
