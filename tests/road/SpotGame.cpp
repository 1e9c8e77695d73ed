#include "tests/road/SpotGame.hpp"

#include <stdexcept>

#include "engine/GameObject.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/System.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "scene/RoadSpotTemplates.hpp"
#include "scene/RoadSprites.hpp"
#include "scene/RoadTemplates.hpp"
#include "screens/MenuGame.hpp"

namespace {

GameHarness::Options Seeded(SpotGame::Keys keys, uint64_t seed) {
    GameHarness::Options options;
    options.seed = seed;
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
    // what the scene registers at start-up; the first frame then builds the first map with them
    scene::RegisterRoadTemplates();
    scene::RegisterSpotTemplates();
    AssetsManager* assets = BrisqBehaviour::assetsManager();
    if (assets != nullptr && !assets->GetSprite("GIRL_0")) {
        scene::AddRoadSprites(*assets);
    }
    game.StepFrames(2);  // the map is built in the first frame; its spots have their first frame in the second
    WireMoney();
}

void SpotGame::WireMoney() {
    System& system = game.GetSystem();
    _money = system.menuGame ? system.menuGame->moneyManager.Get() : nullptr;
    if (_money == nullptr) {
        auto money = engine::GameObject::Create("Money");
        _money = money->AddComponent<MoneyManager>();
        game.Engine().AddRoot(std::move(money));
        system.menuGame->moneyManager = _money;
        _ownMoney = true;
    }
    if (_ownMoney) {
        _money->Reset();  // the game screen's part of a map build: the income handlers of the new map
    }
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
    if (index >= spots.checkpoints.size() || !spots.checkpoints[index]) {
        throw std::out_of_range("no spot " + std::to_string(index));
    }
    return *spots.checkpoints[index];
}

void SpotGame::NextMap() {
    CurrentMap().NextMap();
    WireMoney();
}

void SpotGame::RecordCrossings() {
    CheckpointManager& spots = Spots();
    for (int32_t level = 0; level < DriverManager::MAX_LEVEL; ++level) {
        spots.onCheckpoint[static_cast<size_t>(level)].Add(
            engine::MakeHandler<int32_t>([this, level](int32_t index) { _crossings.emplace_back(level, index); }));
    }
}

int SpotGame::ActiveChildren(const engine::Transform& parent) {
    int count = 0;
    for (const auto& child : parent.GetGameObject().GetChildren()) {
        count += child->IsActiveSelf() ? 1 : 0;
    }
    return count;
}
