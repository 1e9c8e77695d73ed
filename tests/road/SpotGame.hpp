#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/support/GameHarness.hpp"

class Checkpoint;
class CheckpointManager;
class Map;
class MoneyManager;

// The game, headless, with the flirt spots' templates and sprites and a money part on the game screen, as
// the scene wires them; the first map is built from its packaged template and has had its first frame.
class SpotGame {
public:
    using Value = std::variant<int32_t, std::string>;  // an integer key or a text key
    using Keys = std::map<std::string, Value>;         // stored before the scene is built

    SpotGame(std::initializer_list<std::pair<const std::string, Value>> keys = {});
    SpotGame(Keys keys, uint64_t seed);

    Map& CurrentMap();
    CheckpointManager& Spots();
    Checkpoint& Spot(size_t index);
    MoneyManager& Money() { return *_money; }
    void NextMap();  // as the expand button does, then the game screen's new map wiring

    // Counts the crossings that reach the income handlers of every level, as (level, spot index).
    void RecordCrossings();
    const std::vector<std::pair<int32_t, int32_t>>& Crossings() const { return _crossings; }

    // Active children under a spot's emote parent or amount canvas.
    static int ActiveChildren(const engine::Transform& parent);

    GameHarness game;

private:
    MoneyManager* _money = nullptr;  // the game screen's
    std::vector<std::pair<int32_t, int32_t>> _crossings;
};
