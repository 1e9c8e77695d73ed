/*
 * Compares RisingAmount, which moves and fades a popup by itself, with real tweens doing the same
 * motion. Two identical popups run side by side in one engine and must match exactly after every
 * frame, including the frame in which they disappear. A second test checks that an amount gives up
 * its popup when something else has taken, hidden or destroyed it. A manual clock sets the length
 * of each frame.
 */
#include "road/RisingAmount.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"

namespace {

namespace tw = engine::tween;

// Plain pointers that own nothing; the parent object keeps the popup alive.
struct Popup {
    engine::GameObject* object = nullptr;
    engine::Text* text = nullptr;
};

Popup MakePopup(engine::GameObject& parent, const char* name) {
    engine::GameObject* object = parent.CreateChild(name);
    object->GetTransform().SetLocalPosition({0.0f, RisingAmount::START_Y, 0.0f});
    auto* text = object->AddComponent<engine::Text>();
    // Starts fully transparent and in a colour that isn't white, so the comparison would also
    // notice a fade that changes more than the alpha.
    text->color = {0.3f, 0.6f, 0.9f, 0.0f};
    return {object, text};
}

// The motion as tweens write it: a rise, and a fade on a timeline that sends the popup back at its end.
void StartTweens(const Popup& popup) {
    tw::LocalMoveYTo(&popup.object->GetTransform(), RisingAmount::RISE_HEIGHT, RisingAmount::RISE_SECONDS)
        .SetEase(tw::Ease::OutCirc);
    tw::Sequence fade;
    fade.Append(tw::FadeTo(popup.text, 1.0f, RisingAmount::FADE_IN_SECONDS).SetEase(tw::Ease::Linear))
        .AppendInterval(RisingAmount::HOLD_SECONDS)
        .Append(tw::FadeTo(popup.text, 0.0f, RisingAmount::FADE_OUT_SECONDS).SetEase(tw::Ease::Linear))
        .SetTarget(popup.text)
        .OnComplete([object = engine::Ref<engine::GameObject>(popup.object)] { object->SetActive(false); });
}

TEST(RisingAmount, ShowsWhatItsTweensWouldWriteFrameByFrameAndLeavesWithThem) {
    struct Case {
        const char* name;
        std::vector<double> steps;  // frame lengths, repeated until both have left
    };
    // Long and uneven frames matter most: one step can cross from the fade in through the hold
    // into the fade out, and the time left over must count towards the next phase, just as the
    // tweens do it.
    const std::vector<Case> cases = {
        {"60 fps", {1.0 / 60.0}},
        {"30 fps", {1.0 / 30.0}},
        {"uneven", {0.01, 0.2, 0.003, 0.07, 0.5}},
        {"one frame past the fade in and the hold", {0.05, 0.85, 0.1}},
        {"a third of a second", {1.0 / 3.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clock = std::make_unique<engine::ManualClock>();
        // The reference is taken before the engine takes ownership. The clock itself stays where
        // it is on the heap, so the test can go on advancing it.
        engine::ManualClock& time = *clock;
        engine::Engine engine(std::move(clock));
        engine::GameObject* canvas = engine.AddRoot(engine::GameObject::Create("canvas"));
        const Popup tweened = MakePopup(*canvas, "tweened");
        const Popup moved = MakePopup(*canvas, "moved");
        StartTweens(tweened);
        // Created in the same frame as the tweens and given that frame's number, so that both
        // motions start counting time from the same point.
        std::vector<RisingAmount> amounts{RisingAmount(*moved.object, *moved.text, engine::Time::frameCount())};
        // Runs the amounts on the step that the tween system hands out. An amount whose Advance
        // returns false is finished and is removed at once.
        tw::AddPass(canvas, [&](double step) {
            std::erase_if(amounts, [&](RisingAmount& a) { return !a.Advance(step, engine::Time::frameCount(), canvas); });
        });
        int frames = 0;
        // Follows the tweened popup until it leaves. The limit of 400 frames, about 6.7 seconds at
        // 60 fps, keeps a motion that never ends from hanging the test.
        for (size_t i = 0; tweened.object->IsActiveSelf() && frames < 400; ++i, ++frames) {
            time.Advance(c.steps[i % c.steps.size()]);
            engine.Step();
            ASSERT_EQ(moved.object->GetTransform().GetLocalPosition(), tweened.object->GetTransform().GetLocalPosition())
                << "frame " << frames;
            ASSERT_EQ(moved.text->color, tweened.text->color) << "frame " << frames;
            ASSERT_EQ(moved.object->IsActiveSelf(), tweened.object->IsActiveSelf()) << "frame " << frames;
        }
        EXPECT_FALSE(moved.object->IsActiveSelf());
        EXPECT_TRUE(amounts.empty());
        // Guards against a comparison that passes because the loop hardly ran.
        EXPECT_GT(frames, 2);
    }
}

TEST(RisingAmount, StopsWhenItsPopupIsTakenOrGone) {
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& time = *clock;
    engine::Engine engine(std::move(clock));
    engine::GameObject* canvas = engine.AddRoot(engine::GameObject::Create("canvas"));
    engine::GameObject* other = engine.AddRoot(engine::GameObject::Create("other spot"));
    const Popup taken = MakePopup(*canvas, "taken");
    const Popup parked = MakePopup(*canvas, "parked");
    const Popup gone = MakePopup(*canvas, "gone");
    RisingAmount takenAmount(*taken.object, *taken.text, 0);
    RisingAmount parkedAmount(*parked.object, *parked.text, 0);
    RisingAmount goneAmount(*gone.object, *gone.text, 0);
    time.Advance(0.1);
    engine.Step();
    // This popup stays active and alive, so only its new parent shows that another spot is using
    // it. That is why Advance is given the canvas it expects.
    taken.object->SetParent(other);
    parked.object->SetActive(false);
    // The amount still refers to this object after it is destroyed, so it has to notice that
    // before touching the transform or the text.
    engine.DestroyImmediate(gone.object);
    // A step of 0.1 seconds would normally move and fade the popup. The unchanged alpha and height
    // below show that Advance stops before writing anything.
    EXPECT_FALSE(takenAmount.Advance(0.1, 2, canvas));
    EXPECT_FALSE(parkedAmount.Advance(0.1, 2, canvas));
    EXPECT_FALSE(goneAmount.Advance(0.1, 2, canvas));
    EXPECT_EQ(taken.text->color.a, 0.0f);  // left as it was
    EXPECT_EQ(taken.object->GetTransform().GetLocalPosition().y, RisingAmount::START_Y);
}

}  // namespace
