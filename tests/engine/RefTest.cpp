#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"

namespace {

class NeverDefined;  // holding, copying, comparing and testing a handle needs no definition

static_assert(sizeof(engine::Ref<NeverDefined>) == 8);
static_assert(std::is_trivially_copyable_v<engine::Ref<NeverDefined>>);

TEST(Ref, EmptyHandlesOfAnUndefinedClassReadAsNone) {
    const engine::Ref<NeverDefined> empty;
    const engine::Ref<NeverDefined> copy = empty;
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_TRUE(copy == empty);
    EXPECT_EQ(copy.Get(), nullptr);
}

TEST(Ref, AHandleToADestroyedObjectStaysEmptyWhenItsSlotIsReused) {
    auto first = engine::GameObject::Create("first");  // detached objects have handles too, with no engine
    const engine::Ref<engine::GameObject> stale = first.get();
    const engine::Ref<engine::GameObject> copy = stale;
    EXPECT_TRUE(stale);
    EXPECT_EQ(stale, copy);
    EXPECT_EQ(stale.Get(), first.get());
    first.reset();

    auto second = engine::GameObject::Create("second");  // takes the slot the first one left
    const engine::Ref<engine::GameObject> fresh = second.get();
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale, nullptr);
    EXPECT_EQ(stale, copy);  // two handles to destroyed objects both read as none
    EXPECT_NE(stale, fresh);
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(fresh->GetName(), "second");
}

// A kept address is handed back only while the slot still holds the object it was made from.
TEST(DirectRef, ReadsAsItsObjectOnlyWhileThatObjectLives) {
    auto object = engine::GameObject::Create("kept");
    engine::GameObject* raw = object.get();
    const engine::DirectRef<engine::GameObject> kept = raw;
    const engine::DirectRef<engine::Transform> transform = &raw->GetTransform();
    const engine::DirectRef<engine::GameObject> empty;
    EXPECT_EQ(kept.Get(), raw);
    EXPECT_EQ(&kept->GetTransform(), &raw->GetTransform());
    EXPECT_EQ(transform.Get(), &raw->GetTransform());
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Get(), nullptr);

    const uint32_t slot = raw->GetSlot();
    object.reset();
    auto reuser = engine::GameObject::Create("reuser");
    ASSERT_EQ(reuser->GetSlot(), slot);  // the same slot, one generation on
    EXPECT_FALSE(kept);
    EXPECT_FALSE(transform);
    EXPECT_EQ(kept.Get(), nullptr);
    EXPECT_EQ(transform.Get(), nullptr);
    const engine::DirectRef<engine::GameObject> fresh = reuser.get();
    EXPECT_EQ(fresh.Get(), reuser.get());
}

#ifndef NDEBUG
TEST(RefDeathTest, DereferencingADeadHandleAsserts) {
    engine::Ref<engine::GameObject> stale;
    {
        auto object = engine::GameObject::Create("gone");
        stale = object.get();
    }
    EXPECT_DEATH((void)stale->GetName(), "tested before it is dereferenced");
    EXPECT_DEATH((void)(*stale).GetName(), "tested before it is dereferenced");
}
#endif

}  // namespace
