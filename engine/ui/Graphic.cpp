/*
 * Keeps each graphic listed in the widget registry from construction to destruction, and looks up
 * its rectangle on the first request, remembering even a null answer.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/GameObject.hpp"
#include "engine/ui/WidgetRegistry.hpp"

namespace engine {

Graphic::Graphic() {
    ui::WidgetRegistry::Add(ui::WidgetRegistry::Get().graphics, this);
}

Graphic::~Graphic() {
    ui::WidgetRegistry::Remove(ui::WidgetRegistry::Get().graphics, this);
}

RectTransform* Graphic::GetRectTransform() const {
    if (!_rectResolved) {
        _rect = GetGameObject().GetRectTransform();
        _rectResolved = true;
    }
    return _rect;
}

}  // namespace engine
