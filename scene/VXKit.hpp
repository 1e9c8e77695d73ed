#pragma once

#include <memory>

#include "engine/GameObject.hpp"
#include "services/ads/AdNetworkConfig.hpp"
#include "sdk/VXBootstrapper.hpp"
#include "sdk/VXConfig.hpp"

namespace Vexkit {

// The kit's central object with its managers, as its stored template holds it, with the configuration and the
// ads network read from the kit's content folder.
std::unique_ptr<engine::GameObject> BuildKitTemplate();
// The same with a given configuration, for tests and tools.
std::unique_ptr<engine::GameObject> BuildKitTemplate(const VXConfig& config,
                                                     const services::ads::AdNetworkConfig& network);
// Registers BuildKitTemplate() under KIT_TEMPLATE, where the load-time start looks for it.
void RegisterKitTemplate();

}  // namespace Vexkit
