/*
 * Drives tweens with a hand-moved clock and checks their values, callbacks and lifetimes frame by
 * frame. The fixture owns an engine with one object; a test makes tweens through the free
 * functions, calls Step to advance the clock and run a frame, then looks at the object or at a log
 * filled by callbacks. Later tests cover sequences, killing by handle or target, unscaled time,
 * destroyed targets, passes run after the tweens, and handles that outlive their engine. Most
 * figures rest on the default frame of 0.125 s, which binary floating point holds exactly, so sums
 * of frames meet durations without rounding.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"

namespace {

namespace tw = engine::tween;
using engine::Color;
using engine::Vec2;
using engine::Vec3;

// Stand-ins for interface widgets: one with a colour and a fill amount as fields, as the interface's images
// have them, and one with accessors.
class Tint : public engine::Component {
public:
    Color color{0.2f, 0.4f, 0.6f, 0.9f};
    float fillAmount = 0.3f;
};
// The concepts are checked at compile time: this class qualifies through its public fields, the
// next one through getters and setters, so both ways of reaching a value stay supported.
static_assert(tw::ColorTarget<Tint> && tw::FillTarget<Tint>);

class Swatch : public engine::Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float GetFillAmount() const { return _fill; }
    void SetFillAmount(float f) { _fill = f; }

private:
    Color _color{0.2f, 0.4f, 0.6f, 0.9f};
    float _fill = 0.3f;
};
static_assert(tw::ColorTarget<Swatch> && tw::FillTarget<Swatch>);

// Makes a tween in its first update, which is before the frame's Tweens phase.
class Starter : public engine::Behaviour {
public:
    // Runs once and is then cleared, so later frames do not make the tween again.
    std::function<void()> make;

protected:
    void Update() override {
        if (make) {
            make();
            make = nullptr;
        }
    }
};

// Holds what the tests share: the engine, its clock, one root object and the callback log. The
// clock pointer does not own anything; the engine holds the clock, so the pointer is good only as
// long as the engine is.
struct TweenFixture : ::testing::Test {
    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
    engine::GameObject* object = nullptr;
    engine::Transform* transform = nullptr;
    std::vector<std::string> log;

    void SetUp() override {
        auto c = std::make_unique<engine::ManualClock>();
        // The plain pointer has to be taken before the move, which leaves the unique_ptr empty.
        clock = c.get();
        engine = std::make_unique<engine::Engine>(std::move(c));
        object = engine->AddRoot(engine::GameObject::Create("box"));
        transform = &object->GetTransform();
    }
    void Step(int frames = 1, double seconds = 0.125) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so that the frame run next sees the new time as its delta.
            clock->Advance(seconds);
            engine->Step();
        }
    }
    // The returned callback keeps its own copy of the entry but refers to the fixture's log, so it
    // must not run after the fixture is gone.
    std::function<void()> Note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
};

TEST_F(TweenFixture, EveryKindWritesItsExactEndValue) {
    // Awkward figures and frames that do not divide the duration: the end must still be exact. The cases run
    // one after another on the same objects, each from where the last one left them.
    engine::GameObject* child = object->CreateChild("child");
    engine::GameObject* panel = object->CreateChild("panel", true);
    engine::RectTransform* rect = panel->GetRectTransform();
    Swatch* swatch = object->AddComponent<Swatch>();
    Tint* tint = object->AddComponent<Tint>();
    transform->SetPosition({0.1f, 0.7f, -0.3f});
    child->GetTransform().SetLocalPosition({0.3f, 0.2f, 0.9f});
    transform->SetLocalScale({0.7f, 0.9f, 1.1f});
    rect->anchoredPosition = {13.3f, -7.1f};
    float value = 0.1f;

    // Pairs a way to make the tween with an exact test of its end. Both capture the test's locals
    // by reference, so they read the objects as they are when called.
    struct Case {
        const char* name;
        std::function<tw::Tween()> make;
        std::function<bool()> holdsEnd;
    };
    const std::vector<Case> cases = {
        {"move",
         [&] {
             return tw::MoveTo(transform, {1.3f, -2.7f, 0.35f}, 0.3f).SetEase(tw::Ease::OutBack);
         },
         [&] {
             return transform->GetPosition() == Vec3{1.3f, -2.7f, 0.35f};
         }},
        {"relative move",
         [&] {
             return tw::MoveTo(transform, {0.3f, 0.1f, 0.0f}, 0.3f).SetRelative();
         },
         [&] {
             // The expected value is the same float addition of start and offset, which is why it
             // can be compared exactly.
             return transform->GetPosition() == Vec3{1.3f, -2.7f, 0.35f} + Vec3{0.3f, 0.1f, 0.0f};
         }},
        {"local move y", [&] { return tw::LocalMoveYTo(&child->GetTransform(), 1.15f, 0.3f); },
         [&] {
             return child->GetTransform().GetLocalPosition() == Vec3{0.3f, 1.15f, 0.9f};
         }},
        {"anchored move",
         [&] {
             return tw::AnchorMoveTo(rect, {150.1f, 0.7f}, 0.3f).SetEase(tw::Ease::OutCirc);
         },
         [&] {
             return rect->anchoredPosition == Vec2{150.1f, 0.7f};
         }},
        {"uniform scale", [&] { return tw::ScaleTo(transform, 1.4f, 0.3f).SetEase(tw::Ease::OutElastic); },
         [&] {
             return transform->GetLocalScale() == Vec3{1.4f, 1.4f, 1.4f};
         }},
        {"vector scale",
         [&] {
             return tw::ScaleTo(transform, {0.85f, 1.15f, 0.85f}, 0.3f);
         },
         [&] {
             return transform->GetLocalScale() == Vec3{0.85f, 1.15f, 0.85f};
         }},
        {"one-axis scale", [&] { return tw::ScaleYTo(transform, 0.1f, 0.3f).SetEase(tw::Ease::OutBounce); },
         [&] {
             // Only y is driven: x and z keep the 0.85 that the vector scale before it left there.
             return transform->GetLocalScale() == Vec3{0.85f, 0.1f, 0.85f};
         }},
        {"rotation",
         [&] {
             return tw::LocalRotateTo(transform, {0.0f, 0.0f, 15.0f}, 0.3f);
         },
         [&] { return transform->GetLocalRotation() == engine::Quat::Euler(0.0f, 0.0f, 15.0f); }},
        {"fade", [&] { return tw::FadeTo(swatch, 0.0f, 0.3f).SetEase(tw::Ease::InOutQuad); },
         [&] {
             // A fade drives alpha alone, so the red, green and blue given at construction must
             // come through unchanged.
             return swatch->GetColor() == Color{0.2f, 0.4f, 0.6f, 0.0f};
         }},
        {"colour",
         [&] {
             return tw::ColorTo(swatch, Color{1.0f, 1.0f, 1.0f, 0.961f}, 0.3f);
         },
         [&] {
             return swatch->GetColor() == Color{1.0f, 1.0f, 1.0f, 0.961f};
         }},
        {"fill", [&] { return tw::FillAmountTo(tint, 0.7f, 0.3f).SetEase(tw::Ease::InQuad); },
         [&] { return tint->fillAmount == 0.7f; }},
        {"accessor fill", [&] { return tw::FillAmountTo(swatch, 0.1f, 0.3f); },
         [&] { return swatch->GetFillAmount() == 0.1f; }},
        {"float",
         [&] {
             // With no target object, the tween reads its start through the first function, here
             // 0.1, and writes through the second.
             return tw::FloatTo(
                 nullptr, [&] { return value; }, [&](float v) { value = v; }, 0.3f, 0.3f);
         },
         [&] { return value == 0.3f; }},
        {"float from", [&] { return tw::FloatFromTo(0.7f, 0.1f, 0.3f, [&](float v) { value = v; }); },
         [&] { return value == 0.1f; }},
        {"jump up",
         [&] {
             return tw::JumpTo(transform, {0.9f, 0.0f, 0.0f}, 0.75f, 1, 0.3f);
         },
         [&] {
             return transform->GetPosition() == Vec3{0.9f, 0.0f, 0.0f};
         }},
        {"jumps down",
         [&] {
             // A negative height turns the arcs downwards; after three of them the panel must
             // still land exactly on the target.
             return tw::AnchorJumpTo(rect, {-3.3f, 9.1f}, -100.0f, 3, 0.3f);
         },
         [&] {
             return rect->anchoredPosition == Vec2{-3.3f, 9.1f};
         }},
        {"shake",
         [&] {
             return tw::ShakeLocalPosition(&child->GetTransform(), 0.3f, {50.0f, 50.0f, 0.0f});
         },
         [&] {
             // A shake has no destination: it must put back the position it started from, here the
             // one left by the local move on y.
             return child->GetTransform().GetLocalPosition() == Vec3{0.3f, 1.15f, 0.9f};
         }},
        {"punch",
         [&] {
             return tw::PunchLocalPosition(&child->GetTransform(), {0.0f, 0.5f, 0.0f}, 0.3f);
         },
         [&] {
             return child->GetTransform().GetLocalPosition() == Vec3{0.3f, 1.15f, 0.9f};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int completed = 0;
        tw::Tween tween = c.make().OnComplete([&completed] { ++completed; });
        // Two frames reach 0.2 s of 0.3 s, so the tween is still running. Of the next two, the
        // first may fall just short of the end through rounding, and the second is clearly past
        // it.
        Step(2, 0.1);
        EXPECT_TRUE(tween.IsActive());
        Step(2, 0.1);
        EXPECT_TRUE(c.holdsEnd());
        // The counter lives only in this loop body, so the tween that refers to it has to be
        // finished before the round ends.
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenFixture, EasesStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        tw::Ease ease;
        float atHalf;
    };
    // The values at one half follow from the curves: OutQuad gives 1 - 0.5 * 0.5 = 0.75, and
    // OutCirc gives the square root of 1 - 0.25, about 0.866. OutBack and OutElastic go past 1
    // before they settle, so values must not be clamped to the range 0 to 1.
    for (const Case c :
         {Case{tw::Ease::Linear, 0.5f}, Case{tw::Ease::InQuad, 0.25f}, Case{tw::Ease::OutQuad, 0.75f},
          Case{tw::Ease::InOutQuad, 0.5f}, Case{tw::Ease::OutCirc, 0.8660254f}, Case{tw::Ease::OutBack, 1.0876975f},
          Case{tw::Ease::OutElastic, 1.0156250f}, Case{tw::Ease::OutBounce, 0.765625f}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_EQ(tw::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(tw::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(tw::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
    // One half gives 0.5 for InOutQuad as it does for Linear; a quarter tells them apart, with 2 *
    // 0.25 * 0.25 = 0.125.
    EXPECT_NEAR(tw::Evaluate(tw::Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);

    // A tween given no ease uses the documented default.
    EXPECT_EQ(tw::DEFAULT_EASE, tw::Ease::OutQuad);
    float value = 0.0f;
    tw::FloatFromTo(0.0f, 1.0f, 1.0f, [&](float v) { value = v; });
    Step(4);
    // Four frames are half of the one-second span, and OutQuad at one half is 0.75; a linear
    // default would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenFixture, AdvancesFromTheFrameAfterItsMakingAndReadsItsStartWhenTheDelayEnds) {
    auto* starter = object->AddComponent<Starter>();
    // Making the tween inside an update puts it in the middle of a frame, before that frame's
    // tween phase, which a call from the test body could not do.
    starter->make = [&] { tw::LocalMoveXTo(transform, 1.0f, 0.5f).SetEase(tw::Ease::Linear).SetDelay(0.25f); };
    Step();  // made in this frame's update: the Tweens phase of the same frame leaves it alone
    EXPECT_EQ(transform->GetLocalPosition().x, 0.0f);
    EXPECT_TRUE(tw::IsTweening(transform));
    Step();
    transform->SetLocalPosition({0.5f, 0.0f, 0.0f});  // moved by someone else during the delay
    Step();                                           // the delay is over: the start is read now
    EXPECT_EQ(transform->GetLocalPosition().x, 0.5f);
    Step(2);
    // Two frames are 0.25 s of the 0.5 s span, halfway from the start read at 0.5 to the end at 1:
    // 0.75. A start read when the tween was made would give 0.5.
    EXPECT_FLOAT_EQ(transform->GetLocalPosition().x, 0.75f);
    Step(1);
    EXPECT_LT(transform->GetLocalPosition().x, 1.0f);
    EXPECT_TRUE(tw::IsTweening(transform));
    Step(1);
    EXPECT_EQ(transform->GetLocalPosition().x, 1.0f);
    EXPECT_FALSE(tw::IsTweening(transform));
}

TEST_F(TweenFixture, LoopsRestartOrComeBackAndEndOnTheRightSide) {
    struct Case {
        int loops;
        tw::LoopType type;
        float inSecondLoop;  // a quarter into the second loop
        float end;
    };
    // A yoyo ends where it began after an even number of loops and at the far end after an odd
    // one, hence 1 for two loops and 2 for three.
    for (const Case c : {Case{2, tw::LoopType::Yoyo, 1.75f, 1.0f}, Case{3, tw::LoopType::Yoyo, 1.75f, 2.0f},
                         Case{2, tw::LoopType::Restart, 1.25f, 2.0f}}) {
        SCOPED_TRACE(c.loops * 10 + static_cast<int>(c.type));
        // The start is read from the object, so the scale left by the last case has to be reset.
        transform->SetLocalScale(Vec3::One());
        int steps = 0;
        tw::ScaleXTo(transform, 2.0f, 0.5f)
            .SetEase(tw::Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&steps] { ++steps; });
        // A loop lasts four frames, so the fifth is a quarter into the second loop: a yoyo is on
        // its way back at 2 - 0.25, a restart is going up again at 1 + 0.25.
        Step(5);
        EXPECT_FLOAT_EQ(transform->GetLocalScale().x, c.inSecondLoop);
        // The frames left of the whole run: 3 for two loops, 7 for three.
        Step(4 * c.loops - 5);
        EXPECT_EQ(transform->GetLocalScale().x, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(tw::IsTweening(transform));
    }
}

TEST_F(TweenFixture, EndlessYoyoRunsEveryLoopOfOneLongRealTimeFrame) {
    int steps = 0;
    int completed = 0;
    tw::Tween pulse = tw::ScaleXTo(transform, 2.0f, 0.5f)
                          .SetEase(tw::Ease::Linear)
                          .SetLoops(-1, tw::LoopType::Yoyo)
                          .SetUpdate(true)
                          .OnStepComplete([&steps] { ++steps; })
                          .OnComplete([&completed] { ++completed; });
    Step(1, 10.25);  // back from the background: the whole span in one unscaled delta
    // 10.25 s over loops of 0.5 s are 20 whole loops and half of the next. Twenty is even, so that
    // next loop runs forward and stands at 1.5.
    EXPECT_EQ(steps, 20);
    EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 1.5f);
    pulse.Complete();  // an endless tween completes at the end of the loop it is in
    // The loop being cut short runs forward, so its end is 2; its step callback counts too, which
    // brings the total to 21.
    EXPECT_EQ(transform->GetLocalScale().x, 2.0f);
    EXPECT_EQ(steps, 21);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenFixture, OneFramePastEveryLoopRunsEachCallbackOnceInOrder) {
    tw::FloatFromTo(0.0f, 1.0f, 0.25f, [](float) {})
        .SetLoops(3)
        .SetUpdate(true)
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"));
    Step(1, 5.0);
    // Three loops of 0.25 s fit into this one frame. The update callback runs once for the frame,
    // not once per loop, and comes before the last step and the completion.
    EXPECT_EQ(log, (std::vector<std::string>{"step", "step", "update", "step", "complete"}));
}

TEST_F(TweenFixture, SequenceRunsItsCallbacksInOrderWhenOneFrameSkipsEverything) {
    auto seq = tw::Sequence();
    seq.Append(tw::ScaleTo(transform, 2.0f, 0.5f).OnComplete(Note("grown")));
    seq.AppendInterval(0.25f);
    seq.AppendCallback(Note("paused"));
    seq.Append(tw::ScaleTo(transform, 1.5f, 0.5f).SetDelay(0.25f).OnComplete(Note("shrunk")));
    // Join starts together with the tween appended last, at 0.75 s, and not after it. The move
    // ends at 1 s, while the scale waits 0.25 s and ends at 1.5 s, so "moved" is logged before
    // "shrunk".
    seq.Join(tw::LocalMoveXTo(transform, 3.0f, 0.25f).OnComplete(Note("moved")));
    // Placed by time and not by order of calls: though added last, it is due at 0.1 s and comes
    // first in each loop.
    seq.InsertCallback(0.1f, Note("early"));
    seq.SetDelay(0.5f).SetLoops(2).SetUpdate(true).OnStepComplete(Note("loop")).OnComplete(Note("done"));
    // The sequence needs 0.5 s of delay and two loops of 1.5 s, 3.5 s in all, so this single frame
    // passes its end.
    Step(1, 4.0);
    const std::vector<std::string> loop = {"early", "grown", "paused", "moved", "shrunk", "loop"};
    std::vector<std::string> expected = loop;
    expected.insert(expected.end(), loop.begin(), loop.end());
    // The delay is spent once and the completion comes once, after both loops.
    expected.push_back("done");
    EXPECT_EQ(log, expected);
    EXPECT_EQ(transform->GetLocalScale(), (Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(transform->GetLocalPosition().x, 3.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, SequenceChainsStartValuesAndRewindsEachLoop) {
    struct Case {
        tw::LoopType type;
        float secondLoopScale;  // 0.25 s into the second loop
        float secondLoopX;
        Vec3 endScale;
    };
    // At 0.25 s into the second loop a restart has the first scale half done, 1 + 0.75 = 1.75 with
    // the default ease, and x back at 0. A yoyo runs backwards and stands where it was at 0.75 s,
    // with the same two values as then.
    for (const Case c : {Case{tw::LoopType::Restart, 1.75f, 0.0f, Vec3{1.5f, 1.5f, 1.5f}},
                         Case{tw::LoopType::Yoyo, 2.0f - 0.5f * 0.75f, 1.5f, Vec3::One()}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        transform->SetLocalScale(Vec3::One());
        transform->SetLocalPosition({});
        log.clear();
        tw::Sequence seq;
        seq.Append(tw::ScaleTo(transform, 2.0f, 0.5f))
            .Append(tw::ScaleTo(transform, 1.5f, 0.5f).OnComplete(Note("shrunk")))
            .Join(tw::LocalMoveXTo(transform, 3.0f, 0.5f).SetEase(tw::Ease::Linear))
            .SetLoops(2, c.type);
        Step(6);  // 0.75 s: the second scale starts from the first one's end
        // The second scale goes from 2 to 1.5 and is half done, which the default ease turns into
        // 0.75 of the way: 1.625.
        EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 2.0f - 0.5f * 0.75f);
        EXPECT_FLOAT_EQ(transform->GetLocalPosition().x, 1.5f);
        Step(4);  // 1.25 s
        EXPECT_FLOAT_EQ(transform->GetLocalScale().x, c.secondLoopScale);
        EXPECT_FLOAT_EQ(transform->GetLocalPosition().x, c.secondLoopX);
        // Reaches 2 s, the end of both loops: a restart stops at the end values, a yoyo is back at
        // the starting scale.
        Step(6);
        EXPECT_EQ(transform->GetLocalScale(), c.endScale);
        EXPECT_FALSE(seq.IsActive());
        // Going back through a yoyo loop shows values again but calls nothing again.
        EXPECT_EQ(log.size(), c.type == tw::LoopType::Restart ? 2u : 1u);
    }
}

TEST_F(TweenFixture, NestedSequencesAndLoopingChildrenKeepTheirTimeline) {
    // A wiggle: three swings between -15 and +15 degrees, then back to rest, then a callback.
    transform->SetLocalRotation(engine::Quat::Euler(0.0f, 0.0f, -15.0f));
    tw::Sequence wiggle;
    // The three swings take 0.375 s and the return 0.125 s, so the wiggle fills 0.5 s of the outer
    // sequence. The looping child counts with its full length, not with one swing.
    wiggle
        .Append(tw::LocalRotateTo(transform, {0.0f, 0.0f, 15.0f}, 0.125f)
                    .SetEase(tw::Ease::Linear)
                    .SetLoops(3, tw::LoopType::Yoyo))
        .Append(tw::LocalRotateTo(transform, {}, 0.125f))
        .OnComplete(Note("wiggled"));
    tw::Sequence outer;
    outer.Append(wiggle).AppendCallback(Note("after")).Append(tw::ScaleTo(transform, 2.0f, 0.125f));
    Step(3, 0.0625);  // halfway back through the second swing
    // At 0.1875 s the second swing is half done between +15 and -15 degrees, where the angle is 0.
    EXPECT_NEAR(transform->GetLocalRotation().z, 0.0f, 1e-6f);
    // Now at 0.5625 s: the wiggle ended at 0.5 s and its completion came before the outer callback
    // due at the same moment. The last scale is still running.
    Step(6, 0.0625);
    EXPECT_EQ(transform->GetLocalRotation(), engine::Quat::Euler(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(log, (std::vector<std::string>{"wiggled", "after"}));
    Step(2, 0.0625);
    EXPECT_EQ(transform->GetLocalScale().x, 2.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenFixture, KillByTargetCompletesOrStopsWhereItStands) {
    // With complete set, the tweens jump to their ends and call back; without it, they stay at the
    // values of 0.5 s and stay silent.
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        transform->SetLocalScale(Vec3::One());
        transform->SetLocalPosition({});
        engine::Transform* other = &object->CreateChild("other")->GetTransform();
        log.clear();
        tw::ScaleTo(transform, 2.0f, 1.0f).SetEase(tw::Ease::Linear).OnComplete(Note("scaled"));
        tw::Sequence seq;
        seq.Append(tw::LocalMoveXTo(transform, 4.0f, 1.0f).SetEase(tw::Ease::Linear)).AppendCallback(Note("moved"));
        tw::Tween elsewhere = tw::LocalMoveXTo(other, 1.0f, 1.0f);
        Step(4);
        // The count is 2 for the scale and the sequence: a target used by a tween inside a
        // sequence ends the whole sequence, including its trailing callback.
        EXPECT_EQ(tw::KillByTarget(transform, complete), 2);
        EXPECT_FALSE(tw::IsTweening(transform));
        EXPECT_FALSE(seq.IsActive());
        EXPECT_TRUE(elsewhere.IsActive());
        Step(4);
        if (complete) {
            EXPECT_EQ(transform->GetLocalScale().x, 2.0f);
            EXPECT_EQ(transform->GetLocalPosition().x, 4.0f);
            EXPECT_EQ(log, (std::vector<std::string>{"scaled", "moved"}));
        } else {
            EXPECT_FLOAT_EQ(transform->GetLocalScale().x, 1.5f);
            EXPECT_FLOAT_EQ(transform->GetLocalPosition().x, 2.0f);
            EXPECT_TRUE(log.empty());
        }
        // The tween on the other object must not be touched by either kind of kill; after eight
        // frames it has run its full second.
        EXPECT_EQ(other->GetLocalPosition().x, 1.0f);
    }
}

TEST_F(TweenFixture, KillByTargetFindsTargetsGivenThroughTheHandleAndForgetsReplacedOnes) {
    engine::Transform* other = &object->CreateChild("other")->GetTransform();
    tw::Sequence held;
    // An interval and a callback have no object of their own, so without SetTarget this sequence
    // could not be found by target.
    held.AppendInterval(1.0f).AppendCallback(Note("held")).SetTarget(other);
    // The target set here only decides under which object the tween is found; it still moves the
    // first transform, as the check for 3 below shows.
    tw::LocalMoveXTo(transform, 3.0f, 1.0f).SetTarget(other).OnComplete(Note("moved"));
    Step(2);
    EXPECT_FALSE(tw::IsTweening(transform));  // its target was replaced by the handle
    EXPECT_EQ(tw::KillByTarget(transform), 0);
    EXPECT_TRUE(tw::IsTweening(other));
    EXPECT_EQ(tw::KillByTarget(other, /*complete=*/true), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"held", "moved"}));  // in the order they were made
    EXPECT_EQ(transform->GetLocalPosition().x, 3.0f);
    EXPECT_FALSE(tw::IsTweening(other));
    Step(2);  // swept: nothing is filed under either target any more
    EXPECT_EQ(tw::KillByTarget(other), 0);
}

TEST_F(TweenFixture, KillByHandleAndCompletingBeforeTheFirstFrame) {
    tw::Tween stopped = tw::LocalMoveXTo(transform, 1.0f, 1.0f).OnComplete(Note("stopped"));
    tw::Tween fresh = tw::ScaleTo(transform, 3.0f, 1.0f).SetDelay(2.0f).OnComplete(Note("fresh"));
    // Killed before it has run a frame and without completing, so it neither moves the object nor
    // calls back.
    stopped.Kill();
    EXPECT_FALSE(stopped.IsActive());
    fresh.Complete();  // made this frame and still in its delay: it jumps to the end all the same
    EXPECT_EQ(transform->GetLocalScale().x, 3.0f);
    Step(10);
    EXPECT_EQ(transform->GetLocalPosition().x, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"fresh"}));
    stopped.Kill(true);  // a dead handle is inert
    EXPECT_EQ(tw::CountActiveTweens(), 0u);
}

TEST_F(TweenFixture, TimeScaleZeroFreezesGameTimeButNotRealTime) {
    float game = 0.0f;
    float real = 0.0f;
    int calls = 0;
    tw::FloatFromTo(0.0f, 1.0f, 1.0f, [&](float v) { game = v; }).SetEase(tw::Ease::Linear);
    tw::FloatFromTo(0.0f, 1.0f, 1.0f, [&](float v) { real = v; }).SetEase(tw::Ease::Linear).SetUpdate(true);
    tw::DelayedCall(0.5f, [&calls] { calls += 1; });
    // The two calls add 1 and 10, so the sum tells which of them has run: 10 means the real-time
    // one alone, 11 means both, once each.
    tw::DelayedCall(
        0.5f, [&calls] { calls += 10; }, true);
    Step(2);
    engine::Time::SetTimeScale(0.0f);
    // At a time scale of 0 the game tween stays at the 0.25 s it had, while the real-time one goes
    // on to 0.75 s and passes its delayed call at 0.5 s.
    Step(4);
    EXPECT_EQ(game, 0.25f);
    EXPECT_EQ(real, 0.75f);
    EXPECT_EQ(calls, 10);
    engine::Time::SetTimeScale(1.0f);
    // Two more frames bring game time from 0.25 s to 0.5 s: it continues where it was held, and
    // the frozen frames are not made up for.
    Step(2);
    EXPECT_EQ(game, 0.5f);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenFixture, DestroyedTargetEndsTheTweenSilently) {
    engine::GameObject* doomed = object->CreateChild("doomed");
    engine::GameObject* gone = object->CreateChild("gone");
    tw::LocalMoveXTo(&doomed->GetTransform(), 5.0f, 1.0f).OnComplete(Note("doomed moved"));
    tw::Tween neverRan = tw::ScaleTo(&gone->GetTransform(), 2.0f, 1.0f).OnComplete(Note("gone scaled"));
    tw::Sequence seq;
    seq.Append(tw::ScaleTo(&doomed->GetTransform(), 2.0f, 1.0f)).AppendCallback(Note("sequence went on"));
    // Taken while the object still exists, so that the call after the destruction can be given a
    // reference to something gone.
    const engine::Ref<engine::Transform> goneTransform(&gone->GetTransform());
    engine->DestroyImmediate(gone);                                   // destroyed before its tween's first frame
    EXPECT_FALSE(tw::ScaleTo(goneTransform, 3.0f, 1.0f).IsActive());  // nothing is made on what is gone
    Step(2);
    // Destroy waits for the end of the frame, unlike DestroyImmediate above, so these tweens lose
    // their target after having run for a while.
    engine->Destroy(doomed);  // freed at the end of this frame
    Step(10);
    EXPECT_FALSE(neverRan.IsActive());
    // The sequence outlives the target of its child: its timeline runs on and the callback at 1 s
    // still comes, while the tweens on destroyed objects end without completing.
    EXPECT_EQ(log, (std::vector<std::string>{"sequence went on"}));
    EXPECT_EQ(tw::CountActiveTweens(), 0u);
}

TEST_F(TweenFixture, KeepsRunningOnAnInactiveObject) {
    // Only destroying the target ends a tween; with the object switched off, four frames still
    // carry the 0.5 s span to its exact end.
    object->SetActive(false);
    tw::ScaleTo(transform, 2.0f, 0.5f);
    Step(4);
    EXPECT_EQ(transform->GetLocalScale().x, 2.0f);
}

TEST_F(TweenFixture, APassRunsAfterTheTweensWithEachStepWhileItsOwnerLives) {
    engine::GameObject* owner = object->CreateChild("owner");
    owner->SetActive(false);  // an inactive owner's pass still runs, as its tweens would
    std::vector<std::string> seen;
    tw::FloatFromTo(0.0f, 1.0f, 0.125f, [&](float) { seen.emplace_back("tween"); });  // one frame long
    // Without the last argument a pass follows game time and gets the scaled step; with true it
    // gets the real one. Adding a pass from inside a running pass must not disturb the round in
    // progress.
    tw::AddPass(owner, [&](double step) {
        seen.push_back("game " + std::to_string(step));
        tw::AddPass(
            owner, [&](double) { seen.emplace_back("added by a pass"); }, true);  // waits for the next frame
    });
    tw::AddPass(owner, [&](double step) { seen.push_back("real " + std::to_string(step)); }, true);
    Step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"tween", "game 0.125000", "real 0.125000"}));
    seen.clear();
    engine::Time::SetTimeScale(0.0f);
    Step(1);
    // With game time stopped the first pass is skipped, not called with a step of 0, so it adds no
    // further pass either.
    EXPECT_EQ(seen, (std::vector<std::string>{"real 0.125000", "added by a pass"}));
    engine::Time::SetTimeScale(1.0f);
    engine->Destroy(owner);
    Step(1);  // destroyed at the end of this frame: it still ran in it
    seen.clear();
    Step(2);
    EXPECT_TRUE(seen.empty());
    // Passes of a destroyed owner are removed, not just passed over, so the count has to come back
    // to 0.
    EXPECT_EQ(engine->GetTweens().CountPasses(), 0u);
}

TEST_F(TweenFixture, CallbacksMayCompleteTheirOwnTweenStartOthersOrThrow) {
    int updates = 0;
    tw::ScaleTo(transform, 2.0f, 1.0f).OnUpdate([&] {
        ++updates;
        // Completing runs the update callback once more, which lands here again while the tween is
        // already ending; that inner call must not start another round.
        tw::KillByTarget(transform, true);  // completing from inside its own update
    });
    // A fade in, then a pulse started from its end: the pulse begins on the next frame.
    float alpha = 0.0f;
    tw::FloatFromTo(0.0f, 1.0f, 0.25f, [&](float a) { alpha = a; }).OnComplete([&] {
        // Made in the second frame, when the fade ends, so alpha is still exactly 1 after two
        // frames and drops in the third.
        tw::FloatFromTo(1.0f, 0.5f, 0.5f, [&](float a) { alpha = a; }).SetLoops(-1, tw::LoopType::Yoyo);
    });
    engine::Log::StartCapture();
    // The exception is caught and logged for each frame in which it is thrown; it neither stops
    // the other tweens nor ends this one.
    tw::FloatFromTo(0.0f, 1.0f, 1.0f, [](float) {}).OnUpdate([] { throw std::runtime_error("boom"); });
    Step(2);
    EXPECT_EQ(transform->GetLocalScale().x, 2.0f);
    EXPECT_EQ(updates, 2);  // the update that asked, and the last one on the way to the end
    EXPECT_EQ(alpha, 1.0f);
    Step();
    EXPECT_LT(alpha, 1.0f);
    EXPECT_TRUE(engine::Log::CapturedContains("OnUpdate failed: boom"));
    engine::Log::StopCapture();
    EXPECT_EQ(tw::CountActiveTweens(), 2u);  // the thrower goes on, and so does the pulse
}

TEST_F(TweenFixture, ATweenThatHasBegunStaysOutOfSequencesAndKeepsItsTiming) {
    tw::Tween running = tw::LocalMoveXTo(transform, 1.0f, 1.0f).SetEase(tw::Ease::Linear);
    Step();
    engine::Log::StartCapture();
    tw::Sequence seq;
    // The sequence refuses a tween that already runs, which leaves the tween to go on by itself.
    seq.Append(running);
    running.SetDelay(5.0f);
    EXPECT_TRUE(engine::Log::CapturedContains("only a tween that has not begun"));
    EXPECT_TRUE(engine::Log::CapturedContains("SetDelay ignored"));
    engine::Log::StopCapture();
    // Eight frames make up the one-second span. Had the delay of 5 s been taken on, the object
    // would not have arrived yet.
    Step(7);
    EXPECT_EQ(transform->GetLocalPosition().x, 1.0f);
}

TEST(TweenEngines, EachEngineGetsItsOwnTweensAndAnOldHandleFindsNothing) {
    tw::Tween old;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto clock = std::make_unique<engine::ManualClock>();
        engine::ManualClock* manual = clock.get();
        // The engine lives for one round of the loop while the handle outside it stays, so the
        // second round meets a handle from an engine that is gone.
        engine::Engine engine(std::move(clock));
        engine::GameObject* box = engine.AddRoot(engine::GameObject::Create("box"));
        // In the first round the handle is empty; in the second it belongs to the destroyed engine
        // and must not be mistaken for a tween of the new one.
        EXPECT_FALSE(old.IsActive());
        EXPECT_EQ(tw::CountActiveTweens(), 0u);
        old = tw::ScaleTo(&box->GetTransform(), 2.0f, 1.0f);
        for (int i = 0; i < 8; ++i) {
            manual->Advance(0.25);
            engine.Step();
        }
        EXPECT_EQ(box->GetTransform().GetLocalScale().x, 2.0f);
        old = tw::ScaleTo(&box->GetTransform(), 3.0f, 1.0f);  // left running when its engine goes
    }
    EXPECT_FALSE(tw::DelayedCall(1.0f, [] {}).IsActive());  // no engine: nothing is made
}

TEST_F(TweenFixture, JumpArcsAndShakeStayWithinTheirReach) {
    struct Case {
        float height;
        int jumps;
        float yAtHalf;
    };
    // Halfway along the line y is 0.5. A single jump is then at its peak and adds the full height,
    // giving 2.5 or -1.5; with two jumps the object is just landing between them and adds nothing.
    for (const Case c : {Case{2.0f, 1, 2.5f}, Case{-2.0f, 1, -1.5f}, Case{2.0f, 2, 0.5f}}) {
        SCOPED_TRACE(c.height * c.jumps);
        transform->SetPosition({});
        tw::JumpTo(transform, {2.0f, 1.0f, 0.0f}, c.height, c.jumps, 1.0f).SetEase(tw::Ease::Linear);
        Step(4);
        EXPECT_FLOAT_EQ(transform->GetPosition().x, 1.0f);
        EXPECT_FLOAT_EQ(transform->GetPosition().y, c.yAtHalf);
        // Runs the jump to its end, so that it no longer writes when the next case resets the
        // position.
        Step(4);
    }
    transform->SetLocalPosition({0.0f, 200.0f, 0.0f});
    tw::ShakeLocalPosition(transform, 2.0f, {50.0f, 50.0f, 0.0f});
    bool moved = false;
    // The shake lasts 16 frames, so these 15 all fall inside it, before the position is put back.
    for (int i = 0; i < 15; ++i) {
        Step();
        const Vec3 offset = transform->GetLocalPosition() - Vec3{0.0f, 200.0f, 0.0f};
        // Each of x and y may reach 50, so the farthest point is the corner at 50 times the square
        // root of 2; the factor is a little larger to leave room for rounding.
        EXPECT_LE(offset.Length(), 50.0f * 1.4143f);
        // Without this, a shake that did not move at all would pass the limit above.
        moved = moved || offset.Length() > 1.0f;
    }
    EXPECT_TRUE(moved);
}

}  // namespace
