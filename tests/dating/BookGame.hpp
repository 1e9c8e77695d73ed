#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "engine/Device.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "tests/support/GameHarness.hpp"

class ChatPhone;
class FlirtBook;
class LevelUpPopup;
class MenuGame;
class Tutorial;

namespace engine {
class Component;
class GameObject;
class Text;
}  // namespace engine

// The game on map 1 with three placed girls (4, 7 and 12, in spot order), the book's button shown and the
// road's first-run steps done, started: a player about to open the flirt book. Seed keys override or add to that.
struct BookGame {
    static constexpr int GIRL_A = 4;
    static constexpr int GIRL_B = 7;
    static constexpr int GIRL_C = 12;
    static constexpr const char* CONTROL = "1-control";
    static constexpr const char* CHAT = "1-chat-system";

    explicit BookGame(std::map<std::string, std::string> seed = {}, bool ads = false,
                      engine::SystemLanguage language = engine::SystemLanguage::English);
    BookGame(std::initializer_list<std::pair<const std::string, std::string>> seed, bool ads = false)
        : BookGame(std::map<std::string, std::string>(seed), ads) {}

    MenuGame& Screen();
    FlirtBook& Book();
    LevelUpPopup& Popup();
    Tutorial& Hand();
    ChatPhone& Phone();

    void OpenBook();   // a tap on the book button, then the frame that selects the first card
    void Tap(engine::Component& widget);
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps);  // press, moves, release: a frame each
    engine::Vec2 CarouselPoint();  // on the screen, over the carousel, between the cards' names
    // Plays the open phone's chat as a player would, the flirty line each round, to the like and the phone's
    // closing; false when the chat did not end within `maxSeconds`.
    bool PlayChat(double maxSeconds = 120.0);
    int Level(int girl);
    int HandlersOf(const std::string& eventName);
    int SelectedGirl();  // -1 when no card is selected
    static std::string TextOf(const engine::Ref<engine::Text>& text);
    static bool Shown(const engine::GameObject* object);
    static std::optional<std::map<std::string, std::string>> LastEvent(const std::string& name);
    static int CountEvents(const std::string& name);

    GameHarness game;
};
