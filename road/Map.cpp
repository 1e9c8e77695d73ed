#include "road/Map.hpp"

#include "engine/Log.hpp"
#include "framework/DataManager.hpp"
#include "framework/ASystem.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/CheckpointManager.hpp"
#include "road/DriverManager.hpp"
#include "road/ExpandButton.hpp"

void Map::Init() {
    if (driverManager) {
        driverManager->Init();
    }
    if (checkpointManager) {
        checkpointManager->Init();
    }
    if (bExpand) {
        bExpand->ExpandClickEvent([self = engine::Ref<Map>(this)] {
            if (self) {
                self->NextMap();
            }
        });
    }
    if (CameraBehaviour* camera = cam()) {
        camera->mapBounds = cameraBounds;
    }
}

void Map::NextMap() {
    if (CameraBehaviour* camera = cam()) {
        camera->Pause();
    }
    // the spots and hearts are parked for the next map's pools before this copy goes
    if (checkpointManager) {
        checkpointManager->Clear();
    }
    if (driverManager) {
        driverManager->Clear();
    }
    dataManager()->NextMap();
    system()->Reset();
}

float Map::GetCheckpointPercentages(size_t index) const {
    if (index >= percentages.size()) {
        // callers stay below the slot count; a stored spot past it is simply not shown
        engine::Log::Error("Map: no slot {} (the map has {})", index, percentages.size());
        return 0.0f;
    }
    return percentages[index];
}
