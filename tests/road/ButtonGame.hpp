#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "tests/support/GameHarness.hpp"

class AddButton;
class CheckpointButton;
class ExpandButton;
class LockButton;
class MergeButton;
class MenuGame;
class RosesManager;

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The whole game on a store seeded with the given keys, started, with the road's buttons at hand.
struct ButtonGame {
    // Keys: an int when the value reads as a whole number, else a string ("MONEY", "SAVED_DRIVERS").
    explicit ButtonGame(std::map<std::string, std::string> seed = {}, bool ads = false);
    ButtonGame(std::initializer_list<std::pair<const std::string, std::string>> seed, bool ads = false)
        : ButtonGame(std::map<std::string, std::string>(seed), ads) {}

    MenuGame& Screen();
    AddButton& Add();
    MergeButton& Merge();
    CheckpointButton& Flirt();
    ExpandButton& Expand();
    LockButton& Lock();
    RosesManager& Roses();

    void Tap(engine::Component& widget);  // as a finger, then the frames its effects need
    void TapAdd();
    void TapMerge();
    void TapFlirt();
    void TapExpand();

    static std::string TextOf(const engine::Text* text);
    static bool Shown(const engine::GameObject* object);  // active in the hierarchy
    std::string StoredMoney();
    // The parameters of the last analytics event of that name, or none.
    static std::optional<std::map<std::string, std::string>> LastEvent(const std::string& name);
    static int CountEvents(const std::string& name);

    GameHarness game;
};
