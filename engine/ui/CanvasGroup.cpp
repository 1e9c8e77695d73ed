/*
 * Enters each group in the widget registry's list for its whole lifetime, enabled or not.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/ui/WidgetRegistry.hpp"

namespace engine {

CanvasGroup::CanvasGroup() {
    ui::WidgetRegistry::Add(ui::WidgetRegistry::Get().groups, this);
}

CanvasGroup::~CanvasGroup() {
    ui::WidgetRegistry::Remove(ui::WidgetRegistry::Get().groups, this);
}

}  // namespace engine
