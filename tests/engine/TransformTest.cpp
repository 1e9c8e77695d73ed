#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

// World values straight from the local ones, walking up the parents: what the cached matrices must match.
Vec3 WorldOf(const Transform& transform, Vec3 point) {
    for (const Transform* t = &transform; t != nullptr; t = t->GetParent()) {
        point = t->GetLocalRotation().Rotate(point.Scaled(t->GetLocalScale())) + t->GetLocalPosition();
    }
    return point;
}

Quat RotationOf(const Transform& transform) {
    Quat rotation = transform.GetLocalRotation();
    for (const Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent()) {
        rotation = t->GetLocalRotation() * rotation;
    }
    return rotation;
}

Vec3 ScaleOf(const Transform& transform) {
    Vec3 scale = Vec3::One();
    for (const Transform* t = &transform; t != nullptr; t = t->GetParent()) {
        scale = scale.Scaled(t->GetLocalScale());
    }
    return scale;
}

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct TransformTest : HeadlessEngineTest {
    void SetUp() override {
        HeadlessEngineTest::SetUp();
        root = engine->AddRoot(engine::GameObject::Create("root"));
        middle = root->CreateChild("middle");
        leaf = middle->CreateChild("leaf");
        Root().SetLocalPosition({1, 2, 3});
        Root().SetLocalRotation(Quat::Euler(0, 90, 0));
        Middle().SetLocalPosition({0, 1, 0});
        Middle().SetLocalRotation(Quat::Euler(30, 0, 10));
        Middle().SetLocalScale({2, 0.5f, 1});
        Leaf().SetLocalPosition({1, 0, -1});
    }
    Transform& Root() const { return root->GetTransform(); }
    Transform& Middle() const { return middle->GetTransform(); }
    Transform& Leaf() const { return leaf->GetTransform(); }

    engine::GameObject* root = nullptr;
    engine::GameObject* middle = nullptr;
    engine::GameObject* leaf = nullptr;
};

TEST_F(TransformTest, WorldValuesFollowEveryChangeAboveAfterTheyWereRead) {
    struct Case {
        const char* change;
        void (*apply)(TransformTest&);
    };
    const Case cases[] = {
        {"root moves", [](TransformTest& t) { t.Root().SetLocalPosition({-4, 0, 2}); }},
        {"root turns", [](TransformTest& t) { t.Root().SetRotation(Quat::Euler(0, -45, 0)); }},
        {"middle grows", [](TransformTest& t) { t.Middle().SetLocalScale({1, 3, 1}); }},
        {"leaf is placed in the world", [](TransformTest& t) { t.Leaf().SetPosition({5, 5, 5}); }},
        {"middle moves under another root",
         [](TransformTest& t) {
             engine::GameObject* other = t.engine->AddRoot(engine::GameObject::Create("other"));
             other->GetTransform().SetLocalPosition({10, 0, 0});
             t.middle->SetParent(other, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ExpectNear(Leaf().GetPosition(), WorldOf(Leaf(), {}));  // read first: the cache holds the old values
        c.apply(*this);
        ExpectNear(Leaf().GetPosition(), WorldOf(Leaf(), {}));
        ExpectNear(Leaf().TransformPoint({0, 1, 0}), WorldOf(Leaf(), {0, 1, 0}));
        EXPECT_NEAR(Vec3::Dot(Leaf().Forward(), RotationOf(Leaf()).Rotate(Vec3::Forward())), 1.0f, 1e-5f);
        ExpectNear(Leaf().GetLossyScale(), ScaleOf(Leaf()));
    }
}

TEST_F(TransformTest, WorldPlacementRoundTripsThroughTurnedAndScaledParents) {
    for (const Vec3 world : {Vec3{0, 0, 0}, Vec3{3, -2, 7}, Vec3{-1, 4, 0.5f}}) {
        Leaf().SetPosition(world);
        ExpectNear(Leaf().GetPosition(), world);
        ExpectNear(Middle().InverseTransformPoint(world), Leaf().GetLocalPosition());
    }
    Middle().SetLocalScale({2, 0, 1});  // a flat axis maps back to 0
    EXPECT_EQ(Middle().InverseTransformPoint(Middle().GetPosition() + Vec3{0, 1, 0}).y, 0.0f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    engine::GameObject* other = engine->AddRoot(engine::GameObject::Create("other"));
    other->GetTransform().SetLocalPosition({0, -3, 0});
    other->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    const Vec3 world = Leaf().GetPosition();
    leaf->SetParent(other);  // the world position stays
    ExpectNear(Leaf().GetPosition(), world);
    const Vec3 local = Leaf().GetLocalPosition();
    leaf->SetParent(middle, false);  // the local position stays
    EXPECT_EQ(Leaf().GetLocalPosition(), local);
    ExpectNear(Leaf().GetPosition(), WorldOf(Leaf(), {}));
    leaf->SetParent(nullptr, false);  // a root: local is world
    ExpectNear(Leaf().GetPosition(), local);
}

}  // namespace
