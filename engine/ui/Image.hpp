#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

// A sprite, or a plain colour without one, drawn in the object's rectangle.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin per method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.

    Sprite sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;  // 0..1 of the picture shown when filled
    bool fillClockwise = true;
    bool preserveAspect = false;  // simple and filled images keep the sprite's shape, centred

    void SetNativeSize();  // the rectangle takes the sprite's size in pixels

protected:
    void Draw(ui::UiPainter& painter) override;

private:
    Rect GetDrawingRect() const;
    void DrawSliced(ui::UiPainter& painter, const Rect& rect) const;
    void DrawFilled(ui::UiPainter& painter, const Rect& rect) const;
    void DrawRadial(ui::UiPainter& painter, const Rect& rect, const Rect& uv) const;
};

}  // namespace engine
