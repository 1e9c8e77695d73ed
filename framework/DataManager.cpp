#include "framework/DataManager.hpp"

#include <algorithm>

#include "framework/ResourcesManager.hpp"
#include "framework/StoreKeys.hpp"

namespace {
int32_t NumberMaps() {
    const ResourcesManager* resources = BrisqBehaviour::resourcesManager();
    return resources != nullptr ? resources->numberMaps : ResourcesManager::DEFAULT_NUMBER_MAPS;
}
}  // namespace

void DataManager::OnCreate() { dataManager(this); }

int32_t DataManager::GetMapIndex() const { return GetInt(_mapKey, 0); }

int32_t DataManager::GetMapCount() const {
    // three maps are held back until the first rebirth
    return GetInt(keys::REBIRTH, 0) <= 0 ? NumberMaps() - 3 : NumberMaps();
}

bool DataManager::IsLastMap() const {
    const int32_t last = GetInt(keys::REBIRTH, 0) <= 0 ? NumberMaps() - 4 : NumberMaps() - 1;
    return GetMapIndex() == last;
}

int32_t DataManager::NextMap() {
    // in 64 bits: a stored index may hold anything, even the largest integer
    const int64_t next = static_cast<int64_t>(GetMapIndex()) + 1;
    // one past the last template: the map loader then picks a template at random
    SetInt(MAP, static_cast<int32_t>(std::min<int64_t>(next, NumberMaps())));
    return static_cast<int32_t>(std::min<int64_t>(next, INT32_MAX));
}

int32_t DataManager::PrevMap() {
    const int32_t index = static_cast<int32_t>(std::max<int64_t>(static_cast<int64_t>(GetMapIndex()) - 1, 0));
    SetInt(MAP, index);
    return index;
}
