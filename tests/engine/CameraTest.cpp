/*
 * Runs the camera components frame by frame in a headless engine and reads what they did from the
 * transforms. Virtual cameras hold a wanted position and lens, the brain picks one by priority and
 * writes it, blended, to the main camera, and Eye reads that camera's position. Changes made by a
 * test therefore show only after the next Step. The tests of target groups use the same rig but
 * put their objects under a separate root, and the projection test needs no engine at all.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/camera/Camera.hpp"
#include "engine/camera/CameraBrain.hpp"
#include "engine/camera/CameraView.hpp"
#include "engine/camera/CameraNoise.hpp"
#include "engine/camera/TargetGroup.hpp"
#include "engine/camera/VirtualCamera.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using engine::Vec3;
using engine::camera::Camera;
using engine::camera::CameraBrain;
using engine::camera::VirtualCamera;

float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }

// A main camera driven by a brain over two virtual cameras standing still at `a` and `b`.
struct CameraRig : HeadlessEngineTest {
    // The two places differ in x alone, so x tells how far a blend has come: 4 is the middle. The
    // fields of view, 40 and 80 degrees, meet at 60 in the same way.
    static constexpr Vec3 A{0.0f, 5.0f, -10.0f};
    static constexpr Vec3 B{8.0f, 5.0f, -10.0f};

    // The base SetUp has to run first, as it provides the engine. The rig is wired up completely
    // before its root is handed over, because the local pointer is empty after the move; the tests
    // keep plain pointers into the tree.
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        auto root = engine::GameObject::Create("Rig");
        camera = root->CreateChild("Main")->AddComponent<Camera>();
        camera->isMainCamera = true;
        first = AddCamera(*root, "A", A, 40.0f);
        second = AddCamera(*root, "B", B, 80.0f);
        brain = camera->GetGameObject().AddComponent<CameraBrain>();
        brain->outputCamera = camera;
        brain->cameras = {first, second};
        // One second is 60 steps, which the frame counts in the tests rely on.
        brain->blendSeconds = 1.0f;
        engine->AddRoot(std::move(root));
        world = engine->AddRoot(engine::GameObject::Create("World"));
    }
    // Sets no target to follow or look at, so the camera stays where it is put.
    static VirtualCamera* AddCamera(engine::GameObject& root, const char* name, Vec3 at, float degrees) {
        auto* camera = root.CreateChild(name)->AddComponent<VirtualCamera>();
        camera->GetTransform().SetPosition(at);
        camera->lens.fieldOfView = degrees;
        return camera;
    }
    Vec3 Eye() const { return camera->GetTransform().GetPosition(); }

    // Borrowed pointers: the objects belong to the engine's tree, and nothing here frees them.
    Camera* camera = nullptr;
    VirtualCamera* first = nullptr;
    VirtualCamera* second = nullptr;
    CameraBrain* brain = nullptr;
    engine::GameObject* world = nullptr;  // what the cameras film, apart from the rig
};

}  // namespace

TEST_F(CameraRig, TheMainCameraConvertsBetweenWorldAndScreenBothWays) {
    ASSERT_EQ(Camera::Main(), camera);
    camera->GetTransform().SetPosition({0.0f, 7.0f, -12.0f});
    // From (0, 7, -12) this direction leads straight to the origin, which must therefore land in
    // the middle of the screen.
    camera->GetTransform().SetRotation(engine::Quat::LookRotation({0.0f, -7.0f, 12.0f}));
    const Vec3 middle = camera->WorldToScreenPoint({});
    EXPECT_NEAR(middle.x, engine::Screen::width() * 0.5f, 1e-3f);
    EXPECT_NEAR(middle.y, engine::Screen::height() * 0.5f, 1e-3f);
    for (const Vec3 world : {Vec3{0.0f, 0.0f, 0.0f}, Vec3{3.0f, 0.0f, 2.0f}, Vec3{-4.0f, 1.5f, 6.0f}}) {
        // The way back works only because the screen point's z keeps the depth; x and y alone name
        // a whole ray of world points.
        const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_LT(Distance(back, world), 1e-3f) << world.x << " " << world.y << " " << world.z;
    }
    // another main camera does not take over; disabling the main one leaves none
    auto* other = camera->GetGameObject().CreateChild("Other")->AddComponent<Camera>();
    other->isMainCamera = true;
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraView, ManyPointsProjectExactlyAsOneAtATime) {
    const engine::camera::CameraView view =
        engine::camera::CameraView::LookingAt({3.0f, 0.0f, 2.0f}, {0.5f, 7.0f, -12.0f}, 55.0f, 414.0f, 896.0f);
    // in front, far, off the picture, level with the eye and behind it; eleven, so the last few go one by one
    const std::vector<Vec3> points = {{0.0f, 0.0f, 0.0f},   {3.0f, 0.0f, 2.0f},   {-40.0f, 0.0f, 90.0f},
                                      {200.0f, 0.0f, 5.0f}, {3.5f, 7.0f, -10.0f}, {3.5f, 7.0f, -10.01f},
                                      {3.5f, 7.0f, -30.0f}, {0.1f, 0.01f, -0.3f}, {-1e4f, 0.0f, 1e4f},
                                      {7.25f, 2.5f, 1.75f}, {3.5f, 10.0f, -14.0f}};
    // The batch call takes one array for each axis instead of an array of points, so the
    // coordinates are split up first.
    std::array<std::vector<float>, 3> world;
    for (const Vec3& p : points) {
        world[0].push_back(p.x);
        world[1].push_back(p.y);
        world[2].push_back(p.z);
    }
    std::array<std::vector<float>, 3> screen;
    for (std::vector<float>& axis : screen) {
        // Sized before the call, so that the results have room and each index read below exists.
        axis.resize(points.size());
    }
    view.WorldToScreenPoints({world[0], world[1], world[2]}, {screen[0], screen[1], screen[2]});
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        const Vec3 one = view.WorldToScreenPoint(points[i]);
        // Exact equality on purpose: the batch path must give the same floats as the single one,
        // down to the last bit. A NaN would fail as well, since it never equals itself.
        EXPECT_EQ(screen[0][i], one.x);
        EXPECT_EQ(screen[1][i], one.y);
        EXPECT_EQ(screen[2][i], one.z);
    }
}

TEST_F(CameraRig, TheBrainShowsTheHighestPriorityAndBlendsIntoANewChoice) {
    // The second camera's priority is left alone, and the first one must win with 1.
    first->priority = 1;
    Step();
    EXPECT_EQ(brain->GetLiveCamera(), first);
    EXPECT_EQ(Eye(), A);
    EXPECT_FLOAT_EQ(camera->lens.fieldOfView, 40.0f);

    second->priority = 2;
    Step(30);  // half the blend: eased, so exactly half way at the middle
    EXPECT_EQ(brain->GetLiveCamera(), second);
    // The tolerance leaves room for a frame more or less around the middle.
    EXPECT_NEAR(Eye().x, 4.0f, 0.3f);
    EXPECT_NEAR(camera->lens.fieldOfView, 60.0f, 2.0f);
    // With the 30 steps before, this makes 61, one past the 60 of the blend, so the position must
    // be exactly B and not merely close.
    Step(31);
    EXPECT_EQ(Eye(), B);
    EXPECT_FALSE(brain->IsBlending());

    second->SetEnabled(false);  // a disabled camera is never shown, whatever its priority
    // Without the cut, the switch back to the first camera would blend for a second and a single
    // step could not reach A.
    brain->Cut();
    Step();
    EXPECT_EQ(Eye(), A);

    brain->SetEnabled(false);  // a paused brain leaves the camera where it is
    // The second camera again has the highest priority, so a running brain would have reached B
    // within these 90 steps.
    second->SetEnabled(true);
    Step(90);
    EXPECT_EQ(Eye(), A);
}

TEST_F(CameraRig, ABlendStandsStillWhileTheTimeScaleIsZero) {
    first->priority = 1;
    Step();
    second->priority = 2;
    Step(10);
    // Simply the place reached after 10 of the 60 steps; the test needs the blend to be under way,
    // not at its middle.
    const Vec3 halfway = Eye();
    engine::Time::SetTimeScale(0.0f);
    // Twice the length of the blend, so any progress that ignored the time scale would show.
    Step(120);
    EXPECT_EQ(Eye(), halfway);
    engine::Time::SetTimeScale(1.0f);
    // Enough for the 50 steps that were left when time stopped.
    Step(60);
    EXPECT_EQ(Eye(), B);
}

TEST_F(CameraRig, AVirtualCameraFollowsAtItsOffsetLooksAtItsTargetAndGlidesWithDamping) {
    engine::GameObject& target = *world->CreateChild("Target");
    target.GetTransform().SetPosition({1.0f, 0.0f, 2.0f});
    const Vec3 offset{0.0f, 7.0f, -12.0f};
    first->follow = &target.GetTransform();
    first->lookAt = &target.GetTransform();
    first->followOffset = offset;
    first->damping = 4.0f;
    first->priority = 1;
    Step();
    // The target's (1, 0, 2) plus the offset (0, 7, -12).
    EXPECT_LT(Distance(Eye(), Vec3{1.0f, 7.0f, -10.0f}), 1e-4f);  // the first update takes its place at once
    // Camera and target are one offset apart, so looking at the target means looking along the
    // reversed offset.
    EXPECT_LT(Distance(camera->GetTransform().Forward(), (offset * -1.0f).Normalized()), 1e-4f);

    target.GetTransform().SetPosition({5.0f, 0.0f, 2.0f});
    Step();
    // The target moved 4 units in x. One damped step has to cover some of that but less than 1
    // unit, which rules out both standing still and jumping.
    EXPECT_GT(Eye().x, 1.0f);
    EXPECT_LT(Eye().x, 2.0f);
    Step(240);
    EXPECT_NEAR(Eye().x, 5.0f, 1e-3f);
}

TEST_F(CameraRig, ATargetGroupStandsAtTheWeightedMiddleOfItsLiveTargets) {
    engine::GameObject& root = *world;
    auto* group = root.CreateChild("Group")->AddComponent<engine::camera::TargetGroup>();
    engine::GameObject* head = root.CreateChild("Head");
    engine::GameObject* tail = root.CreateChild("Tail");
    head->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    tail->GetTransform().SetPosition({12.0f, 0.0f, 6.0f});
    // The weights 5 and 1 give (5 * 0 + 1 * 12) / 6 = 2 in x and 6 / 6 = 1 in z.
    group->targets = {{&head->GetTransform(), 5.0f, 0.0f}, {&tail->GetTransform(), 1.0f, 0.0f}};
    Step();
    EXPECT_LT(Distance(group->GetTransform().GetPosition(), {2.0f, 0.0f, 1.0f}), 1e-5f);

    // The weights now add up to zero, so there is no average to take and the last place must hold.
    group->targets = {{&head->GetTransform(), 0.0f, 0.0f}};  // nothing weighs: it stays
    Step();
    EXPECT_LT(Distance(group->GetTransform().GetPosition(), {2.0f, 0.0f, 1.0f}), 1e-5f);
}

// The group keeps its targets' addresses between frames: each edit below must show in the next frame's place.
TEST_F(CameraRig, ATargetGroupFollowsItsTargetsEditedInPlace) {
    struct Case {
        const char* name;
        std::function<void(engine::camera::TargetGroup&, engine::GameObject& a, engine::GameObject& b)> edit;
        Vec3 expected;
    };
    // Both targets start with weight 1 at x = 0 and x = 6, so the group stands at 3 before each
    // edit. Adding the first target once more with weight 2 gives (0 + 6 + 0) / 4 = 1.5, while an
    // emptied list leaves the group at 3.
    const std::vector<Case> cases = {
        {"one target swapped for another", [](auto& g, auto&, auto& b) { g.targets[0].target = &b.GetTransform(); },
         {6.0f, 0.0f, 0.0f}},
        {"one target destroyed", [this](auto&, auto& a, auto&) { engine->DestroyImmediate(&a); }, {6.0f, 0.0f, 0.0f}},
        {"one target destroyed and its slot taken",
         [this](auto&, auto& a, auto&) {
             // The newcomer is created right after the destruction so that it can take over the
             // freed place. A group that mistook it for the old target would go to (-30 + 6) / 2 =
             // -12 instead of 6.
             engine->DestroyImmediate(&a);
             world->CreateChild("Newcomer")->GetTransform().SetPosition({-30.0f, 0.0f, 0.0f});
         },
         {6.0f, 0.0f, 0.0f}},
        {"a target added", [](auto& g, auto& a, auto&) { g.targets.push_back({&a.GetTransform(), 2.0f, 0.0f}); },
         {1.5f, 0.0f, 0.0f}},
        {"the list emptied", [](auto& g, auto&, auto&) { g.targets.clear(); }, {3.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* scene = world->CreateChild("Case");
        auto* group = scene->CreateChild("Group")->AddComponent<engine::camera::TargetGroup>();
        engine::GameObject* a = scene->CreateChild("A");  // beside the group: it moves, they do not
        engine::GameObject* b = scene->CreateChild("B");
        a->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        b->GetTransform().SetPosition({6.0f, 0.0f, 0.0f});
        group->targets = {{&a->GetTransform(), 1.0f, 0.0f}, {&b->GetTransform(), 1.0f, 0.0f}};
        // This step lets the group take in the original targets; only then does the edit test
        // whether it notices a change.
        Step();
        ASSERT_LT(Distance(group->GetTransform().GetPosition(), {3.0f, 0.0f, 0.0f}), 1e-5f);
        c.edit(*group, *a, *b);
        Step();
        EXPECT_LT(Distance(group->GetTransform().GetPosition(), c.expected), 1e-5f);
        engine->DestroyImmediate(scene);
    }
}

TEST_F(CameraRig, NoiseShakesTheShownPositionWithinItsAmplitudeAndStopsAtZero) {
    auto* noise = first->GetGameObject().AddComponent<engine::camera::CameraNoise>();
    first->noise = noise;
    first->priority = 1;
    noise->amplitudeGain = 2.0f;
    noise->frequencyGain = 5.0f;
    float largest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Step();
        largest = std::max(largest, Distance(Eye(), A));
    }
    // Each axis may move by gain times unit, and three axes at full swing are the square root of 3
    // times as far away.
    const float bound = 2.0f * engine::camera::CameraNoise::UNITS_PER_AMPLITUDE * std::sqrt(3.0f);
    // The lower limit proves that there is a shake at all; the largest of 60 frames is taken
    // because a single one may fall near zero.
    EXPECT_GT(largest, 0.05f * bound);
    EXPECT_LE(largest, bound);
    noise->amplitudeGain = 0.0f;
    Step();
    // Exactly A again, so the shake was never added into the camera's resting place.
    EXPECT_EQ(Eye(), A);
}
