#pragma once

#include <string_view>

namespace Vexkit {
// The path of the kit's stored template; the scene builder registers it.
constexpr std::string_view KIT_TEMPLATE = "VXManager";
}  // namespace Vexkit

// The load-time start of the kit: creates its central object from the stored template before the first scene.
class VXBootstrapper {
public:
    static void ExecuteVXManager();  // does nothing when a kit object exists
};
