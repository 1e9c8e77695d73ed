#include <gtest/gtest.h>

#include <vector>

#include "engine/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputState.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using engine::Input;
using engine::PointerAction;
using engine::Touch;
using engine::TouchPhase;
using engine::Vec2;
using engine::input::InputState;

// Copies the touches of the current frame in index order; the copy goes stale at the next Step.
std::vector<Touch> Touches() {
    std::vector<Touch> touches;
    for (int i = 0; i < Input::GetTouchCount(); ++i) {
        touches.push_back(Input::GetTouch(i));
    }
    return touches;
}

Vec2 Middle() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
}

}  // namespace

using MousePinch = HeadlessEngineTest;

TEST_F(MousePinch, AControlKeyLendsTheMouseAFingerMirroredThroughTheMiddle) {
    const Vec2 press = Middle() + Vec2{50.0f, 20.0f};
    Input::InjectKey(engine::KeyCode::LeftControl, true);
    Input::InjectPointer(PointerAction::Press, press);
    Step();
    std::vector<Touch> touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].fingerId, InputState::MIRROR_TOUCH_ID);
    EXPECT_EQ(touches[1].phase, TouchPhase::Began);
    // A press at the middle plus (50, 20) puts the mirror at the middle minus (50, 20). Moving the
    // mouse 30 right moves the mirror 30 left, to minus (80, 20).
    EXPECT_EQ(touches[1].position, (Middle() - Vec2{50.0f, 20.0f}));

    Input::InjectPointer(PointerAction::Move, press + Vec2{30.0f, 0.0f});
    Step();
    touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[1].position, (Middle() - Vec2{80.0f, 20.0f}));
    Step();
    EXPECT_EQ(Touches()[1].phase, TouchPhase::Stationary);

    Input::InjectKey(engine::KeyCode::LeftControl, false);  // the mouse keeps its finger, the mirror lifts
    Step();
    touches = Touches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(touches[1].phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Touches().size(), 1u);

    // the control key alone, without the mouse button, lends nothing
    Input::InjectPointer(PointerAction::Release, press);
    Input::InjectKey(engine::KeyCode::RightControl, true);
    // The first frame is for the released finger to end, the second for it to be gone.
    Step(2);
    EXPECT_TRUE(Touches().empty());
}

TEST_F(MousePinch, AWheelNotchLandsTwoFingersThenSpreadsOrClosesThemAndTheyLiftAFrameLater) {
    struct Case {
        float notches;
        float distance;
    };
    // From one notch to minus two the gap falls from 260 to 80, which is 60 a notch. Ten notches
    // inward would pass zero, so the gap stops at the minimum.
    for (const Case c : {Case{1.0f, 260.0f}, Case{-2.0f, 80.0f}, Case{-10.0f, InputState::WHEEL_MIN_DISTANCE}}) {
        SCOPED_TRACE(c.notches);
        Input::InjectPointer(PointerAction::Move, Middle());  // the mouse rests, no button held
        Input::InjectWheel(c.notches);
        Step();
        std::vector<Touch> touches = Touches();
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_EQ(touches[0].phase, TouchPhase::Began);
        EXPECT_FLOAT_EQ(touches[1].position.x - touches[0].position.x, InputState::WHEEL_START_DISTANCE);
        Step();
        touches = Touches();
        ASSERT_EQ(touches.size(), 2u);
        EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
        EXPECT_FLOAT_EQ(touches[1].position.x - touches[0].position.x, c.distance);
        // The fingers move evenly about the mouse, so their midpoint stays put while the gap
        // changes.
        EXPECT_FLOAT_EQ((touches[0].position.x + touches[1].position.x) * 0.5f, Middle().x);
        Step();
        EXPECT_EQ(Touches()[0].phase, TouchPhase::Ended);
        Step();
        // The touches have to be gone here, or the next case would not start with Began.
        EXPECT_TRUE(Touches().empty());
    }
}

TEST_F(MousePinch, TheWheelLeavesADragInProgressAlone) {
    Input::InjectPointer(PointerAction::Press, Middle());
    Step();
    Input::InjectWheel(1.0f);
    Step(2);
    // One touch with id 0 means the drag kept its finger and the wheel added none.
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_EQ(Touches()[0].fingerId, 0);
}
