#include "road/Map.hpp"

#include "engine/Log.hpp"
#include "framework/DataManager.hpp"
#include "framework/System.hpp"

void Map::Init() {}

void Map::NextMap() {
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
