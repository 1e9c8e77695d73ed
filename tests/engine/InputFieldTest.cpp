/*
 * Drives a text field the way a user would: taps, typed text and editing keys are injected into
 * the input, and one step lets the field handle them. SetUp builds the canvas with the field, its
 * shown text and its placeholder, and collects the submit and end-of-edit events in two lists. A
 * test has to tap the field before typing, since text without the focus is ignored. GetText gives
 * the content alone, while the shown text may also carry the caret.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

using engine::Input;
using engine::PointerAction;
using engine::TextEditKind;

// One text field and a blank area beside it, on a canvas of its own.
struct InputFieldTest : HeadlessEngineTest {
    engine::InputField* field = nullptr;
    engine::Text* shown = nullptr;
    engine::GameObject* placeholder = nullptr;
    std::vector<std::string> submitted;
    std::vector<std::string> ended;

    void SetUp() override {
        HeadlessEngineTest::SetUp();
        auto root = engine::GameObject::Create("Canvas", true);
        root->GetRectTransform()->Stretch();
        root->AddComponent<engine::Canvas>();
        engine::GameObject* canvas = engine->AddRoot(std::move(root));
        engine::GameObject* object = canvas->CreateChild("Field", true);
        object->GetRectTransform()->SetAnchored({0.5f, 0.7f}, {800.0f, 130.0f});
        object->AddComponent<engine::Image>();
        field = object->AddComponent<engine::InputField>();
        shown = object->CreateChild("Text", true)->AddComponent<engine::Text>();
        field->textComponent = shown;
        placeholder = object->CreateChild("Placeholder", true);
        field->placeholder = placeholder->AddComponent<engine::Text>();
        // The handlers write to the fixture's lists through `this`, so each test starts with lists
        // of its own.
        field->onSubmit.Add(engine::MakeHandler<const std::string&>([this](const std::string& t) { submitted.push_back(t); }));
        field->onEndEdit.Add(engine::MakeHandler<const std::string&>([this](const std::string& t) { ended.push_back(t); }));
        // Its area lies well below the field, at 0.2 of the height instead of 0.7, so a tap there
        // cannot touch the field.
        canvas->CreateChild("Blank", true)->GetRectTransform()->SetAnchored({0.5f, 0.2f}, {800.0f, 300.0f});
        Step();
    }
    // Takes the same fractions that SetUp uses as anchors, turns them into canvas units and then
    // into screen pixels, so a tap hits its object whatever the screen size. Press and release go
    // into separate frames.
    void TapAt(engine::Vec2 anchor) {
        const engine::Vec2 point = engine::ui::CanvasScaling::ForScreen().CanvasToScreen(
            {anchor.x * engine::Canvas::REFERENCE_RESOLUTION.x, anchor.y * engine::Canvas::REFERENCE_RESOLUTION.y});
        Input::InjectPointer(PointerAction::Press, point);
        Step();
        Input::InjectPointer(PointerAction::Release, point);
        Step();
    }
    void Type(const std::string& text) {
        Input::InjectText(text);
        Step();
    }
    void Edit(TextEditKind kind) {
        Input::InjectTextEdit(kind);
        Step();
    }
};

TEST_F(InputFieldTest, TypingNeedsTheFocusWhichATapGives) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->IsActiveSelf());
    TapAt({0.5f, 0.7f});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_FALSE(placeholder->IsActiveSelf());
    Type("abc");
    EXPECT_EQ(field->GetText(), "abc");
    EXPECT_EQ(field->GetCaretPosition(), 3u);
    TapAt({0.5f, 0.2f});  // a press elsewhere lets go of the focus
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, std::vector<std::string>{"abc"});
    // The focus is gone, so this must change nothing.
    Type("d");
    EXPECT_EQ(field->GetText(), "abc");
}

TEST_F(InputFieldTest, EditsWorkOnWholeCharactersOfAnyScript) {
    TapAt({0.5f, 0.7f});
    struct Case {
        TextEditKind kind;
        std::string typed;
        std::string text;
        size_t caret;
    };
    // The rows build on each other and must stay in order. The caret counts UTF-8 bytes but moves
    // by whole characters: "Zoë" is 1 + 1 + 2 = 4 bytes, and a space with two Chinese characters
    // adds 1 + 3 + 3, giving 11. Backspace then takes 3 bytes at once, and the five Arabic letters
    // add 10, from 4 to 14. Backspace at the start of the text does nothing.
    const std::vector<Case> cases = {
        {TextEditKind::Insert, "Zoë", "Zoë", 4},
        {TextEditKind::Insert, " 李娜", "Zoë 李娜", 11},
        {TextEditKind::Backspace, "", "Zoë 李", 8},
        {TextEditKind::Left, "", "Zoë 李", 5},
        {TextEditKind::Left, "", "Zoë 李", 4},
        {TextEditKind::Insert, "مرحبا", "Zoëمرحبا 李", 14},
        {TextEditKind::Home, "", "Zoëمرحبا 李", 0},
        {TextEditKind::Backspace, "", "Zoëمرحبا 李", 0},
        {TextEditKind::End, "", "Zoëمرحبا 李", 18},
        {TextEditKind::Insert, "\x01\xff!", "Zoëمرحبا 李!", 19},  // control bytes and broken UTF-8 are dropped
    };
    for (const Case& s : cases) {
        SCOPED_TRACE(s.text);
        if (s.kind == TextEditKind::Insert) {
            Type(s.typed);
        } else {
            Edit(s.kind);
        }
        EXPECT_EQ(field->GetText(), s.text);
        EXPECT_EQ(field->GetCaretPosition(), s.caret);
    }
}

TEST_F(InputFieldTest, ReturnSubmitsOnceAndTheCaretBlinksInTheShownText) {
    field->characterLimit = 4;
    TapAt({0.5f, 0.7f});
    // The limit cuts the typed text at four characters instead of refusing all of it.
    Type("123456");
    EXPECT_EQ(field->GetText(), "1234");
    EXPECT_EQ(shown->text, "1234|");
    // One frame more than a blink phase lasts at 60 frames a second, so the caret has just gone
    // out.
    Step(static_cast<int>(engine::InputField::CARET_BLINK_SECONDS * 60.0f) + 1);
    EXPECT_EQ(shown->text, "1234");
    Edit(TextEditKind::Submit);
    EXPECT_EQ(submitted, std::vector<std::string>{"1234"});
    EXPECT_FALSE(field->IsFocused());
    // Without the focus no caret is drawn, whatever phase the blinking was in.
    EXPECT_EQ(shown->text, "1234");
    // Submitting gave up the focus, so a second Return finds no field to submit.
    Edit(TextEditKind::Submit);
    EXPECT_EQ(submitted.size(), 1u);
}

}  // namespace
