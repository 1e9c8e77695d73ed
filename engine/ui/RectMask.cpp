/*
 * Keeps each mask in the registry's mask list from construction to destruction, enabled or not.
 */
#include "engine/ui/RectMask.hpp"

#include "engine/ui/WidgetRegistry.hpp"

namespace engine {

RectMask::RectMask() {
    ui::WidgetRegistry::Add(ui::WidgetRegistry::Get().masks, this);
}

RectMask::~RectMask() {
    ui::WidgetRegistry::Remove(ui::WidgetRegistry::Get().masks, this);
}

}  // namespace engine
