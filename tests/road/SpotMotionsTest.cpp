/*
 * Holds the hand-written motions of a spot against the same motions built from tweens, and checks
 * how they end. A comparison puts two alike objects under one parent, drives one by tweens and the
 * other by a motion advanced in a pass, and moves a manual clock on by chosen frame lengths. After
 * each frame both must show the same values, which are compared without a tolerance. Further tests
 * cover popups taken away in mid-motion and the parent lookup a spot's pass relies on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "road/RisingAmount.hpp"
#include "road/SpotMotions.hpp"

namespace {

namespace tw = engine::tween;

// An object with its widget, neither of them owned: both pointers are valid only as long as the
// parent's tree lives.
template <class Widget>
struct Shown {
    engine::GameObject* object = nullptr;
    Widget* widget = nullptr;
};

template <class Widget>
Shown<Widget> MakeShown(engine::GameObject& parent, const char* name, engine::Color color) {
    engine::GameObject* object = parent.CreateChild(name);
    auto* widget = object->AddComponent<Widget>();
    widget->color = color;
    return {object, widget};
}

Shown<engine::Text> MakeAmount(engine::GameObject& parent, const char* name) {
    // The alpha starts at 0 because the fade in runs from there to 1. The three colour parts
    // differ from each other, so a motion that mixed them up or reset them would be noticed.
    Shown<engine::Text> amount = MakeShown<engine::Text>(parent, name, {0.3f, 0.6f, 0.9f, 0.0f});
    amount.object->GetTransform().SetLocalPosition({0.0f, RisingAmount::START_Y, 0.0f});
    return amount;
}

Shown<engine::Image> MakeEmote(engine::GameObject& parent, const char* name) {
    // Starts fully opaque, as the only fade this motion has goes down to 0.
    Shown<engine::Image> emote = MakeShown<engine::Image>(parent, name, engine::Color::White());
    emote.object->GetTransform().SetLocalScale(EmoteHop::START_SCALE);
    return emote;
}

// The motion as tweens write it: a rise, and a fade on a timeline that sends the popup back at its end.
void StartAmountTweens(const Shown<engine::Text>& popup) {
    // The rise is a tween of its own and not part of the sequence, so it runs at the same time as
    // the fade in and the hold.
    tw::LocalMoveYTo(&popup.object->GetTransform(), RisingAmount::RISE_HEIGHT, RisingAmount::RISE_SECONDS)
        .SetEase(tw::Ease::OutCirc);
    tw::Sequence fade;
    fade.Append(tw::FadeTo(popup.widget, 1.0f, RisingAmount::FADE_IN_SECONDS).SetEase(tw::Ease::Linear))
        .AppendInterval(RisingAmount::HOLD_SECONDS)
        .Append(tw::FadeTo(popup.widget, 0.0f, RisingAmount::FADE_OUT_SECONDS).SetEase(tw::Ease::Linear))
        .SetTarget(popup.widget)
        .OnComplete([object = engine::Ref<engine::GameObject>(popup.object)] { object->SetActive(false); });
}

TEST(RisingAmount, ShowsWhatItsTweensWouldWriteFrameByFrameAndLeavesWithThem) {
    struct Case {
        const char* name;
        std::vector<double> steps;  // frame lengths, repeated until both have left
    };
    // The uneven lengths make single frames skip over the change from one phase to the next, where
    // carrying over the rest of the time matters most.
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
        // The reference is taken before the clock is moved into the engine; the clock object
        // itself stays in place, so the test can go on advancing it.
        engine::ManualClock& time = *clock;
        engine::Engine engine(std::move(clock));
        engine::GameObject* canvas = engine.AddRoot(engine::GameObject::Create("canvas"));
        const Shown<engine::Text> tweened = MakeAmount(*canvas, "tweened");
        const Shown<engine::Text> moved = MakeAmount(*canvas, "moved");
        StartAmountTweens(tweened);
        std::vector<RisingAmount> amounts{RisingAmount(*moved.object, *moved.widget, engine::Time::frameCount())};
        // The pass advances each motion once a frame and drops it as soon as Advance returns
        // false, so an empty list means that the motion has ended by itself.
        tw::AddPass(canvas, [&](double step) {
            std::erase_if(amounts, [&](RisingAmount& a) { return !a.Advance(step, engine::Time::frameCount(), canvas); });
        });
        int frames = 0;
        // Runs until the tweened popup leaves, and the limit of 400 keeps a popup that never
        // leaves from hanging the test. The steps repeat: in the case with five lengths, frame 5
        // uses 0.01 again.
        for (size_t i = 0; tweened.object->IsActiveSelf() && frames < 400; ++i, ++frames) {
            time.Advance(c.steps[i % c.steps.size()]);
            engine.Step();
            ASSERT_EQ(moved.object->GetTransform().GetLocalPosition(), tweened.object->GetTransform().GetLocalPosition())
                << "frame " << frames;
            ASSERT_EQ(moved.widget->color, tweened.widget->color) << "frame " << frames;
            ASSERT_EQ(moved.object->IsActiveSelf(), tweened.object->IsActiveSelf()) << "frame " << frames;
        }
        EXPECT_FALSE(moved.object->IsActiveSelf());
        EXPECT_TRUE(amounts.empty());
        // Without this, a popup that was inactive from the start would pass with no frame
        // compared.
        EXPECT_GT(frames, 2);
    }
}

TEST(RisingAmount, StopsWhenItsPopupIsTakenOrGone) {
    auto clock = std::make_unique<engine::ManualClock>();
    engine::ManualClock& time = *clock;
    engine::Engine engine(std::move(clock));
    engine::GameObject* canvas = engine.AddRoot(engine::GameObject::Create("canvas"));
    engine::GameObject* other = engine.AddRoot(engine::GameObject::Create("other spot"));
    const Shown<engine::Text> taken = MakeAmount(*canvas, "taken");
    const Shown<engine::Text> parked = MakeAmount(*canvas, "parked");
    const Shown<engine::Text> gone = MakeAmount(*canvas, "gone");
    RisingAmount takenAmount(*taken.object, *taken.widget, 0);
    RisingAmount parkedAmount(*parked.object, *parked.widget, 0);
    RisingAmount goneAmount(*gone.object, *gone.widget, 0);
    time.Advance(0.1);
    // No pass was added for these amounts, so this step moves none of them, and any change seen
    // later would come from the Advance calls below.
    engine.Step();
    // Three ways to lose a popup: it moves to another parent, is switched off, or is destroyed.
    // The widget of the last is gone as well, so Advance has to notice that before it writes
    // anything.
    taken.object->SetParent(other);
    parked.object->SetActive(false);
    engine.DestroyImmediate(gone.object);
    // The canvas passed in is the parent the popup is expected to have. The taken one now hangs
    // under the other object, so its motion has to end without touching it.
    EXPECT_FALSE(takenAmount.Advance(0.1, 2, canvas));
    EXPECT_FALSE(parkedAmount.Advance(0.1, 2, canvas));
    EXPECT_FALSE(goneAmount.Advance(0.1, 2, canvas));
    EXPECT_EQ(taken.widget->color.a, 0.0f);  // left as it was
    EXPECT_EQ(taken.object->GetTransform().GetLocalPosition().y, RisingAmount::START_Y);
}

// The emote's motion as tweens write it: a fade after a wait, a growth, and a hop that sends it back at its end.
void StartEmoteTweens(const Shown<engine::Image>& emote) {
    engine::Transform& transform = emote.object->GetTransform();
    // Fade, growth and hop are separate tweens running side by side; only the end of the hop
    // switches the emote off, whatever the other two have reached.
    tw::FadeTo(emote.widget, 0.0f, EmoteHop::FADE_SECONDS).SetDelay(EmoteHop::FADE_DELAY_SECONDS);
    tw::ScaleTo(&transform, EmoteHop::GROW_SCALE, EmoteHop::GROW_SECONDS);
    // The hop ends at the parent's origin after a single jump.
    tw::LocalJumpTo(&transform, {}, EmoteHop::HOP_HEIGHT, 1, EmoteHop::HOP_SECONDS)
        .OnComplete([object = engine::Ref<engine::GameObject>(emote.object)] { object->SetActive(false); });
}

void StartBounceTweens(engine::Transform& bounceable) {
    tw::Sequence bounce;
    // Appended tweens run one after the other, so settling starts from the stretched scale and
    // ends at 1.
    bounce.Append(tw::ScaleTo(&bounceable, SpotBounce::STRETCH, SpotBounce::STRETCH_SECONDS))
        .Append(tw::ScaleTo(&bounceable, 1.0f, SpotBounce::SETTLE_SECONDS))
        .SetTarget(&bounceable);
}

// Each inner list is repeated until the time is up. The third adds up to 0.783 seconds a round,
// and mixes tiny frames with ones long enough to cover whole phases.
const std::vector<std::vector<double>> STEP_PATTERNS = {
    {1.0 / 60.0}, {1.0 / 30.0}, {0.01, 0.2, 0.003, 0.07, 0.5}, {0.3, 0.05, 0.9}, {1.0 / 3.0},
};

// Steps both through each pattern of frame lengths for `seconds`, asserting after every frame that `same` holds.
void StepAndCompare(const std::function<void(engine::Engine&, engine::GameObject&)>& start,
                    const std::function<void(int frame)>& same, double seconds) {
    // Every pattern gets a new engine, and the old one goes at the end of its round together with
    // its objects. The start callback must therefore set again all pointers and motions that the
    // comparison reads.
    for (const std::vector<double>& steps : STEP_PATTERNS) {
        SCOPED_TRACE(steps.front());
        auto clock = std::make_unique<engine::ManualClock>();
        engine::ManualClock& time = *clock;
        engine::Engine engine(std::move(clock));
        engine::GameObject* parent = engine.AddRoot(engine::GameObject::Create("spot"));
        start(engine, *parent);
        double elapsed = 0.0;
        // The time is tested before the step, so the last frame may go past the limit: with steps
        // of 0.3, 0.05 and 0.9 and a limit of 1 second, the third frame ends at 1.25.
        for (int frame = 0; elapsed < seconds; ++frame) {
            const double step = steps[static_cast<size_t>(frame) % steps.size()];
            elapsed += step;
            time.Advance(step);
            engine.Step();
            same(frame);
            // A failed ASSERT inside the callback only leaves the callback. Without this check the
            // loop would go on and report the same mismatch for each following frame.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
    }
}

TEST(SpotMotions, AnEmoteShowsWhatItsTweensWouldWriteFrameByFrameAndLeavesWithThem) {
    Shown<engine::Image> tweened;
    Shown<engine::Image> moved;
    std::vector<EmoteHop> hops;
    StepAndCompare(
        [&](engine::Engine&, engine::GameObject& spot) {
            tweened = MakeEmote(spot, "tweened");
            moved = MakeEmote(spot, "moved");
            StartEmoteTweens(tweened);
            // Assigning the whole list discards a hop left over from the previous pattern, whose
            // object went with its engine.
            hops = {EmoteHop(*moved.object, moved.widget, engine::Time::frameCount())};
            // The list is captured by reference because it outlives the engine, while the parent
            // is captured as a pointer value.
            tw::AddPass(&spot, [&hops, parent = &spot](double step) {
                std::erase_if(hops, [&](EmoteHop& h) { return !h.Advance(step, engine::Time::frameCount(), parent); });
            });
        },
        [&](int frame) {
            const engine::Transform& a = tweened.object->GetTransform();
            const engine::Transform& b = moved.object->GetTransform();
            ASSERT_EQ(b.GetLocalPosition(), a.GetLocalPosition()) << "frame " << frame;
            ASSERT_EQ(b.GetLocalScale(), a.GetLocalScale()) << "frame " << frame;
            ASSERT_EQ(moved.widget->color, tweened.widget->color) << "frame " << frame;
            ASSERT_EQ(moved.object->IsActiveSelf(), tweened.object->IsActiveSelf()) << "frame " << frame;
            // The motion has to leave the list in the very frame in which the tweens switch their
            // emote off, neither earlier nor later.
            ASSERT_EQ(hops.empty(), !tweened.object->IsActiveSelf()) << "frame " << frame;
        },
        EmoteHop::HOP_SECONDS + 0.5);
}

TEST(SpotMotions, ABounceShowsWhatItsTweensWouldWriteFrameByFrameAndSettles) {
    engine::Transform* tweened = nullptr;
    engine::Transform* moved = nullptr;
    SpotBounce bounce;
    StepAndCompare(
        [&](engine::Engine&, engine::GameObject& spot) {
            tweened = &spot.CreateChild("tweened")->GetTransform();
            moved = &spot.CreateChild("moved")->GetTransform();
            // Both start squashed, since neither the tweens nor the motion is asked to set that
            // first scale in this setup.
            tweened->SetLocalScale(SpotBounce::SQUASH);
            moved->SetLocalScale(SpotBounce::SQUASH);
            StartBounceTweens(*tweened);
            bounce = SpotBounce(*moved, engine::Time::frameCount());
            tw::AddPass(&spot, [&bounce](double step) { bounce.Advance(step, engine::Time::frameCount()); });
        },
        [&](int frame) {
            ASSERT_EQ(moved->GetLocalScale(), tweened->GetLocalScale()) << "frame " << frame;
            // Both must also agree on when they stop, not only on the scale they show.
            ASSERT_EQ(bounce.IsRunning(), tw::IsTweening(tweened)) << "frame " << frame;
            if (!bounce.IsRunning()) {
                // The resting scale has to be exactly one on each later frame, so that repeated
                // bounces cannot leave a spot slightly too large or small.
                ASSERT_EQ(moved->GetLocalScale(), engine::Vec3::One()) << "frame " << frame;
            }
        },
        SpotBounce::STRETCH_SECONDS + SpotBounce::SETTLE_SECONDS + 0.5);
}

// A spot's pass reads its parents through KeptParent every frame; each change to the handle or its object shows.
TEST(SpotMotions, AKeptParentIsTheObjectOfTheHandleAsItStandsNow) {
    auto clock = std::make_unique<engine::ManualClock>();
    engine::Engine engine(std::move(clock));
    engine::GameObject* first = engine.AddRoot(engine::GameObject::Create("first"));
    engine::GameObject* second = engine.AddRoot(engine::GameObject::Create("second"));
    engine::Ref<engine::Transform> handle = &first->GetTransform();
    // One object is used for all the lookups below, so each answer is given with the previous one
    // still in its memory.
    KeptParent kept;
    EXPECT_EQ(kept.Of(handle), first);
    EXPECT_EQ(kept.Of(handle), first);  // kept: the same answer
    handle = &second->GetTransform();
    EXPECT_EQ(kept.Of(handle), second);
    // The handle itself is not changed here, only its target goes. An answer kept for an unchanged
    // handle would now point at a destroyed object.
    engine.DestroyImmediate(second);
    EXPECT_EQ(kept.Of(handle), nullptr);
    engine::GameObject* newcomer = engine.AddRoot(engine::GameObject::Create("newcomer"));  // takes a freed slot
    // The old handle must not come to mean the new object, even where that object has taken over
    // the destroyed one's slot.
    EXPECT_EQ(kept.Of(handle), nullptr);
    // A fresh handle to the newcomer does find it, so the null before was due to the old handle
    // and not to the object.
    EXPECT_EQ(kept.Of(engine::Ref<engine::Transform>(&newcomer->GetTransform())), newcomer);
    EXPECT_EQ(kept.Of(nullptr), nullptr);
}

}  // namespace
