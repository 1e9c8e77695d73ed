#include "engine/ui/WidgetRegistry.hpp"

namespace engine::ui {

WidgetRegistry& WidgetRegistry::Get() {
    static WidgetRegistry registry;  // lives as long as any widget can
    return registry;
}

}  // namespace engine::ui
