#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Math.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

// Pixel insets of a sprite that stay unscaled when an image draws it sliced (corners of a panel).
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool operator==(const SpriteBorder&) const = default;
};

// A handle to a picture: a region of a texture, shared by every image that shows it. The empty sprite is
// "none": an image without a sprite draws its plain colour.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Texture> texture, std::string name = {});  // the whole texture
    // `region` in texture pixels, origin at the top left; clipped to the texture.
    Sprite(std::shared_ptr<const Texture> texture, Rect region, std::string name, SpriteBorder border = {});

    // A procedurally drawn picture: `painter` gives the colour of each pixel (x right, y down from the top left).
    // It paints when the pixels are first read, so it is kept until then and captures values, never references.
    static Sprite Generate(std::string name, int width, int height, const std::function<Color(int x, int y)>& painter,
                           SpriteBorder border = {});
    // White shapes with soft edges, for tinting by the image colour.
    static Sprite RoundedRect(int width, int height, float radius);  // sliced borders at the corners
    static Sprite Circle(int diameter);

    explicit operator bool() const { return _texture != nullptr; }
    const Texture* GetTexture() const { return _texture.get(); }
    const std::shared_ptr<const Texture>& GetSharedTexture() const { return _texture; }
    const Rect& GetRegion() const { return _region; }
    Vec2 GetSize() const { return {_region.width, _region.height}; }
    // The region as shares of the texture, kept so that drawing reads no texture: {0, 0, 1, 1} without one.
    const Rect& GetUv() const { return _uv; }
    const SpriteBorder& GetBorder() const { return _border; }
    const std::string& GetName() const { return _name; }
    bool operator==(const Sprite& other) const {
        return _texture == other._texture && _region == other._region && _border == other._border;
    }

private:
    void KeepUv();  // from the region and the texture's size, which never changes

    std::shared_ptr<const Texture> _texture;
    Rect _region;
    Rect _uv{0.0f, 0.0f, 1.0f, 1.0f};
    SpriteBorder _border;
    std::string _name;
};

}  // namespace engine
