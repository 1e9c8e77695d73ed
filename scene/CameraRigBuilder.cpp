#include "scene/CameraRigBuilder.hpp"

#include "engine/GameObject.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/CameraNoise.hpp"
#include "engine/camera/TargetGroup.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "road/CameraBehaviour.hpp"

namespace scene {
namespace {

constexpr float BLEND_SECONDS = 1.0f;
// a pale sky above the ground's far edge, which the wider views reach
constexpr engine::Color SKY = engine::Color::FromRgb(0xFBEFF5);

engine::camera::VirtualCamera* AddVirtualCamera(engine::GameObject& rig, const char* name, float damping) {
    auto* camera = rig.CreateChild(name)->AddComponent<engine::camera::VirtualCamera>();
    camera->damping = damping;
    camera->lens.fieldOfView = CameraBehaviour::DEFAULT_FIELD_OF_VIEW;
    return camera;
}

}  // namespace

CameraBehaviour* BuildCameraRig(engine::GameObject& root) {
    engine::GameObject* rig = root.CreateChild("Camera");
    auto* behaviour = rig->AddComponent<CameraBehaviour>();
    // the map offsets were framed at 50 degrees: narrower cuts the road's sides on a portrait screen, and the
    // hand zoom reaches below that so zooming in always narrows
    behaviour->minFov = CameraBehaviour::DEFAULT_FIELD_OF_VIEW;
    behaviour->minZoom = 40.0f;

    engine::GameObject* eye = rig->CreateChild("Main Camera");
    auto* camera = eye->AddComponent<engine::camera::Camera>();
    camera->isMainCamera = true;
    camera->lens.fieldOfView = CameraBehaviour::DEFAULT_FIELD_OF_VIEW;
    camera->backgroundColor = SKY;
    behaviour->mainCam = camera;

    // the hearts move smoothly but their weighted middle jumps when one is added: the follow view glides
    behaviour->followCam = AddVirtualCamera(*rig, "FollowCam", CameraBehaviour::FOLLOW_SHARPNESS);
    behaviour->followCam->noise = behaviour->followCam->GetGameObject().AddComponent<engine::camera::CameraNoise>();
    behaviour->wideViewCamera = AddVirtualCamera(*rig, "WideViewCamera", 0.0f);
    behaviour->detailsCamera = AddVirtualCamera(*rig, "DetailsCamera", 0.0f);
    behaviour->panCam = AddVirtualCamera(*rig, "PanCam", 0.0f);
    behaviour->targetGroup = rig->CreateChild("TargetGroup")->AddComponent<engine::camera::TargetGroup>();
    behaviour->panAnchor = &rig->CreateChild("PanAnchor")->GetTransform();
    behaviour->panView = &rig->CreateChild("PanView")->GetTransform();

    auto* brain = eye->AddComponent<engine::camera::CameraBrain>();
    brain->outputCamera = camera;
    brain->blendSeconds = BLEND_SECONDS;
    brain->cameras = {behaviour->followCam, behaviour->wideViewCamera, behaviour->detailsCamera, behaviour->panCam};
    behaviour->brain = brain;
    return behaviour;
}

}  // namespace scene
