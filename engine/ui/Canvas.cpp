/*
 * Keeps each canvas in the widget registry's list from its construction until its destruction.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/ui/WidgetRegistry.hpp"

namespace engine {

Canvas::Canvas() {
    ui::WidgetRegistry::Add(ui::WidgetRegistry::Get().canvases, this);
}

Canvas::~Canvas() {
    ui::WidgetRegistry::Remove(ui::WidgetRegistry::Get().canvases, this);
}

}  // namespace engine
