/*
 * Runs the game headless and checks two components that follow the main camera: a billboard that
 * copies its direction and a screen element held over a world position. Each test lets the game
 * start for two frames, adds its objects and steps again so that the components can update. Then
 * it moves the camera or the target and expects the follower to have caught up after a single
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "framework/Sbillboard.hpp"
#include "framework/WorldToUI.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/Map.hpp"
#include "scene/System.hpp"
#include "tests/support/GameHarness.hpp"

namespace {
float Distance(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length(); }
}  // namespace

TEST(CameraFacing, ABillboardWithoutItsOwnCameraTurnsWithTheMainCamera) {
    GameHarness game;
    game.StepFrames(2);
    engine::GameObject& sprite = *game.GetSystem().GetGameObject().CreateChild("Sprite");
    sprite.AddComponent<Sbillboard>();
    game.StepFrames(1);
    const engine::camera::Camera* main = engine::camera::Camera::Main();
    ASSERT_NE(main, nullptr);
    EXPECT_LT(Distance(sprite.GetTransform().Forward(), main->GetTransform().Forward()), 1e-4f);

    // the next map looks down more steeply: the sprite turns with the camera in the same frame
    CameraBehaviour& rig = *BrisqBehaviour::cam();
    const engine::Vec3 before = main->GetTransform().Forward();
    rig.Reset({0.0f, 9.0f, -4.0f});
    game.StepFrames(1);
    // The camera must really have turned; otherwise the comparison below would hold even for a
    // sprite that stood still.
    ASSERT_GT(Distance(main->GetTransform().Forward(), before), 0.1f);
    EXPECT_LT(Distance(sprite.GetTransform().Forward(), main->GetTransform().Forward()), 1e-4f);
}

TEST(CameraFacing, WorldToUIFindsTheMainCameraAndHoldsItsElementOverTheTarget) {
    GameHarness game;
    game.StepFrames(2);
    engine::GameObject& root = game.GetSystem().GetGameObject();
    engine::GameObject* canvas = root.CreateChild("Overlay", true);
    canvas->GetRectTransform()->Stretch();
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* label = canvas->CreateChild("Label", true);
    engine::GameObject* target = root.CreateChild("Target");
    const engine::Vec3 centre = game.GetSystem().map->mapCenter->GetPosition();
    target->GetTransform().SetPosition(centre);
    // The camera field is left unset, since finding the main camera is part of what is tested. The
    // element, canvas and target are wired by hand.
    auto* follower = label->AddComponent<WorldToUI>();
    follower->uiElement = label->GetRectTransform();
    follower->canvasRect = canvas->GetRectTransform();
    follower->target = &target->GetTransform();
    game.StepFrames(1);
    EXPECT_EQ(follower->mainCamera.Get(), engine::camera::Camera::Main());
    // the map's centre is framed in the middle of the screen, the canvas's pivot
    EXPECT_NEAR(label->GetRectTransform()->anchoredPosition.x, 0.0f, 2.0f);
    EXPECT_NEAR(label->GetRectTransform()->anchoredPosition.y, 0.0f, 2.0f);

    target->GetTransform().SetPosition(centre + engine::Vec3{1.0f, 0.0f, 0.0f});
    game.StepFrames(1);
    // One world unit along x must move the label to the right by clearly more than the tolerance
    // of 2 used above.
    EXPECT_GT(label->GetRectTransform()->anchoredPosition.x, 20.0f);
}
