/*
 * Compares the world values a Transform reports with values worked out afresh from the local ones
 * by walking up the parents. The fixture builds a chain of three objects with turns and uneven
 * scales, and the tests change it by local setters, world setters and reparenting, reading before
 * and after so that stale caches would show. A seeded random run at the end mixes changes and
 * reads on a tree with two branches.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using engine::Quat;
using engine::Transform;
using engine::Vec3;

// World values straight from the local ones, walking up the parents: what the cached matrices must match.
Vec3 WorldOf(const Transform& transform, Vec3 point) {
    // Each level scales first, then turns, then shifts, and the result becomes a point in the
    // parent's space. In the fixture the middle's origin is (0, 1, 0) under the root; the root's
    // turn about y leaves it alone and its shift of (1, 2, 3) takes it to (1, 3, 3).
    for (const Transform* t = &transform; t != nullptr; t = t->GetParent()) {
        point = t->GetLocalRotation().Rotate(point.Scaled(t->GetLocalScale())) + t->GetLocalPosition();
    }
    return point;
}

Quat RotationOf(const Transform& transform) {
    Quat rotation = transform.GetLocalRotation();
    for (const Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent()) {
        // Quaternion products do not commute: the parent goes on the left, so that the child's
        // turn is applied first and the parent's after it.
        rotation = t->GetLocalRotation() * rotation;
    }
    return rotation;
}

// The expected lossy scale is the plain product per axis, with turns between the levels left out.
// For the fixture's leaf, whose own scale is not set, that is the middle's (2, 0.5, 1).
Vec3 ScaleOf(const Transform& transform) {
    Vec3 scale = Vec3::One();
    for (const Transform* t = &transform; t != nullptr; t = t->GetParent()) {
        scale = scale.Scaled(t->GetLocalScale());
    }
    return scale;
}

// The tolerance is absolute and per axis, since the cached and the walked results round
// differently.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The members are public so that the captureless lambdas in the tests can reach them through a
// fixture reference. The three pointers are plain views of objects held by the engine's tree;
// nothing here frees them.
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
        // A plain function pointer cannot carry captures, which is why the fixture is passed in as
        // an argument.
        void (*apply)(TransformTest&);
    };
    const Case cases[] = {
        {"root moves", [](TransformTest& t) { t.Root().SetLocalPosition({-4, 0, 2}); }},
        {"root turns", [](TransformTest& t) { t.Root().SetRotation(Quat::Euler(0, -45, 0)); }},
        {"middle grows", [](TransformTest& t) { t.Middle().SetLocalScale({1, 3, 1}); }},
        {"leaf is placed in the world", [](TransformTest& t) { t.Leaf().SetPosition({5, 5, 5}); }},
        {"middle is placed and turned in the world",
         [](TransformTest& t) { t.Middle().SetPositionAndRotation({-2, 6, 1}, Quat::Euler(20, -70, 5)); }},
        {"middle moves under another root",
         [](TransformTest& t) {
             engine::GameObject* other = t.engine->AddRoot(engine::GameObject::Create("other"));
             other->GetTransform().SetLocalPosition({10, 0, 0});
             t.middle->SetParent(other, false);
         }},
    };
    // The changes pile up: each case starts from the tree the last one left, and the final one
    // leaves the middle under another root.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ExpectNear(Leaf().GetPosition(), WorldOf(Leaf(), {}));  // read first: the cache holds the old values
        c.apply(*this);
        ExpectNear(Leaf().GetPosition(), WorldOf(Leaf(), {}));
        ExpectNear(Leaf().TransformPoint({0, 1, 0}), WorldOf(Leaf(), {0, 1, 0}));
        // Both vectors have unit length, so a dot product of 1 means that they point the same way.
        EXPECT_NEAR(Vec3::Dot(Leaf().Forward(), RotationOf(Leaf()).Rotate(Vec3::Forward())), 1.0f, 1e-5f);
        ExpectNear(Leaf().GetLossyScale(), ScaleOf(Leaf()));
    }
}

TEST_F(TransformTest, WorldPlacementRoundTripsThroughTurnedAndScaledParents) {
    for (const Vec3 world : {Vec3{0, 0, 0}, Vec3{3, -2, 7}, Vec3{-1, 4, 0.5f}}) {
        Leaf().SetPosition(world);
        ExpectNear(Leaf().GetPosition(), world);
        // The leaf hangs directly under the middle, so the world point seen from the middle must
        // equal the leaf's local position.
        ExpectNear(Middle().InverseTransformPoint(world), Leaf().GetLocalPosition());
    }
    Middle().SetLocalScale({2, 0, 1});  // a flat axis maps back to 0
    // Undoing a scale of 0 by plain division would give an infinity or a NaN here; the comparison
    // is exact because the result must be 0 itself.
    EXPECT_EQ(Middle().InverseTransformPoint(Middle().GetPosition() + Vec3{0, 1, 0}).y, 0.0f);
}

TEST_F(TransformTest, PlacingAndTurningAtOnceGivesTheBitsOfTheTwoSetters) {
    // The twin gets the middle's parent and local values, and its leaf gets the leaf's position,
    // so the two branches start out equal and can be compared without a tolerance.
    engine::GameObject* twin = root->CreateChild("twin");
    twin->GetTransform().SetLocalPosition(Middle().GetLocalPosition());
    twin->GetTransform().SetLocalRotation(Middle().GetLocalRotation());
    twin->GetTransform().SetLocalScale(Middle().GetLocalScale());
    engine::GameObject* twinLeaf = twin->CreateChild("twinLeaf");
    twinLeaf->GetTransform().SetLocalPosition(Leaf().GetLocalPosition());
    const struct {
        Vec3 position;
        Quat rotation;
    } placements[] = {{{5, -1, 2}, Quat::Euler(10, 200, -30)}, {{-0.0f, 0, 1e-7f}, Quat{}},
                      {{3e5f, 2, -7}, Quat::Euler(-89, 1, 179)}};
    // The first pass has a turned parent to convert through; in the second both are roots, where
    // world and local values coincide.
    for (bool asRoot : {false, true}) {
        if (asRoot) {
            middle->SetParent(nullptr);
            twin->SetParent(nullptr);
        }
        for (const auto& p : placements) {
            EXPECT_EQ(Leaf().GetPosition(), twinLeaf->GetTransform().GetPosition());  // both caches fresh
            Middle().SetPosition(p.position);
            Middle().SetRotation(p.rotation);
            // One call must match the pair above it, including what it does to the child's cached
            // values, which the last two checks read.
            twin->GetTransform().SetPositionAndRotation(p.position, p.rotation);
            EXPECT_EQ(twin->GetTransform().GetLocalPosition(), Middle().GetLocalPosition());
            EXPECT_EQ(twin->GetTransform().GetLocalRotation(), Middle().GetLocalRotation());
            EXPECT_EQ(twinLeaf->GetTransform().GetPosition(), Leaf().GetPosition());
            EXPECT_EQ(twinLeaf->GetTransform().GetRotation(), Leaf().GetRotation());
        }
    }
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
    // Exact, because the local value should be left untouched, whereas the world position kept
    // above passes through a conversion and is compared with a tolerance.
    EXPECT_EQ(Leaf().GetLocalPosition(), local);
    ExpectNear(Leaf().GetPosition(), WorldOf(Leaf(), {}));
    leaf->SetParent(nullptr, false);  // a root: local is world
    ExpectNear(Leaf().GetPosition(), local);
}

// Changes and reads in every order on a tree two levels deep on both sides: each read must see every change
// made above it since, whichever caches the reads between them left fresh or stale.
TEST_F(TransformTest, EveryReadSeesEveryEarlierChangeWhateverWasReadBetween) {
    engine::GameObject* side = root->CreateChild("side");
    engine::GameObject* sideLeaf = side->CreateChild("sideLeaf");
    const std::vector<engine::GameObject*> nodes{root, middle, leaf, side, sideLeaf};
    // The fixed seed makes a failing step number point at the same sequence of engine output on
    // the next run.
    std::mt19937 random(7);
    auto pick = [&random](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
    auto value = [&random] { return std::uniform_real_distribution<float>(-2.0f, 2.0f)(random); };
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE(step);
        engine::GameObject* node = nodes[pick(nodes.size())];
        Transform& t = node->GetTransform();
        switch (pick(8)) {
            case 0: t.SetLocalPosition({value(), value(), value()}); break;
            case 1: t.SetLocalRotation(Quat::Euler(value() * 90, value() * 90, value() * 90)); break;
            // With value() between -2 and 2 each factor lies between 0.5 and 2.5, so no axis
            // becomes flat and the inverse in case 5 stays defined.
            case 2: t.SetLocalScale({1.5f + value() / 2, 1.5f + value() / 2, 1.5f + value() / 2}); break;
            case 3: t.SetPosition({value(), value(), value()}); break;
            case 4: {
                ExpectNear(t.GetPosition(), WorldOf(t, {}));
                // read after the place, while its own map may still be stale: the very value the map keeps
                const Vec3 scale = t.GetLossyScale();
                ExpectNear(scale, ScaleOf(t));
                t.TransformPoint({});
                // TransformPoint needs the full map, so this second scale read comes after it has
                // been brought up to date; the two must agree exactly.
                EXPECT_EQ(t.GetLossyScale(), scale);
                break;
            }
            case 5: {
                const Vec3 local{value(), value(), value()};
                ExpectNear(t.InverseTransformPoint(WorldOf(t, local)), local);
                break;
            }
            case 6: {  // a leaf moves to another parent
                // Leaves move only under root, middle or side, none of which can lie below a leaf,
                // so no cycle can arise.
                engine::GameObject* moved = pick(2) == 0 ? leaf : sideLeaf;
                moved->SetParent(std::vector{root, middle, side}[pick(3)], pick(2) == 0);
                break;
            }
            default:
                ExpectNear(t.TransformPoint({0, 1, 0}), WorldOf(t, {0, 1, 0}));
                EXPECT_NEAR(Vec3::Dot(t.Forward(), RotationOf(t).Rotate(Vec3::Forward())), 1.0f, 1e-4f);
                break;
        }
    }
}

}  // namespace
