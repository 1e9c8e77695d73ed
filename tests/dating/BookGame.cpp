/*
 * Brings the game to the flirt book and acts on it as a player would, for the dating tests. The
 * constructor seeds a preference store, builds the harness from it and steps a few frames; the
 * accessors then reach the book, popup, tutorial hand and phone through the one game screen. A
 * drag is a run of injected pointer events with a frame stepped after each. The remaining helpers
 * read back stored levels, event handlers, shown texts and analytics events for a test to compare.
 */
#include "tests/dating/BookGame.hpp"

#include <set>

#include "dating/ChatPhone.hpp"
#include "dating/FlirtBook.hpp"
#include "dating/GirlBloc.hpp"
#include "dating/LevelUpPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "framework/EventManager.hpp"
#include "road/Tutorial.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/RecordedEvents.hpp"
#include "tests/support/SeedKeys.hpp"

namespace {

// MONEY is kept in the store as a string, and the sample holds words such as 1-control, so both
// are named to SeedKeys as text.
const std::set<std::string> TEXT_KEYS = {"MONEY", "VX_PLAYER_SAMPLE1"};

GameHarness::Options Seeded(std::map<std::string, std::string> seed, bool ads, engine::SystemLanguage language) {
    std::map<std::string, std::string> keys = {
        {"MAP", "1"},           {"CHECKPOINT_COUNT", "3"}, {"CHECKPOINT_0", "4"},
        {"CHECKPOINT_1", "7"},  {"CHECKPOINT_2", "12"},    {"FIRST_FLIRT", "1"},
        {"GIRL_UPGRADE", "1"},  {"MONEY", "0"},            {"VX_PLAYER_SAMPLE1", BookGame::CONTROL},
        {"TUTORIAL_INDEX", "3"},  // the road's first-run steps are behind the player: the hand is the book's
    };
    // Assignment lets the caller's value win over a default and adds new keys: a seed of MONEY 500
    // replaces the 0, while GIRL_12_LEVEL joins the map.
    for (auto& [key, value] : seed) {
        keys[key] = value;
    }
    GameHarness::Options options;
    options.ads = ads;
    options.language = language;
    options.seedStore = SeedKeys(std::move(keys), TEXT_KEYS);
    return options;
}

}  // namespace

BookGame::BookGame(std::map<std::string, std::string> seed, bool ads, engine::SystemLanguage language)
    : game(Seeded(std::move(seed), ads, language)) {
    game.StepFrames(3);
}

MenuGame& BookGame::Screen() { return *game.GetSystem().menuGame; }
FlirtBook& BookGame::Book() { return *Screen().flirtBook; }
LevelUpPopup& BookGame::Popup() { return *Book().levelUpPopup; }
Tutorial& BookGame::Hand() { return *Screen().tutorial; }
ChatPhone& BookGame::Phone() { return *Screen().chatPhone; }

void BookGame::OpenBook() {
    game.Tap(*Screen().bBook);
    game.StepFrames(1);
}

void BookGame::Tap(engine::Component& widget) { game.Tap(widget); }

void BookGame::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    engine::Input::InjectPointer(engine::PointerAction::Press, from);
    game.StepFrames(1);
    // The last move has t = 1, so the pointer is already at `to` before the release. With 4 steps
    // from x 0 to 100 the moves land on 25, 50, 75 and 100, and the drag takes 6 frames.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::InjectPointer(engine::PointerAction::Move, from + (to - from) * t);
        game.StepFrames(1);
    }
    engine::Input::InjectPointer(engine::PointerAction::Release, to);
    game.StepFrames(1);
}

engine::Vec2 BookGame::CarouselPoint() {
    return engine::RectTransformUtility::GetScreenCenter(*Book().scrollView->GetGameObject().GetRectTransform());
}

bool BookGame::PlayChat(double maxSeconds) {
    ChatPhone& phone = Phone();
    // Each pass counts as 1/60 s, whatever a tap takes, so 120 s means about 7200 passes. A phone
    // that is already closed returns true on the first one.
    for (double waited = 0.0; waited < maxSeconds; waited += 1.0 / 60.0) {
        if (!Shown(&phone.GetGameObject())) {
            return true;
        }
        if (Shown(phone.bLike.Get() != nullptr ? &phone.bLike->GetGameObject() : nullptr) && phone.bLike->interactable) {
            Tap(*phone.bLike);
        } else if (Shown(phone.choicesPanel.Get()) && Shown(&phone.btnChoiceFlirty->GetGameObject())) {
            Tap(*phone.btnChoiceFlirty);
        } else {
            game.StepFrames(1);
        }
    }
    // The loop looks before it acts, so a phone closed by the last pass is noticed only here.
    return !Shown(&phone.GetGameObject());
}

int BookGame::Level(int girl) { return game.StoredInt("GIRL_" + std::to_string(girl) + "_LEVEL"); }

int BookGame::HandlersOf(const std::string& eventName) {
    auto& table = game.Events().eventDictionary;
    // find, unlike the index operator, adds no entry for an event that has none.
    auto it = table.find(eventName);
    return it == table.end() ? 0 : static_cast<int>(it->second.Count());
}

int BookGame::SelectedGirl() {
    const engine::Ref<GirlBloc>& girl = Book().GetSelectedGirl();
    return girl ? girl->GetIndex() : -1;
}

std::string BookGame::TextOf(const engine::Ref<engine::Text>& text) { return text ? text->text : "<none>"; }

bool BookGame::Shown(const engine::GameObject* object) { return object != nullptr && object->IsActiveInHierarchy(); }

std::optional<std::map<std::string, std::string>> BookGame::LastEvent(const std::string& name) {
    return LastAnalyticsEvent(name);
}

int BookGame::CountEvents(const std::string& name) { return CountAnalyticsEvents(name); }
