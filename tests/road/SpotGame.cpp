/*
 * Starts the headless game from preferences chosen by the test and gives access to its current
 * map, spots and money. The keys are handed to the harness as a hook that fills the store, and two
 * frames are then run so that the spots are ready when the constructor returns. The accessors look
 * the map up at each call and therefore follow a change of map.
 */
#include "tests/road/SpotGame.hpp"

#include <stdexcept>

#include "engine/GameObject.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "scene/System.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "screens/MenuGame.hpp"

namespace {

GameHarness::Options Seeded(SpotGame::Keys keys, uint64_t seed) {
    GameHarness::Options options;
    options.seed = seed;
    // The hook takes the keys over by move, because it can run after this function's parameter is
    // gone.
    options.seedStore = [keys = std::move(keys)](engine::PreferenceStore& store) {
        for (const auto& [key, value] : keys) {
            if (const int32_t* number = std::get_if<int32_t>(&value)) {
                store.SetInt(key, *number);
            } else {
                store.SetString(key, std::get<std::string>(value));
            }
        }
    };
    return options;
}

}  // namespace

SpotGame::SpotGame(std::initializer_list<std::pair<const std::string, Value>> keys) : SpotGame(Keys(keys), 1) {}

SpotGame::SpotGame(Keys keys, uint64_t seed) : game(Seeded(std::move(keys), seed)) {
    game.StepFrames(2);  // the map is built in the first frame; its spots have their first frame in the second
    _money = game.GetSystem().menuGame->moneyManager.Get();
}

Map& SpotGame::CurrentMap() {
    Map* map = game.GetSystem().map.Get();
    if (map == nullptr) {
        throw std::logic_error("no map");
    }
    return *map;
}

CheckpointManager& SpotGame::Spots() {
    return *CurrentMap().checkpointManager;
}

Checkpoint& SpotGame::Spot(size_t index) {
    CheckpointManager& spots = Spots();
    // Both an index past the end and an empty entry throw, so a wrong index in a test fails with a
    // message.
    if (index >= spots.checkpoints.size() || !spots.checkpoints[index]) {
        throw std::out_of_range("no spot " + std::to_string(index));
    }
    return *spots.checkpoints[index];
}

void SpotGame::NextMap() { CurrentMap().NextMap(); }

void SpotGame::RecordCrossings() {
    CheckpointManager& spots = Spots();
    for (int32_t level = 0; level < DriverManager::MAX_LEVEL; ++level) {
        // The handlers belong to the current map's manager and keep a pointer to this object,
        // which must therefore stay where it is. A second call on the same map would record each
        // crossing twice.
        spots.onCheckpoint[static_cast<size_t>(level)].Add(
            engine::MakeHandler<int32_t>([this, level](int32_t index) { _crossings.emplace_back(level, index); }));
    }
}

int SpotGame::ActiveChildren(const engine::Transform& parent) {
    int count = 0;
    for (const auto& child : parent.GetGameObject().GetChildren()) {
        // Only the child's own flag counts, so an inactive parent does not hide it; deeper
        // descendants are not counted.
        count += child->IsActiveSelf() ? 1 : 0;
    }
    return count;
}
