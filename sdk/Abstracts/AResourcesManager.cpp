#include "sdk/Abstracts/AResourcesManager.hpp"

#include "engine/Log.hpp"
#include "sdk/VXManager.hpp"

namespace Orvexa {

void AResourcesManager::UnloadUnusedAssets() {
    // resources are read on demand and owned by their callers: nothing stays loaded to release
}

void AResourcesManager::DebugLog(std::string_view message) {
    const VXManager* kit = BaseManager::vxManager();
    if (kit != nullptr && kit->vxConfig.HasLog(VXLogCategories::VKResourceLoad)) {
        engine::Log::Info("[Vexkit - Ressource Loader] {}", message);
    }
}

void AResourcesManager::LogLoaded(std::string_view path, size_t count, std::string_view typeName) {
    DebugLog("[" + std::string(path) + "] : " + std::to_string(count) + " " + std::string(typeName) + " load !");
}

}  // namespace Orvexa
