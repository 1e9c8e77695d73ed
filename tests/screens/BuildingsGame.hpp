#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "road/Building.hpp"
#include "tests/support/GameHarness.hpp"

class BuildingCard;
class MenuBuildings;
class MenuGame;
namespace services::ads {
class AdNetwork;
}

// A game on a map with buildings, seeded with stored keys, its advertising units on, played through the
// game screen, the buildings menu and the ad network's overlay.
class BuildingsGame {
public:
    using Value = std::variant<int, float, std::string>;
    explicit BuildingsGame(std::map<std::string, Value> keys = {}, int map = 2);

    GameHarness& Game() { return _game; }
    MenuGame& Screen();
    MenuBuildings& Menu();
    Building& BuildingOf(Building::BuildingType type);  // on the current map
    BuildingCard& CardOf(Building::BuildingType type);
    services::ads::AdNetwork& Network();

    void WaitForVideo();  // until a rewarded video is loaded
    // Plays the shown video to its end and closes it, or closes it at once; then lets the answer arrive.
    void FinishVideo(bool watchedToEnd);
    int Count(const std::string& eventName) const;  // raised since the game started
    // What the store file holds for the key, as a killed process would leave it: -1 when absent.
    int FlushedInt(const std::string& key) const;
    std::vector<std::string> BubbleTexts();          // the message bubbles on screen, oldest first
    int FlyingIcons(const std::string& iconName);    // pooled icons of that name in flight

private:
    GameHarness _game;
    std::map<std::string, int> _counts;
};
