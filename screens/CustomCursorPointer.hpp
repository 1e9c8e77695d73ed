#pragma once

#include <array>
#include <memory>

#include "engine/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "framework/BrisqBehaviour.hpp"

// A hand drawn at the pointer in the immediate-mode pass: closed while the left button is held, open otherwise.
class CustomCursorPointer : public BrisqBehaviour {
public:
    static constexpr size_t PRESSED = 0;
    static constexpr size_t RELEASED = 1;

    // The hand the current pointer state shows, and where: screen pixels, origin at the bottom left, the
    // square's top-left corner on the pointer.
    size_t GetShownHand() const;
    engine::Rect GetHandRect() const;

    std::array<engine::Sprite, 2> sprites;                     // by PRESSED and RELEASED
    float handSize = 96.0f;                                    // side of the drawn square, screen pixels
    std::array<std::shared_ptr<engine::Texture>, 2> textures;  // copies of the sprites' pixels

protected:
    void OnCreate() override;
    void OnGui() override;
};
