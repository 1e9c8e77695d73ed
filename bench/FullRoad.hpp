#pragma once

// The game on its last map with the road full, as the scene wires it: a train of hearts of every level
// running past every flirt spot, each girl levelled, and the four production buildings filling their bags.
#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "scene/System.hpp"
#include "road/Building.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RoadRenderer.hpp"
#include "scene/RoadSpotTemplates.hpp"
#include "scene/RoadTemplates.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/GameHarness.hpp"

namespace bench {

constexpr int FULL_ROAD_HEARTS = 50;
constexpr int FULL_ROAD_SPOTS = 30;

enum class Store { File, Memory };

struct FullRoad {
    explicit FullRoad(int hearts = FULL_ROAD_HEARTS, int spots = FULL_ROAD_SPOTS, Store store = Store::File)
        : game(Options(hearts, spots, store)) {
        scene::RegisterRoadTemplates();
        scene::RegisterSpotTemplates();
        game.StepFrames(2);
        System& system = game.GetSystem();
        if (system.menuGame && !system.menuGame->moneyManager) {
            auto money = engine::GameObject::Create("Money");
            MoneyManager* manager = money->AddComponent<MoneyManager>();
            game.Engine().AddRoot(std::move(money));
            system.menuGame->moneyManager = manager;
            manager->Reset();
        }
        // A train longer than the last map sells (it caps a stored one) is laid behind the last heart, only to
        // show how a frame's cost grows with the hearts.
        DriverManager& drivers = *CurrentMap().driverManager;
        for (int i = drivers.GetDriverCount(); i < hearts; ++i) {
            drivers.CreateDriverBehindLast(i % DriverManager::MAX_LEVEL, false);
        }
        game.StepSeconds(3.0);  // the train settles into its places
    }

    static GameHarness::Options Options(int hearts, int spots, Store store) {
        GameHarness::Options options;
        options.storeInMemory = store == Store::Memory;
        options.recordAudio = false;  // the headless game's silence: a test's recording grows with every sound
        options.seedStore = [hearts, spots](engine::PreferenceStore& store) {
            std::string train;
            for (int i = 0; i < hearts; ++i) {
                train += (i == 0 ? "" : ",") + std::to_string((hearts - 1 - i) % DriverManager::MAX_LEVEL);
            }
            store.SetString("SAVED_DRIVERS", train);
            store.SetInt("MAP", 9);
            store.SetInt("REBIRTH", 1);
            store.SetInt("CHECKPOINT_COUNT", spots);
            for (int i = 0; i < spots; ++i) {
                store.SetInt("CHECKPOINT_" + std::to_string(i), i);
                store.SetInt("GIRL_" + std::to_string(i) + "_LEVEL", i % 12);
            }
            for (size_t i = 0; i < Building::TYPE_COUNT; ++i) {
                const auto type = static_cast<Building::BuildingType>(i);
                store.SetInt(Building::LevelKey(type), 1);
                store.SetInt(Building::UnlockedKey(type), 1);
            }
        };
        return options;
    }

    Map& CurrentMap() { return *game.GetSystem().map; }
    RoadRenderer& Painter() { return *CurrentMap().GetGameObject().GetComponent<RoadRenderer>(); }

    std::string Label() {
        const Map& map = CurrentMap();
        size_t filling = 0;
        for (const engine::Ref<Building>& building : map.buildings) {
            filling += building && building->IsFilling() ? 1 : 0;
        }
        return std::to_string(map.driverManager->GetDriverCount()) + " hearts, " +
               std::to_string(map.checkpointManager->checkpoints.size()) + " spots, " + std::to_string(filling) +
               " buildings filling";
    }

    GameHarness game;
};

}  // namespace bench
