/*
 * Drives the engine's interface and input code from end to end without a window: a test builds a
 * small scene, queues pointer or key input, runs frames with Step and then checks what the objects
 * report. Layout points are given in canvas units with y pointing up, and ToScreen turns them into
 * the screen pixels that input and raycasts take. Queued input has no effect until the next Step,
 * so the number of injections between two Steps decides what counts as one frame. Tests driven by
 * a case table either destroy their canvas after each case or let one case start from the state
 * the last one left, so the order of the cases can matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/ParentConstraint.hpp"
#include "engine/ui/RectMask.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiPainter.hpp"
#include "engine/ui/UiSnapshot.hpp"
#include "engine/render/Renderer.hpp"
#include "tests/support/GeometryRenderer.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using engine::Input;
using engine::PointerAction;
using engine::Rect;
using engine::Vec2;

// A headless engine and platform on the default 414 x 896 screen, so screen and canvas units differ.
struct UiFixture : HeadlessEngineTest {
    // A fresh scene: one canvas filling the reference resolution.
    engine::GameObject* NewCanvas(int sortingOrder = 0) {
        auto root = engine::GameObject::Create("Canvas", true);
        root->GetRectTransform()->Stretch();
        root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        // Ownership passes to the engine here. The returned pointer is a plain handle for adding
        // children or for Destroy, and must not be used after the canvas is destroyed.
        return engine->AddRoot(std::move(root));
    }
    // The rectangle is measured from the parent's lower-left corner, so it holds true canvas
    // coordinates only under a parent that starts at 0, 0. Inside a mask at x 100, a child given x
    // 200 begins at canvas x 300.
    static engine::GameObject* AddRect(engine::GameObject& parent, std::string name, Rect canvasRect) {
        engine::GameObject* object = parent.CreateChild(std::move(name), true);
        // Both anchors sit on the parent's corner and the position is the rectangle's centre. As
        // the anchors form a point, sizeDelta is the plain size, which later lets tests resize an
        // object by setting it.
        object->GetRectTransform()->SetAnchored({0.0f, 0.0f}, {canvasRect.width, canvasRect.height},
                                                canvasRect.Center());
        return object;
    }
    static engine::Image* AddImage(engine::GameObject& parent, std::string name, Rect canvasRect) {
        return AddRect(parent, std::move(name), canvasRect)->AddComponent<engine::Image>();
    }
    static Vec2 ToScreen(Vec2 canvasPoint) {
        return engine::ui::CanvasScaling::ForScreen().CanvasToScreen(canvasPoint);
    }
    // The press gets a frame of its own, while the move and the release share the next one. When
    // the release point lies elsewhere, the interface therefore sees the pointer leave the pressed
    // object before it sees the release.
    void Tap(Vec2 pressAt, Vec2 releaseAt) {
        Input::InjectPointer(PointerAction::Press, ToScreen(pressAt));
        Step();
        Input::InjectPointer(PointerAction::Move, ToScreen(releaseAt));
        Input::InjectPointer(PointerAction::Release, ToScreen(releaseAt));
        Step();
    }
};

// A miss gives a null graphic, which becomes the word none, so case tables can list hits and
// misses alike as plain names.
std::string NameOf(const engine::Graphic* g) {
    return g != nullptr ? g->GetGameObject().GetName() : "none";
}

TEST_F(UiFixture, RaycastPicksTheTopmostTarget) {
    engine::GameObject* above = NewCanvas(5);  // first in the scene, but sorted above the other canvas
    AddImage(*above, "aboveCorner", {100, 100, 100, 100});
    engine::GameObject* canvas = NewCanvas(0);
    AddImage(*canvas, "low", {100, 100, 400, 400});
    AddImage(*canvas, "high", {300, 300, 400, 400});
    // It has the same rectangle as "high" and comes later among the siblings, so it would win at
    // 350, 350 if raycastTarget were ignored.
    AddImage(*canvas, "ghost", {300, 300, 400, 400})->raycastTarget = false;
    engine::GameObject* group = AddRect(*canvas, "group", {0, 0, 1242, 2688});
    // The flag is set on the group while the image is on its child, so "passed" lets the pointer
    // through only if the ray test looks at the parents too.
    group->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    AddImage(*group, "passed", {100, 450, 100, 100});
    auto* hidden = AddImage(*canvas, "hidden", {100, 100, 400, 400});
    // The inactive image covers "low" completely and is the last sibling, so counting it would
    // change the answer at 350, 350 and at both points where "low" is expected.
    hidden->GetGameObject().SetActive(false);

    struct Case {
        Vec2 at;
        const char* hit;
    };
    // At 150, 150 the higher sortingOrder beats "low"; 250, 150 is past the small corner image,
    // which ends at x 200, so "low" is hit. The point 150, 470 lies within "passed" and still
    // reaches "low". At 1000, 2000 there is just the group's rectangle, which has no graphic to
    // hit.
    for (const Case c : {Case{{350, 350}, "high"}, Case{{150, 150}, "aboveCorner"}, Case{{150, 470}, "low"},
                         Case{{250, 150}, "low"}, Case{{1000, 2000}, "none"}}) {
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(NameOf(engine::EventSystem::RaycastScreen(ToScreen(c.at))), c.hit);
    }
}

// Keeps every corner it is asked to draw, in output pixels.
class CornerRecorder final : public GeometryRenderer {
public:
    void DrawGeometry(const engine::Texture*, std::span<const engine::render::Vertex> vertices,
                      std::span<const int> indices) override {
        // Indices are expanded in order, so each run of three entries is one triangle and a corner
        // shared by two triangles is stored twice. An uncut quad thus gives 6 entries, which the
        // clipping test relies on when it skips the background.
        for (const int i : indices) {
            corners.push_back(vertices[static_cast<size_t>(i)]);
        }
    }
    std::vector<engine::render::Vertex> corners;
};

// A card half past its mask's right edge: only its inner half is drawn, with the texture's left half, and
// only that half takes the pointer; what lies inside the mask is drawn as before.
TEST_F(UiFixture, AMaskClipsWhatIsDrawnBelowItAndWhereThePointerReaches) {
    engine::GameObject* canvas = NewCanvas();
    AddImage(*canvas, "behind", {0, 0, 1242, 2688});
    engine::GameObject* mask = AddRect(*canvas, "mask", {100, 100, 400, 400});
    mask->AddComponent<engine::RectMask>();
    AddImage(*mask, "card", {200, 50, 400, 200});     // 300 to 700 across the canvas
    AddImage(*mask, "inside", {50, 250, 100, 100});  // 150 to 250
    Step();

    // The point 600, 250 is inside the card's own rectangle, 300 to 700 across, but past the
    // mask's right edge at 100 + 400 = 500. The pointer must fall through to the image behind.
    for (const auto& [at, hit] : {std::pair{Vec2{350, 250}, "card"}, std::pair{Vec2{600, 250}, "behind"},
                                  std::pair{Vec2{200, 400}, "inside"}}) {
        SCOPED_TRACE(hit);
        EXPECT_EQ(NameOf(engine::EventSystem::RaycastScreen(ToScreen(at))), hit);
    }

    CornerRecorder target;
    const engine::ui::CanvasScaling scaling = engine::ui::CanvasScaling::ForScreen();
    // The painter gets the same scaling that ToScreen uses, so the recorded corners can be
    // compared directly with converted canvas points.
    engine::ui::UiPainter(target, scaling).DrawSnapshot(engine::ui::UiSnapshot::Capture());
    ASSERT_EQ(target.corners.size() % 3, 0u);
    const float maskRight = ToScreen({500, 0}).x;
    const float cardLeft = ToScreen({300, 0}).x;
    size_t cardCorners = 0;
    float cardRight = 0.0f;
    // The background spans the full 1242 units and is not under the mask, so its 6 corners have to
    // be left out of the bound on x. This depends on "behind" being drawn first.
    for (size_t i = 6; i < target.corners.size(); ++i) {  // after the two triangles behind everything
        const engine::render::Vertex& v = target.corners[i];
        EXPECT_LE(v.position.x, maskRight + 1e-3f);
        // This picks out corners of the card: "inside" ends at x 250, left of the card's 300, and
        // the limit of 340 leaves out corners on the card's top edge at 350.
        if (v.position.x >= cardLeft - 1e-3f && v.position.y < ToScreen({0, 340}).y) {
            ++cardCorners;
            cardRight = std::max(cardRight, v.position.x);
            // A corner made by the cut needs a texture coordinate worked out anew: 500 is 200
            // units into a card 400 wide, so u is 0.5. Moving the corner without adjusting u would
            // squeeze the whole texture into the visible half.
            if (std::abs(v.position.x - maskRight) < 1e-3f) {
                EXPECT_NEAR(v.uv.x, 0.5f, 1e-4f);  // the cut falls half way across the texture
            }
        }
    }
    // The bound on x inside the loop would also hold if the card were not drawn at all. These two
    // checks make sure that it was, and that it reaches right up to the mask's edge.
    EXPECT_GE(cardCorners, 6u);
    EXPECT_NEAR(cardRight, maskRight, 1e-3f);
}

TEST_F(UiFixture, ClickIsAPressAndReleaseOnTheSameInteractableButton) {
    struct Case {
        const char* name;
        Vec2 pressAt;
        Vec2 releaseAt;
        bool interactable;
        bool groupInteractable;
        int topClicks;
        int belowClicks;
    };
    // The top button covers 300 to 700 by 1100 to 1300 and the lower one 200 to 1000 by 1000 to
    // 1400. So 500, 1200 is on both, 300, 1050 is below the top one's lower edge, and 600, 2400 is
    // on neither.
    const Vec2 onTop{500, 1200};
    const Vec2 onBelowOnly{300, 1050};
    const Vec2 nowhere{600, 2400};
    // The last two numbers are the clicks expected on the top and the lower button. A button that
    // can't be used still takes the hit, so the lower one must not get a click through it.
    const Case cases[] = {
        {"tap on the top button's label", onTop, onTop, true, true, 1, 0},
        {"tap on the button below", onBelowOnly, onBelowOnly, true, true, 0, 1},
        {"press on top, release below", onTop, onBelowOnly, true, true, 0, 0},
        {"press on top, release outside", onTop, nowhere, true, true, 0, 0},
        {"top not interactable still blocks", onTop, onTop, false, true, 0, 0},
        {"group not interactable", onTop, onTop, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* canvas = NewCanvas();
        auto* below = AddImage(*canvas, "below", {200, 1000, 800, 400})->GetGameObject().AddComponent<engine::Button>();
        // The group fills the canvas from 0, 0, so the top button's rectangle can still be given
        // in canvas coordinates. The group has no graphic of its own, which leaves the lower
        // button within reach.
        engine::GameObject* group = AddRect(*canvas, "group", {0, 0, 1242, 2688});
        group->AddComponent<engine::CanvasGroup>()->interactable = c.groupInteractable;
        engine::GameObject* topObject = AddRect(*group, "top", {300, 1100, 400, 200});
        topObject->AddComponent<engine::Image>();
        auto* top = topObject->AddComponent<engine::Button>();
        top->interactable = c.interactable;
        topObject->CreateChild("label", true)->AddComponent<engine::Text>()->text = "GO";
        // Stretched over its parent, the label lies under the pointer at 500, 1200, so a tap there
        // has to count for the button that holds the label.
        topObject->GetChildByIndex(0)->GetRectTransform()->Stretch();
        int topClicks = 0;
        int belowClicks = 0;
        top->onClick.Add(engine::MakeHandler([&topClicks] { ++topClicks; }));
        below->onClick.Add(engine::MakeHandler([&belowClicks] { ++belowClicks; }));

        Tap(c.pressAt, c.releaseAt);
        // The extra frames give a late or repeated click the chance to show up in the counts.
        Step(3);
        EXPECT_EQ(topClicks, c.topClicks);
        EXPECT_EQ(belowClicks, c.belowClicks);
        // The next case puts its buttons in the same place, so this canvas has to go first. Its
        // handlers also hold references to counters that end with this pass of the loop.
        engine->Destroy(canvas);
        Step();
    }
}

TEST_F(UiFixture, PressedButtonTintsItsTargetUntilReleased) {
    engine::GameObject* canvas = NewCanvas();
    engine::Image* image = AddImage(*canvas, "button", {300, 1100, 400, 200});
    auto* button = image->GetGameObject().AddComponent<engine::Button>();
    Input::InjectPointer(PointerAction::Press, ToScreen({500, 1200}));
    Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(button->GetTransitionTint(), button->colors.pressedColor);
    // The pointer is still held down here. Being pressed depends on where the pointer is as well
    // as on whether it is down, so leaving the button ends the pressed look before any release.
    Input::InjectPointer(PointerAction::Move, ToScreen({600, 2400}));  // slides off: looks released
    Step();
    EXPECT_FALSE(button->IsPressed());
    Input::InjectPointer(PointerAction::Release, ToScreen({600, 2400}));
    Step();
    EXPECT_EQ(button->GetTransitionTint(), button->colors.normalColor);
}

TEST_F(UiFixture, MouseIsTouchZeroWithTouchScreenPhases) {
    // These points are screen pixels and skip ToScreen, as the touch positions and deltas are
    // checked in the same units.
    const Vec2 at{100, 200};
    Input::InjectPointer(PointerAction::Press, at);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // No input is queued for this frame, so the held touch turns from Began to Stationary and the
    // button-down flag, which lasts one frame, drops.
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    Input::InjectPointer(PointerAction::Move, {110, 205});
    Input::InjectPointer(PointerAction::Press, {300, 300}, 1);  // a second finger lands
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    // From 100, 200 to 110, 205 gives a delta of 10, 5. The second finger's press in the same
    // frame must not disturb the first finger's phase or delta.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{10, 5}));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, engine::TouchPhase::Began);
    Input::InjectPointer(PointerAction::Release, {110, 205});
    Input::InjectPointer(PointerAction::Release, {300, 300}, 1);
    Step();
    // A released touch stays in the list for one frame as Ended, so that code polling each frame
    // can see it. The count falls to 0 a frame later.
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step();
    EXPECT_EQ(Input::GetTouchCount(), 0);

    // a tap shorter than a frame is still seen: it began and ended in that frame
    Input::InjectPointer(PointerAction::Press, at);
    Input::InjectPointer(PointerAction::Release, at);
    Step();
    ASSERT_EQ(Input::GetTouchCount(), 1);
    // One touch has one phase, and the release wins over the press. The mouse flags are separate,
    // so both down and up are true in this frame.
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Input::InjectKey(engine::KeyCode::T, true);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::T));
    // With no new key event, GetKeyDown drops after its one frame while GetKey stays true until
    // the release is injected.
    Step();
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::T));
    EXPECT_TRUE(Input::GetKey(engine::KeyCode::T));
    Input::InjectKey(engine::KeyCode::T, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::T));
    EXPECT_FALSE(Input::GetKey(engine::KeyCode::T));
}

TEST_F(UiFixture, PointerOverUiTellsWhichTouchesLandOnTheInterface) {
    engine::GameObject* canvas = NewCanvas();
    AddImage(*canvas, "panel", {0, 0, 1242, 600});
    // The panel reaches up to y 600, so finger 0 at 300 is on it and finger 1 at 1800 is above it.
    // The answer is kept for each finger, not for the pointer as a whole.
    Input::InjectPointer(PointerAction::Press, ToScreen({600, 300}), 0);
    Input::InjectPointer(PointerAction::Press, ToScreen({600, 1800}), 1);
    Step();
    EXPECT_TRUE(Input::IsPointerOverUi(0));
    EXPECT_FALSE(Input::IsPointerOverUi(1));
    EXPECT_FALSE(Input::IsPointerOverUi(7));  // no such finger
}

TEST_F(UiFixture, EventTriggerHearsPointerEventsInOrder) {
    struct Case {
        const char* name;
        Vec2 releaseAt;
        std::vector<std::string> heard;
    };
    const Vec2 on{500, 1200};
    // A touch that ends on the target gets its click after the up, and then an exit, since the
    // finger is gone. When released outside, the move in the same frame brings the exit first; the
    // up still goes to the object that was pressed, and there is no click.
    for (const Case& c : {Case{"released on it", on, {"enter", "down", "up", "click", "exit"}},
                          Case{"released outside", {600, 2400}, {"enter", "down", "exit", "up"}}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* canvas = NewCanvas();
        engine::Image* image = AddImage(*canvas, "target", {300, 1100, 400, 200});
        auto* trigger = image->GetGameObject().AddComponent<engine::EventTrigger>();
        std::vector<std::string> heard;
        const std::pair<engine::EventTriggerType, const char*> kinds[] = {
            {engine::EventTriggerType::PointerEnter, "enter"}, {engine::EventTriggerType::PointerExit, "exit"},
            {engine::EventTriggerType::PointerDown, "down"},   {engine::EventTriggerType::PointerUp, "up"},
            {engine::EventTriggerType::PointerClick, "click"},
        };
        for (const auto& [type, word] : kinds) {
            // Each handler keeps its own copy of the word but refers to the shared list, so the
            // events land there in the order they are sent.
            trigger->AddEntry(type).callback.Add(engine::MakeHandler<const engine::PointerEventData&>(
                [&heard, w = std::string(word)](const auto&) { heard.push_back(w); }));
        }
        Tap(on, c.releaseAt);
        EXPECT_EQ(heard, c.heard);
        engine->Destroy(canvas);
        Step();
    }
}

TEST_F(UiFixture, TextMeasuresHeadlessWithSizeTagsAndWrapping) {
    engine::GameObject* canvas = NewCanvas();
    auto* text = AddRect(*canvas, "text", {0, 0, 2000, 400})->AddComponent<engine::Text>();
    // The measurements below are read straight after the fields change, with no Step between, so
    // they must reflect the current text, size and wrapping at once.
    text->fontSize = 100.0f;
    text->text = "HEARTS";
    const float oneWord = text->GetPreferredWidth();
    const float oneLine = text->GetPreferredHeight();
    ASSERT_GT(oneWord, 100.0f);
    EXPECT_GT(oneLine, 100.0f);

    // The tag's 200 is twice the fontSize of 100, so the width should double. The tolerance is 5
    // percent of a word, as glyph widths need not scale exactly.
    text->text = "<size=200>HEARTS</size>";
    EXPECT_NEAR(text->GetPreferredWidth(), 2.0f * oneWord, 0.05f * oneWord);

    text->text = "HEARTS\nHEARTS";
    // Width is that of the widest line, not the sum of the lines, so two equal lines measure as
    // wide as one and twice as high.
    EXPECT_NEAR(text->GetPreferredWidth(), oneWord, 1.0f);
    EXPECT_NEAR(text->GetPreferredHeight(), 2.0f * oneLine, 1.0f);

    text->text = "HEARTS HEARTS HEARTS";
    EXPECT_NEAR(text->GetPreferredHeight(), oneLine, 1.0f);  // fits in 2000 units
    // At one and a half words wide, no two words fit side by side, which makes three lines.
    // Turning wrapping off brings back one line even though the box is still too narrow.
    text->GetRectTransform()->sizeDelta = {oneWord * 1.5f, 400.0f};
    EXPECT_NEAR(text->GetPreferredHeight(), 3.0f * oneLine, 1.0f);  // one word a line
    text->wordWrap = false;
    EXPECT_NEAR(text->GetPreferredHeight(), oneLine, 1.0f);
}

TEST_F(UiFixture, LayoutRunsParentsFirstAndOnlyWhereSomethingChanged) {
    // The tree is put together before the engine gets it, instead of with NewCanvas, so that both
    // groups can be disabled first and then enabled in a chosen order.
    auto root = engine::GameObject::Create("Canvas", true);
    root->GetRectTransform()->Stretch();
    root->AddComponent<engine::Canvas>();
    engine::GameObject* outer = AddRect(*root, "Outer", {0.0f, 0.0f, 600.0f, 1000.0f});
    engine::GameObject* row = AddRect(*outer, "Row", {0.0f, 0.0f, 10.0f, 10.0f});
    AddRect(*outer, "Below", {0.0f, 0.0f, 10.0f, 10.0f});
    engine::GameObject* cell = AddRect(*row, "Cell", {0.0f, 0.0f, 10.0f, 10.0f});
    AddRect(*row, "Next", {0.0f, 0.0f, 10.0f, 10.0f});
    auto* column = outer->AddComponent<engine::VerticalLayoutGroup>();
    auto* cells = row->AddComponent<engine::HorizontalLayoutGroup>();
    // The casts give both list entries one type, which a braced list in a range-based for loop
    // needs.
    for (engine::LayoutGroup* group : {static_cast<engine::LayoutGroup*>(column), static_cast<engine::LayoutGroup*>(cells)}) {
        group->childControlWidth = true;
        group->childControlHeight = true;
        group->SetEnabled(false);
    }
    engine->AddRoot(std::move(root));
    cells->SetEnabled(true);  // the inner group joins first
    column->SetEnabled(true);
    Step();
    // The column splits 600 by 1000 between two children, so the row becomes 600 by 500, and the
    // row's two cells get 300 by 500. Had the row been laid out before its parent, the cells would
    // have shared its initial width of 10.
    EXPECT_EQ(cell->GetRectTransform()->GetLocalRect().width, 300.0f);  // half of the row its parent placed
    EXPECT_EQ(cell->GetRectTransform()->GetLocalRect().height, 500.0f);
    EXPECT_FALSE(column->HasChangedSinceBuilt());
    EXPECT_FALSE(cells->HasChangedSinceBuilt());

    // Only the column counts as changed at this point. With a gap of 100, each of its children
    // gets (1000 - 100) / 2 = 450, and the row's new height must then make the inner group lay out
    // again within the same Step.
    column->spacing = 100.0f;
    EXPECT_TRUE(column->HasChangedSinceBuilt());
    EXPECT_FALSE(cells->HasChangedSinceBuilt());
    Step();
    EXPECT_EQ(row->GetRectTransform()->GetLocalRect().height, 450.0f);
    EXPECT_EQ(cell->GetRectTransform()->GetLocalRect().height, 450.0f);  // in the same frame
}

TEST_F(UiFixture, AColumnSizedToItsChildrenGrowsAwayFromItsPivot) {
    engine::GameObject* canvas = NewCanvas();
    engine::GameObject* viewport = AddRect(*canvas, "Viewport", {100.0f, 200.0f, 800.0f, 1000.0f});
    engine::GameObject* content = viewport->CreateChild("Content", true);
    engine::RectTransform* column = content->GetRectTransform();
    column->anchorMin = {0.0f, 0.0f};  // along the viewport's bottom, as wide as it
    column->anchorMax = {1.0f, 0.0f};
    // With the pivot on the bottom edge, which is also where the anchors are, any added height
    // goes upwards.
    column->pivot = {0.5f, 0.0f};
    column->sizeDelta = {0.0f, 10.0f};
    std::vector<engine::GameObject*> children;
    for (const float height : {100.0f, 50.0f, 30.0f}) {
        children.push_back(AddRect(*content, "Child", {0.0f, 0.0f, 200.0f, height}));
    }
    auto* stack = content->AddComponent<engine::VerticalLayoutGroup>();
    // The expected sums below show the third value at the top of the column and the fourth at the
    // bottom.
    stack->padding = {0.0f, 0.0f, 20.0f, 5.0f};
    stack->spacing = 10.0f;
    stack->childControlWidth = true;
    stack->childControlHeight = true;  // along its axis a sized column leaves its children their heights
    stack->sizeToChildren = true;
    Step();
    struct Seen {
        float columnHeight;
        std::vector<float> childTops;  // canvas y of each active child's top
    };
    auto seen = [&] {
        Seen s{column->GetCanvasRect().height, {}};
        // Inactive children are left out, so the list of tops gets shorter with them. The width
        // check covers the other axis: children made 200 wide must be widened to the viewport's
        // 800.
        for (engine::GameObject* child : children) {
            if (child->IsActiveSelf()) {
                const Rect r = child->GetRectTransform()->GetCanvasRect();
                s.childTops.push_back(r.y + r.height);
                EXPECT_EQ(r.width, 800.0f);
            }
        }
        return s;
    };
    const Seen all = seen();
    EXPECT_EQ(all.columnHeight, 20.0f + 100.0f + 10.0f + 50.0f + 10.0f + 30.0f + 5.0f);
    EXPECT_EQ(column->GetCanvasRect().y, 200.0f);  // the bottom stays where it is anchored
    // The column runs from y 200 to 425. The first top is 20 below that, at 405; the second is
    // another 100 + 10 lower, at 295; the last child stands 5 above the bottom and is 30 high, so
    // its top is at 235.
    EXPECT_EQ(all.childTops, (std::vector<float>{200.0f + 225.0f - 20.0f, 200.0f + 225.0f - 130.0f, 200.0f + 35.0f}));

    children[1]->SetActive(false);
    Step();
    const Seen two = seen();
    // Hiding the middle child removes its height of 50 and one gap of 10, so the column shrinks
    // from 225 to 165 and no hole is left where the child was.
    EXPECT_EQ(two.columnHeight, 20.0f + 100.0f + 10.0f + 30.0f + 5.0f);
    EXPECT_EQ(two.childTops, (std::vector<float>{200.0f + 165.0f - 20.0f, 200.0f + 35.0f}));
}

TEST_F(UiFixture, AConstrainedObjectFollowsTheWeightedMeanOfItsSources) {
    engine::GameObject* canvas = NewCanvas();
    auto* first = AddRect(*canvas, "First", {100.0f, 100.0f, 200.0f, 100.0f})->GetRectTransform();
    auto* second = AddRect(*canvas, "Second", {500.0f, 900.0f, 200.0f, 100.0f})->GetRectTransform();
    engine::GameObject* parent = AddRect(*canvas, "Parent", {0.0f, 0.0f, 1242.0f, 2688.0f});
    // Under a parent scaled by 2, an offset written as if it were local would move the follower
    // twice as far, so the expected canvas points would be missed.
    parent->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});  // the carried object moves in canvas units
    engine::GameObject* follower = AddRect(*parent, "Follower", {0.0f, 0.0f, 50.0f, 50.0f});
    follower->GetRectTransform()->pivot = {0.5f, 0.0f};
    auto* constraint = follower->AddComponent<engine::ParentConstraint>();
    constraint->sourcePoint = {0.5f, 0.0f};  // each source's bottom centre
    struct Case {
        float firstWeight;
        float secondWeight;
        bool constrainX;
        Vec2 pivotAt;
    };
    const Vec2 start = [&] {
        const Rect r = follower->GetRectTransform()->GetCanvasRect();
        return Vec2{r.x + r.width * 0.5f, r.y};
    }();
    // The bottom centres of the sources are 200, 100 and 600, 900. Equal weights give 400, 500,
    // and a lone weight of 3 gives the same as 1, since the sum is divided by the total weight. A
    // total of 0 moves nothing. The order matters: the first case expects the untouched start, and
    // the last one keeps x 600 from the case before it.
    for (const Case c : {Case{0.0f, 0.0f, true, start}, Case{1.0f, 0.0f, true, {200.0f, 100.0f}},
                         Case{0.5f, 0.5f, true, {400.0f, 500.0f}}, Case{0.0f, 3.0f, true, {600.0f, 900.0f}},
                         Case{1.0f, 0.0f, false, {600.0f, 100.0f}}}) {
        SCOPED_TRACE(testing::Message() << c.firstWeight << " " << c.secondWeight << " " << c.constrainX);
        constraint->sources = {engine::ParentConstraint::Source{first, c.firstWeight},
                               engine::ParentConstraint::Source{second, c.secondWeight}};
        constraint->constrainX = c.constrainX;
        Step();
        const Rect r = follower->GetRectTransform()->GetCanvasRect();
        EXPECT_NEAR(r.x + r.width * 0.5f, c.pivotAt.x, 0.01f);
        EXPECT_NEAR(r.y, c.pivotAt.y, 0.01f);
    }
    constraint->sources[1].transform = {};  // a source that went counts for nothing
    // Now the total weight is 0 again, so the follower must stay at the y of 100 where the last
    // case left it, rather than divide by zero or jump to the origin.
    constraint->sources[0].weight = 0.0f;
    Step();
    EXPECT_NEAR(follower->GetRectTransform()->GetCanvasRect().y, 100.0f, 0.01f);
}

TEST_F(UiFixture, AScrollViewFollowsTheDragWithinTheContentsEdges) {
    engine::GameObject* canvas = NewCanvas();
    engine::GameObject* view = AddRect(*canvas, "View", {100.0f, 500.0f, 1000.0f, 1000.0f});
    // The image is fully transparent but still a raycast target, so the view can be grabbed where
    // its content has no graphic.
    view->AddComponent<engine::Image>()->color = {1.0f, 1.0f, 1.0f, 0.0f};
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->dragFromPress = true;  // as the chat's column
    engine::RectTransform* content = view->CreateChild("Content", true)->GetRectTransform();
    // Anchor and pivot both sit at the bottom, so a y of 0 means the content's bottom is level
    // with the view's. Scrolling towards the top makes y negative.
    content->SetAnchored({0.5f, 0.0f}, {1000.0f, 3000.0f}, {}, {0.5f, 0.0f});
    scroll->content = content;
    struct Case {
        float contentHeight;
        float dragDown;  // canvas units, from the view's middle
        float position;  // afterwards, 0 at the bottom
    };
    // Each case goes on from the position before it. The view is 1000 high and the content 3000,
    // which leaves 2000 to scroll: 500 down gives 0.25, 400 more gives 0.45, 5000 stops at the
    // end, and 700 back up gives 1300 / 2000 = 0.65. Content of 600 is shorter than the view and
    // stays at 0.
    for (const Case c : {Case{3000.0f, 500.0f, 0.25f}, Case{3000.0f, 400.0f, 0.45f}, Case{3000.0f, 5000.0f, 1.0f},
                         Case{3000.0f, -700.0f, 0.65f}, Case{3000.0f, -9000.0f, 0.0f}, Case{600.0f, 300.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.contentHeight << " " << c.dragDown);
        content->sizeDelta.y = c.contentHeight;
        const Vec2 from{600.0f, 1000.0f};
        Input::InjectPointer(PointerAction::Press, ToScreen(from));
        Step();
        // With dragFromPress the drag is on after the press alone, before the pointer has moved.
        EXPECT_TRUE(scroll->IsDragging());
        for (int step = 1; step <= 4; ++step) {  // a drag over a few frames
            Input::InjectPointer(PointerAction::Move, ToScreen({from.x, from.y - c.dragDown * step / 4.0f}));
            Step();
        }
        Input::InjectPointer(PointerAction::Release, ToScreen({from.x, from.y - c.dragDown}));
        Step();
        EXPECT_FALSE(scroll->IsDragging());
        EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), c.position, 0.002f);
        EXPECT_LE(content->anchoredPosition.y, 0.0f);
    }
    content->sizeDelta.y = 3000.0f;
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Half of the 2000 units of travel is 1000, downwards. The setter moves the content at once,
    // with no Step needed.
    EXPECT_EQ(content->anchoredPosition.y, -1000.0f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(content->anchoredPosition.y, 0.0f);
}

// A carousel: a horizontal scroll view without edges, whose owner snaps the content back.
engine::ScrollRect* AddCarouselView(engine::GameObject& object) {
    auto* view = object.AddComponent<engine::ScrollRect>();
    view->horizontal = true;
    view->vertical = false;
    // The content in these tests is as wide as its view, so a view that kept to its edges would
    // have no room to move it.
    view->clamped = false;
    return view;
}

// A press in a carousel view drags its content once the pointer has gone the threshold, and clicks nothing
// under it; a press that stays within the threshold is still a tap on the button inside. A view that drags
// from the press takes the tap too.
TEST_F(UiFixture, ACarouselViewDragsItsContentAndTakesTheClick) {
    struct Case {
        const char* name;
        float movePixels;  // along x, on the screen
        int clicks;
        int drags;       // begin and end each
        float movedUnits;  // of the content, in canvas units
        bool fromPress = false;
    };
    // Input moves in pixels and content in canvas units, hence the division by scale. The expected
    // distance is the full pointer travel: what was spent on reaching the threshold is not lost
    // once the drag begins.
    const float scale = engine::ui::CanvasScaling::ForScreen().scale;
    const float threshold = engine::EventSystem::DRAG_THRESHOLD;
    const Case cases[] = {
        {"a tap", 0.0f, 1, 0, 0.0f},
        {"a wobble under the threshold", threshold - 1.0f, 1, 0, 0.0f},
        {"a drag to the left", -120.0f, 0, 1, -120.0f / scale},
        {"a drag to the right", 80.0f, 0, 1, 80.0f / scale},
        {"a tap on a view that drags from the press", 0.0f, 0, 1, 0.0f, true},
        {"a wobble on a view that drags from the press", threshold - 1.0f, 0, 1, (threshold - 1.0f) / scale, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* canvas = NewCanvas();
        engine::Image* viewImage = AddImage(*canvas, "view", {0, 1000, 1242, 600});
        engine::ScrollRect* view = AddCarouselView(viewImage->GetGameObject());
        view->dragFromPress = c.fromPress;
        engine::GameObject* content = AddRect(viewImage->GetGameObject(), "content", {0, 0, 1242, 600});
        view->content = content->GetRectTransform();
        engine::GameObject* card = AddRect(*content, "card", {400, 100, 400, 400});
        card->AddComponent<engine::Image>();
        auto* button = card->AddComponent<engine::Button>();
        int clicks = 0;
        int begins = 0;
        int ends = 0;
        button->onClick.Add(engine::MakeHandler([&clicks] { ++clicks; }));
        view->onBeginDrag.Add(engine::MakeHandler([&begins] { ++begins; }));
        view->onEndDrag.Add(engine::MakeHandler([&ends] { ++ends; }));
        // AddRect places the content by its centre, so its anchored x does not start at 0 and the
        // movement has to be measured as a difference.
        const float startX = content->GetRectTransform()->anchoredPosition.x;

        // The card covers 400 to 800 by 1100 to 1500 on the canvas, so the press lands on the
        // button and both the button and the view around it could claim it.
        const Vec2 press = ToScreen({600, 1300});
        Input::InjectPointer(PointerAction::Press, press);
        Step();
        Input::InjectPointer(PointerAction::Move, press + Vec2{c.movePixels / 2.0f, 0.0f});
        Step();
        Input::InjectPointer(PointerAction::Move, press + Vec2{c.movePixels, 0.0f});
        Step();
        // Checked while the pointer is still down, because the release ends the drag in either
        // kind of view.
        EXPECT_EQ(view->IsDragging(), c.drags > 0);
        Input::InjectPointer(PointerAction::Release, press + Vec2{c.movePixels, 0.0f});
        Step();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(begins, c.drags);
        EXPECT_EQ(ends, c.drags);
        EXPECT_NEAR(content->GetRectTransform()->anchoredPosition.x - startX, c.movedUnits, 0.01f);
        EXPECT_FALSE(view->IsDragging());
        engine->Destroy(canvas);
        Step();
    }
}

TEST_F(UiFixture, ACarouselViewHiddenMidDragEndsTheDrag) {
    engine::GameObject* canvas = NewCanvas();
    engine::Image* viewImage = AddImage(*canvas, "view", {0, 1000, 1242, 600});
    engine::ScrollRect* view = AddCarouselView(viewImage->GetGameObject());
    view->content = AddRect(viewImage->GetGameObject(), "content", {0, 0, 1242, 600})->GetRectTransform();
    int ends = 0;
    view->onEndDrag.Add(engine::MakeHandler([&ends] { ++ends; }));
    const Vec2 press = ToScreen({600, 1300});
    Input::InjectPointer(PointerAction::Press, press);
    Step();
    // This view keeps the default drag start, so the pointer has to pass the threshold first. The
    // assert after the frame makes sure there is a drag to interrupt.
    Input::InjectPointer(PointerAction::Move, press + Vec2{-100.0f, 0.0f});
    Step();
    ASSERT_TRUE(view->IsDragging());
    viewImage->GetGameObject().SetActive(false);
    // No Step runs between the hiding and this check, so the end of the drag has to be reported
    // from within SetActive.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(view->IsDragging());
    Input::InjectPointer(PointerAction::Release, press + Vec2{-100.0f, 0.0f});
    Step();
    EXPECT_EQ(ends, 1);  // the release finds nothing more to end
}

}  // namespace
