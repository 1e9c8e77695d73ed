// The road's game screen in four languages of different scripts, at the moments a player meets its labels:
// every label on a button is laid out inside that button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AMenu.hpp"
#include "road/ExpandButton.hpp"
#include "scene/System.hpp"
#include "screens/MenuBuildings.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuLanguage.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/SeedKeys.hpp"

namespace {

// The test runs through this list in full, and its trace prints a language as the integer value of
// its enumerator, so a failure has to be matched to the enumeration by number.
const std::vector<engine::SystemLanguage> LANGUAGES = {engine::SystemLanguage::English, engine::SystemLanguage::Russian,
                                                       engine::SystemLanguage::Arabic,
                                                       engine::SystemLanguage::Japanese};

// Seeds whose values do not fit a 32-bit integer: SAVED_DRIVERS is a comma-separated list, and
// MONEY reaches 9000000000 where an int ends at 2147483647. The set goes to SeedKeys beside each
// moment's seed, so a new seed with a value of this sort needs its key here too.
const std::set<std::string> TEXT_KEYS = {"MONEY", "SAVED_DRIVERS"};

// Glyphs fitted by proportion can miss their box by a few percent.
constexpr float TOLERANCE = 1.03f;

// Whether a label runs past its button: wider than the button's span, or broken onto more lines than its
// rectangle holds. (Heights are not compared with the button: scripts' line heights differ from their ink.)
bool RunsOut(engine::Text& text, const engine::Rect& button) {
    // Two unit systems meet in this function: the text measures itself in the local units of its
    // rectangle, while the button's span comes in canvas units. The width test is made in canvas
    // units and the line test in local ones.
    const engine::RectTransform& rect = *text.GetGameObject().GetRectTransform();
    const engine::Rect box = rect.GetCanvasRect();
    const engine::Rect local = rect.GetLocalRect();
    // Local to canvas factor. A rectangle 300 wide locally and 150 on the canvas gives 0.5, so a
    // text that prefers 280 is compared as 140. A rectangle of zero width takes 1 and avoids the
    // division.
    const float scale = local.width > 0.0f ? box.width / local.width : 1.0f;
    const engine::Vec2 oneLine = text.GetPreferredSize(0.0f);
    // Without word wrap this is the same measurement as oneLine, so the line test below can fail a
    // label only when it wraps.
    const engine::Vec2 laidOut = text.GetPreferredSize(text.wordWrap ? local.width : 0.0f);
    const float width = laidOut.x * scale;
    // The text is taken as centred in its box, whatever its alignment. A box at 100, 200 wide,
    // with a text of 240 puts the left edge at 100 + (200 - 240) / 2 = 80.
    const float left = box.x + (box.width - width) / 2.0f;
    // Three percent of the button's width is allowed on each side: about 6 units for a button 200
    // wide.
    const float slack = button.width * (TOLERANCE - 1.0f);
    const bool wider = left < button.x - slack || left + width > button.x + button.width + slack;
    // The larger of the two heights keeps a single line from counting as broken when its rectangle
    // is lower than the line. With a rectangle 40 high and a line of 50 the limit is 51.5: one
    // line passes, two lines of 100 in total do not.
    const bool broken = laidOut.y > std::max(local.height, oneLine.y) * TOLERANCE;
    return wider || broken;
}

// The search starts at the object itself and climbs, so a text on the button's own object counts
// and the nearest button wins when buttons are nested. Null means no button up to the root, and
// the label is then left out of the check.
const engine::Button* ButtonAbove(const engine::GameObject& object) {
    for (const engine::GameObject* at = &object; at != nullptr; at = at->GetParent()) {
        if (const engine::Button* button = at->GetComponent<engine::Button>()) {
            return button;
        }
    }
    return nullptr;
}

// Every shown, non-empty label under a button of the screen whose lines run past that button: "name: text".
void CollectOverflows(const engine::GameObject& object, std::vector<std::string>& out) {
    // Leaving here skips the whole subtree. That is why the object's own flag is enough: the walk
    // starts at the root and reaches a child only through active parents.
    if (!object.IsActiveSelf()) {
        return;
    }
    if (engine::Text* text = object.GetComponent<engine::Text>(); text != nullptr && !text->text.empty()) {
        if (const engine::Button* button = ButtonAbove(object)) {
            const engine::Rect outer = button->GetGameObject().GetRectTransform()->GetCanvasRect();
            if (RunsOut(*text, outer)) {
                out.push_back(button->GetName() + "/" + object.GetName() + ": " + text->text);
            }
        }
    }
    for (const std::unique_ptr<engine::GameObject>& child : object.GetChildren()) {
        CollectOverflows(*child, out);
    }
}

// One situation to check: a fresh game is built from the seed, played for the given seconds, then
// changed by the action before its labels are read.
struct Moment {
    const char* name;
    std::map<std::string, std::string> seed;
    double seconds;                         // played before the labels are read
    // May be empty, and the test checks that before calling it. After a call the game runs one
    // more second, so an action need not wait for its menu to settle.
    std::function<void(GameHarness&)> act;  // what the player opens then, if anything
};

// Climbs from the game screen to the root of its tree, so that whatever else hangs under that root
// is walked too, not just the screen's own children.
const engine::GameObject& TopOf(const engine::GameObject& object) {
    const engine::GameObject* top = &object;
    while (top->GetParent() != nullptr) {
        top = top->GetParent();
    }
    return *top;
}

const std::map<std::string, std::string> THIRD_MAP = {
    {"MAP", "2"},          {"CHECKPOINT_COUNT", "6"},      {"CHECKPOINT_PRICE_LEVEL", "6"}, {"ROSES", "300"},
    {"MONEY", "90000000"}, {"SAVED_DRIVERS", "5,4,0,0,0"}, {"TUTORIAL_INDEX", "3"},         {"REBIRTH", "2"}};
const std::map<std::string, std::string> LAST_MAP_FULL = {
    {"MAP", "6"},           {"CHECKPOINT_COUNT", "21"}, {"CHECKPOINT_PRICE_LEVEL", "21"},
    {"ROSES", "9000"},      {"MONEY", "9000000000"},    {"SAVED_DRIVERS", "12,11,10,9,9,8"},
    {"TUTORIAL_INDEX", "3"}};

TEST(GameScreenInLanguages, EveryButtonLabelStaysInsideItsButton) {
    const std::vector<Moment> moments = {
        {"first launch", {}, 1.0, nullptr},
        {"third map, a merge to pay, the hearts bonus", THIRD_MAP, 2.0, nullptr},
        {"the boost bonus on offer, the boost at its last level",
         {{"MAP", "1"},
          {"CHECKPOINT_COUNT", "3"},
          {"CHECKPOINT_PRICE_LEVEL", "3"},
          {"BOOST_LEVEL", "10"},
          {"SAVED_DRIVERS", "2,1"},
          {"TUTORIAL_INDEX", "3"}},
         31.0,
         nullptr},
        {"last map, every spot placed", LAST_MAP_FULL, 2.0, nullptr},
        {"the rebirth menu", LAST_MAP_FULL, 2.0,
         [](GameHarness& game) { game.Tap(*game.GetSystem().menuGame->bExpand->button); }},
        {"the settings", {}, 1.0, [](GameHarness& game) { game.Tap(*game.GetSystem().menuGame->bSettings); }},
        {"the language menu", {}, 1.0, [](GameHarness& game) { game.GetSystem().menuLanguage->Display(); }},
        {"the buildings menu", THIRD_MAP, 5.0, [](GameHarness& game) { game.GetSystem().menuGame->building->Open(); }},
        {"the review menu", THIRD_MAP, 2.0,
         [](GameHarness& game) { game.GetSystem().menuGame->menuReview->Display(); }},
        {"the thanks after the review", THIRD_MAP, 2.0,
         [](GameHarness& game) {
             // The thanks come when the review panel is hidden, so the panel is displayed, given
             // two frames, and then closed to reach them.
             AMenu& review = *game.GetSystem().menuGame->menuReview;
             review.Display();
             game.StepFrames(2);
             review.Hide();
         }},
    };
    for (const engine::SystemLanguage language : LANGUAGES) {
        for (const Moment& moment : moments) {
            SCOPED_TRACE(std::string(moment.name) + ", language " + std::to_string(static_cast<int>(language)));
            GameHarness::Options options;
            options.language = language;
            options.seedStore = SeedKeys(moment.seed, TEXT_KEYS);
            // A new game for each pair of language and moment, so nothing opened or stored in one
            // carries over to the next.
            GameHarness game(options);
            game.StepSeconds(moment.seconds);
            if (moment.act) {
                moment.act(game);
                game.StepSeconds(1.0);
            }
            std::vector<std::string> overflows;
            CollectOverflows(TopOf(game.GetSystem().menuGame->GetGameObject()), overflows);
            for (const std::string& overflow : overflows) {
                // A non-fatal failure for each label, so one run reports the overflows of the
                // whole screen and goes on to the remaining moments and languages.
                ADD_FAILURE() << overflow;
            }
        }
    }
}

}  // namespace
