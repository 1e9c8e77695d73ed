#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/AResourcesManager.hpp"

// Loads and caches the map templates and picks the one of the current map.
class ResourcesManager : public Brisqwell::AResourcesManager {
public:
    static constexpr const char* PATH_MAP = "Maps/";
    static constexpr int32_t DEFAULT_NUMBER_MAPS = 10;

    int GetExecutionOrder() const override { return -10; }

    std::optional<TemplateAsset> GetMap();
    std::optional<TemplateAsset> _GetMap(int32_t num);

    int32_t numberMaps = DEFAULT_NUMBER_MAPS;  // set by the scene builder from the packaged map count

protected:
    void OnCreate() override;

private:
    std::vector<std::optional<TemplateAsset>> _maps;
};
