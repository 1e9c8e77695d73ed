#pragma once

#include "engine/Behaviour.hpp"
#include "engine/Math.hpp"

namespace engine {

class RectTransform;

namespace ui {
class UiPainter;
}

// Something the interface draws in its object's rectangle: an image or a text. A raycast target takes the
// pointer: it is hit where its rectangle is, whatever its colour or alpha (an invisible blocker works).
class Graphic : public Behaviour {
public:
    ~Graphic() override;

    RectTransform* GetRectTransform() const;  // null on a world object, which the interface ignores

    Color color = Color::White();
    bool raycastTarget = true;

protected:
    Graphic();
    // Adds the graphic's triangles; the painter applies the tint of canvas groups and buttons.
    virtual void Draw(ui::UiPainter& painter) = 0;

private:
    friend class ui::UiPainter;
    mutable RectTransform* _rect = nullptr;  // an object's transform never changes kind: looked up once
    mutable bool _rectResolved = false;
};

}  // namespace engine
