/*
 * Turns the stored map index into a template, loading each one on first use and keeping it in a
 * slot per map. OnCreate sizes the slots, so numberMaps must be set before it runs.
 */
#include "framework/ResourcesManager.hpp"

#include "engine/Random.hpp"
#include "framework/DataManager.hpp"

void ResourcesManager::OnCreate() {
    resourcesManager(this);
    // A negative count becomes zero here, as the cast to size_t would turn it into a huge size.
    _maps.assign(static_cast<size_t>(numberMaps > 0 ? numberMaps : 0), std::nullopt);
}

std::optional<TemplateAsset> ResourcesManager::GetMap() {
    if (_maps.empty()) {
        engine::Log::Error("ResourcesManager: no map slots");
        return std::nullopt;
    }
    const int32_t slots = static_cast<int32_t>(_maps.size());
    int32_t index = dataManager() != nullptr ? dataManager()->GetMapIndex() : 0;
    if (index >= slots) {
        index = engine::Random::Range(0, slots);  // past the last map: a template at random, drawn anew each time
    }
    return _GetMap(index);
}

std::optional<TemplateAsset> ResourcesManager::_GetMap(int32_t num) {
    if (_maps.empty()) {
        return std::nullopt;
    }
    const int32_t slots = static_cast<int32_t>(_maps.size());
    // With 10 slots, -1 gives -1 + 10 = 9, and 12 gives 2.
    const int32_t slot = ((num % slots) + slots) % slots;  // a negative stored index must not index outside
    std::optional<TemplateAsset>& cached = _maps[static_cast<size_t>(slot)];
    if (!cached) {
        cached = Load(std::string(PATH_MAP) + "Map" + std::to_string(slot));
        // A failed load leaves the slot empty, so the next request tries again and logs again.
        if (!cached) {
            engine::Log::Error("ResourcesManager: no map template '{}Map{}'", PATH_MAP, slot);
        }
    }
    return cached;
}
