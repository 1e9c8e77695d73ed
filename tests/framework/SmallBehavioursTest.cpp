/*
 * Exercises small interface components in a headless engine: an unlock popup, a hold button, a
 * width limit, a one-time layout pass and a custom cursor. The helpers build canvases in code,
 * hand them to the engine and feed pointer events in canvas units. Input and most behaviour take
 * effect as frames are stepped, so the tests alternate between injecting or changing something,
 * stepping, and reading the state back. Raw pointers to components stay usable after the root is
 * handed over, because ownership moves and the objects do not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "framework/BqButton.hpp"
#include "screens/CustomCursorPointer.hpp"
#include "framework/DeactivateLayoutAfterSetup.hpp"
#include "screens/PopupUnlocked.hpp"
#include "framework/ResponsiveButtonLimit.hpp"
#include "screens/PopupManager.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using engine::Input;
using engine::PointerAction;
using engine::Rect;
using engine::Vec2;

// A headless engine and platform; pointer positions are given in canvas units.
struct SmallBehaviours : HeadlessEngineTest {
    // Static, so that the panel and button helpers below can build their canvas without a fixture
    // at hand.
    static std::unique_ptr<engine::GameObject> NewCanvas() {
        auto root = engine::GameObject::Create("Canvas", true);
        root->GetRectTransform()->Stretch();
        root->AddComponent<engine::Canvas>();
        return root;
    }
    // The rectangle is anchored to the parent's lower left corner and placed by its centre. It
    // therefore equals canvas coordinates just when the parent starts at the canvas origin; inside
    // a parent at y 1000, a child given y 0 lands at 1000.
    static engine::GameObject* AddRect(engine::GameObject& parent, std::string name, Rect canvasRect) {
        engine::GameObject* object = parent.CreateChild(std::move(name), true);
        object->GetRectTransform()->SetAnchored({0.0f, 0.0f}, {canvasRect.width, canvasRect.height},
                                                canvasRect.Center());
        return object;
    }
    static void Pointer(PointerAction action, Vec2 canvasPoint) {
        // Input expects screen positions, so the point is converted with the scaling for the
        // current screen. The tests can then use fixed numbers whatever the window size.
        Input::InjectPointer(action, engine::ui::CanvasScaling::ForScreen().CanvasToScreen(canvasPoint));
    }
    // Press and release are stepped separately, so the button sees them in different frames, as
    // with a real tap.
    void Tap(Vec2 canvasPoint) {
        Pointer(PointerAction::Press, canvasPoint);
        Step();
        Pointer(PointerAction::Release, canvasPoint);
        Step();
    }
};

// The unlock panel as the scene builds it: hidden, with a title, a message, an icon and a close button.
struct UnlockPanel {
    // The centre of the close button built below: 520 + 200 / 2 and 850 + 100 / 2.
    static constexpr Vec2 CLOSE{620, 900};
    PopupUnlocked* panel = nullptr;
    PopupManager* service = nullptr;

    explicit UnlockPanel(engine::Engine& engine) {
        auto root = SmallBehaviours::NewCanvas();
        engine::GameObject* object = SmallBehaviours::AddRect(*root, "PopupUnlocked", {0, 0, 1242, 2688});
        panel = object->AddComponent<PopupUnlocked>();
        panel->tTitle =
            SmallBehaviours::AddRect(*object, "Title", {100, 2000, 1000, 200})->AddComponent<engine::Text>();
        panel->tMessage =
            SmallBehaviours::AddRect(*object, "Message", {100, 1500, 1000, 400})->AddComponent<engine::Text>();
        panel->image = SmallBehaviours::AddRect(*object, "Icon", {500, 1200, 200, 200})->AddComponent<engine::Image>();
        engine::GameObject* close = SmallBehaviours::AddRect(*object, "Close", {520, 850, 200, 100});
        close->AddComponent<engine::Image>();
        panel->bClose = close->AddComponent<engine::Button>();
        // The panel is hidden before the engine gets the root, so it first becomes active when an
        // unlock is displayed. The service is a separate child and stays active, which lets it
        // serve requests while the panel is closed.
        object->SetActive(false);
        service = root->CreateChild("PopupManager")->AddComponent<PopupManager>();
        service->popupUnlocked = panel;
        engine.AddRoot(std::move(root));
    }
    bool IsOpen() const { return panel->GetGameObject().IsActiveSelf(); }
};

TEST_F(SmallBehaviours, UnlockPanelRunsItsCloseActionOnceAndServesWaitingRequestsInTurn) {
    UnlockPanel unlock(*engine);
    Step();
    const auto icon = engine::Sprite::Circle(8);
    int closedFirst = 0;
    int closedSecond = 0;
    unlock.service->DisplayUnlock("FLIRT BOOK", "UNLOCKED", icon, [&closedFirst] { ++closedFirst; });
    // This request arrives while the first panel is open. It must neither replace the shown texts
    // nor lose its own close action.
    unlock.service->DisplayUnlock("SECOND", "ANOTHER", engine::Sprite{}, [&closedSecond] { ++closedSecond; });
    ASSERT_TRUE(unlock.IsOpen());
    EXPECT_EQ(unlock.panel->tTitle->text, "FLIRT BOOK");
    EXPECT_EQ(unlock.panel->tMessage->text, "UNLOCKED");
    EXPECT_EQ(unlock.panel->image->sprite, icon);

    Step(3);  // the second request waits while the first panel is open
    EXPECT_EQ(unlock.panel->tTitle->text, "FLIRT BOOK");
    EXPECT_EQ(closedFirst, 0);

    Tap(UnlockPanel::CLOSE);
    // The first action has run exactly once, although the panel was opened again within the same
    // tap.
    EXPECT_EQ(closedFirst, 1);
    ASSERT_TRUE(unlock.IsOpen());  // the waiting request found the panel closed and opened it again
    EXPECT_EQ(unlock.panel->tTitle->text, "SECOND");
    // The second request carries an empty sprite, and the icon of the first must not linger in the
    // image.
    EXPECT_FALSE(unlock.panel->image->sprite);

    Tap(UnlockPanel::CLOSE);
    EXPECT_FALSE(unlock.IsOpen());
    // The close action belongs to one launch and is used up by the tap, so the counts below stay
    // at 1.
    unlock.panel->Hide();  // closing again without a new launch runs nothing
    Step();
    EXPECT_EQ(closedFirst, 1);
    EXPECT_EQ(closedSecond, 1);
}

// A hold button on the canvas and a record of its events, with the game time of each hold.
struct HoldButton {
    // The first point is the centre of the button, 300 + 200 and 1100 + 100. The second lies well
    // above its top edge at 1300.
    static constexpr Vec2 ON{500, 1200};
    static constexpr Vec2 OFF{600, 2400};
    BqButton* button = nullptr;
    int presses = 0;
    int releases = 0;
    int longPresses = 0;
    std::vector<double> holdTimes;

    explicit HoldButton(engine::Engine& engine, float holdTimer) {
        auto root = SmallBehaviours::NewCanvas();
        engine::GameObject* object = SmallBehaviours::AddRect(*root, "Boost", {300, 1100, 400, 200});
        object->AddComponent<engine::Image>();
        button = object->AddComponent<BqButton>();
        engine.AddRoot(std::move(root));
        button->Init(holdTimer);
        // The handlers capture this object, so it must stay in place and outlive the events it
        // records. A test that goes on stepping after dropping it has to destroy the button first.
        button->onPress.Add(engine::MakeHandler([this] { ++presses; }));
        button->onRelease.Add(engine::MakeHandler([this] { ++releases; }));
        button->onLongPress.Add(engine::MakeHandler([this] { ++longPresses; }));
        button->onHold.Add(engine::MakeHandler([this] { holdTimes.push_back(engine::Time::time()); }));
    }
};

TEST_F(SmallBehaviours, BqButtonFiresTheLongPressOnceAndTheHoldEveryLateFrameAfterTheLaunchTime) {
    struct Case {
        double heldSeconds;
        int longPresses;
    };
    // With a launch time of 1 second the first hold comes about 1.4 seconds after the press.
    // Holding for 1.2 seconds is past the launch time but still too short, while 1.5 seconds is
    // enough.
    for (const Case c : {Case{1.2, 0}, Case{1.5, 1}}) {
        SCOPED_TRACE(c.heldSeconds);
        HoldButton hold(*engine, 1.0f);
        Step();
        Pointer(PointerAction::Press, HoldButton::ON);
        Step();
        const double pressedAt = engine::Time::time();
        // The step that delivered the press counts as the first frame, hence the minus one: 1.5 s
        // x 60 = 90 frames, of which 89 are left.
        Step(static_cast<int>(std::lround(c.heldSeconds * 60.0)) - 1);
        // The time is read before the release is injected, so it marks the last frame in which the
        // button was still held.
        const double releasedAt = engine::Time::time();
        Pointer(PointerAction::Release, HoldButton::ON);
        Step(60);  // a released button holds no more

        EXPECT_EQ(hold.presses, 1);
        EXPECT_EQ(hold.releases, 1);
        EXPECT_EQ(hold.longPresses, c.longPresses);
        if (c.longPresses == 0) {
            EXPECT_TRUE(hold.holdTimes.empty());
        } else {
            ASSERT_FALSE(hold.holdTimes.empty());
            // The tolerance is one and a half frames, since a hold can only fall on a frame and
            // not at exactly 1.4 seconds.
            EXPECT_NEAR(hold.holdTimes.front() - pressedAt, 1.4, 1.5 / 60.0);
            EXPECT_NEAR(hold.holdTimes.back(), releasedAt, 1e-9);  // the release frame holds no more
            // The distance between the first and last hold in frames, plus one to count both ends.
            // If they fall 84 and 89 frames after the press, that makes 6, and the list must hold
            // as many entries: no frame skipped and none doubled.
            const double frames = (hold.holdTimes.back() - hold.holdTimes.front()) * 60.0 + 1.0;
            EXPECT_EQ(static_cast<long>(hold.holdTimes.size()), std::lround(frames));
        }
        // The canvas goes before the recorder leaves scope, because the handlers point into it and
        // the engine lives on for the next case.
        engine->Destroy(hold.button->GetGameObject().GetParent());
        Step();
    }
}

TEST_F(SmallBehaviours, BqButtonStopsHoldingWhenThePointerLeavesAndIgnoresAReleaseOutside) {
    HoldButton hold(*engine, 0.2f);
    Step();
    Pointer(PointerAction::Press, HoldButton::ON);
    Step(30);  // 0.5 s: past the launch time, short of the hold
    // At 0.5 seconds the hold is under way but has not fired. The 120 frames that follow would be
    // ample for it if leaving the button did not cancel it.
    Pointer(PointerAction::Move, HoldButton::OFF);
    Step(120);
    Pointer(PointerAction::Release, HoldButton::OFF);
    Step();
    EXPECT_EQ(hold.presses, 1);
    EXPECT_EQ(hold.longPresses, 0);
    EXPECT_TRUE(hold.holdTimes.empty());
    // The press was counted, yet letting go outside raises no release, so the two counts need not
    // match.
    EXPECT_EQ(hold.releases, 0);
}

TEST_F(SmallBehaviours, ResponsiveButtonLimitNarrowsOnlyWiderButtonsAndKeepsTheirAnchors) {
    struct Case {
        const char* name;
        Vec2 anchorMin;
        Vec2 anchorMax;
        float sizeDeltaX;
        float width;
    };
    // The cap is 200. The stretched button is 400 - 150 = 250 wide; since its anchors stay, a
    // width of 200 means a size delta of -200, not 200. The button of 150 is left as it is and not
    // widened.
    const Case cases[] = {
        {"fixed 250 wide", {0.5f, 0.5f}, {0.5f, 0.5f}, 250.0f, 200.0f},
        {"fixed 150 wide", {0.5f, 0.5f}, {0.5f, 0.5f}, 150.0f, 150.0f},
        {"stretched to 250 in a 400 wide row", {0.0f, 0.5f}, {1.0f, 0.5f}, -150.0f, 200.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto root = NewCanvas();
        engine::GameObject* row = AddRect(*root, "Row", {100, 100, 400, 100});
        engine::RectTransform* rect = row->CreateChild("Button", true)->GetRectTransform();
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->sizeDelta = {c.sizeDeltaX, 80.0f};
        auto* limit = row->AddComponent<ResponsiveButtonLimit>();
        limit->button = rect;
        engine->AddRoot(std::move(root));

        // Called directly, so the new width is there without stepping a frame.
        limit->Refresh();
        EXPECT_FLOAT_EQ(rect->GetLocalRect().width, c.width);
        EXPECT_EQ(rect->anchorMin, c.anchorMin);
        EXPECT_EQ(rect->anchorMax, c.anchorMax);
        // The parent of the row is the canvas, so the whole tree of this case is removed before
        // the next one is built.
        engine->Destroy(row->GetParent());
        Step();
    }
}

TEST_F(SmallBehaviours, LayoutPassArrangesTheScreenOnceThenLeavesItsElementsAlone) {
    auto root = NewCanvas();
    engine::GameObject* screen = AddRect(*root, "Screen", {0, 1000, 1242, 1000});
    auto* column = screen->AddComponent<engine::VerticalLayoutGroup>();
    column->padding.top = 10.0f;
    column->spacing = 20.0f;
    column->childControlWidth = true;
    column->SetEnabled(false);  // as the scene keeps it until the pass
    engine::RectTransform* add = AddRect(*screen, "Add", {0, 0, 300, 100})->GetRectTransform();
    engine::RectTransform* merge = AddRect(*screen, "Merge", {0, 0, 300, 50})->GetRectTransform();
    auto* pass = root->AddComponent<DeactivateLayoutAfterSetup>();
    auto* limit = root->AddComponent<ResponsiveButtonLimit>();
    limit->button = add;
    // The pass works on what it is handed here: the groups to switch, the rectangle to lay out and
    // the width limits to apply.
    pass->verticalLayouts = {column};
    pass->rectParent = screen->GetRectTransform();
    pass->buttonLimits = {limit};
    engine->AddRoot(std::move(root));
    Step();
    // Merge is still where AddRect put it, at the lower left corner of the screen object, which
    // begins at y 1000.
    EXPECT_EQ(merge->GetCanvasRect(), (Rect{0, 1000, 300, 50}));  // a disabled group places nothing

    pass->ToggleAll(true);
    Step();  // an enabled group lays out in the layout phase
    // Counted down from the top at 2000: 10 of padding, 100 for Add and 20 of spacing leave 1870,
    // and Merge is 50 high, so it starts at 1820. Its width is that of the column.
    EXPECT_EQ(merge->GetCanvasRect(), (Rect{0, 1820, 1242, 50}));

    // No frame is stepped before the checks, so the refresh has to arrange, switch the group off
    // and apply the limits within the call.
    pass->ForceLayoutRefresh();
    EXPECT_FALSE(column->IsEnabled());
    // Add was stretched to 1242 with its centre at 621; cut to 200 about that point, it starts at
    // 521. Vertically it sits at 2000 - 10 - 100 = 1890.
    EXPECT_EQ(add->GetCanvasRect(), (Rect{521, 1890, 200, 100}));  // capped about its centre
    EXPECT_EQ(merge->GetCanvasRect(), (Rect{0, 1820, 1242, 50}));

    merge->anchoredPosition.y -= 300.0f;  // as a tween would move it
    Step();
    // An enabled group would have put Merge back at 1820. Switched off, it leaves the move in
    // place: 1820 - 300 = 1520.
    EXPECT_EQ(merge->GetCanvasRect(), (Rect{0, 1520, 1242, 50}));
}

TEST_F(SmallBehaviours, CursorCopiesTheSpritesRegionIntoItsOwnTexture) {
    // Red follows x and green follows y, so each of the 16 pixels has a colour of its own and a
    // copy taken from the wrong place shows.
    const engine::Sprite sheet = engine::Sprite::Generate("hands", 4, 4, [](int x, int y) {
        return engine::Color{static_cast<float>(x) / 4.0f, static_cast<float>(y) / 4.0f, 0.5f, 1.0f};
    });
    auto object = engine::GameObject::Create("Cursor");
    auto* cursor = object->AddComponent<CustomCursorPointer>();
    // The region starts at x 1 and y 2. The unequal offsets would reveal swapped axes or a copy
    // that began at the sheet's corner.
    cursor->sprites[CustomCursorPointer::PRESSED] =
        engine::Sprite(sheet.GetSharedTexture(), Rect{1, 2, 2, 2}, "pressed");
    engine->AddRoot(std::move(object));

    // The copy is already there once the root has been added; no frame has to run first. The
    // cursor owns the texture, and this pointer only looks at it.
    const engine::Texture* copy = cursor->textures[CustomCursorPointer::PRESSED].get();
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->GetWidth(), 2);
    ASSERT_EQ(copy->GetHeight(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            // Pixel 0, 0 of the copy must match pixel 1, 2 of the sheet, and pixel 1, 1 must match
            // 2, 3.
            EXPECT_EQ(copy->GetPixel(x, y), sheet.GetTexture()->GetPixel(1 + x, 2 + y)) << x << "," << y;
        }
    }
    EXPECT_EQ(cursor->textures[CustomCursorPointer::RELEASED], nullptr);  // no picture: that hand is not drawn
}

}  // namespace
