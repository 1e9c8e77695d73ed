/*
 * Builds sprites from whole textures, clipped regions of textures or painters that draw simple
 * white shapes. The factories end in Generate, which wraps a painted texture through the region
 * constructor, and both texture constructors finish by deriving the UVs from the region. A null
 * texture leaves the region and UVs at their defaults.
 */
#include "engine/render/Sprite.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Sprite::Sprite(std::shared_ptr<const Texture> texture, std::string name)
    : _texture(std::move(texture)), _name(std::move(name)) {
    if (_texture) {
        _region = {0.0f, 0.0f, static_cast<float>(_texture->GetWidth()), static_cast<float>(_texture->GetHeight())};
        KeepUv();
    }
}

Sprite::Sprite(std::shared_ptr<const Texture> texture, Rect region, std::string name, SpriteBorder border)
    : _texture(std::move(texture)), _border(border), _name(std::move(name)) {
    if (!_texture) {
        return;
    }
    const auto w = static_cast<float>(_texture->GetWidth());
    const auto h = static_cast<float>(_texture->GetHeight());
    const float x0 = std::clamp(region.x, 0.0f, w);
    const float y0 = std::clamp(region.y, 0.0f, h);
    // The far edge is clamped to at least the near one, so a region past the texture or with a
    // negative size becomes empty. With x = -10 and width 30 on 64 pixels, x0 is 0 and x1 is 20.
    const float x1 = std::clamp(region.x + region.width, x0, w);
    const float y1 = std::clamp(region.y + region.height, y0, h);
    _region = {x0, y0, x1 - x0, y1 - y0};
    KeepUv();
}

// Needs a texture and the final region, so the constructors call it last.
void Sprite::KeepUv() {
    const auto w = static_cast<float>(_texture->GetWidth());
    const auto h = static_cast<float>(_texture->GetHeight());
    _uv = {_region.x / w, _region.y / h, _region.width / w, _region.height / h};
}

Sprite Sprite::Generate(std::string name, int width, int height, const std::function<Color(int x, int y)>& painter,
                        SpriteBorder border) {
    std::shared_ptr<Texture> texture = Texture::PaintWhenRead(width, height, painter);
    const Rect whole{0.0f, 0.0f, static_cast<float>(texture->GetWidth()), static_cast<float>(texture->GetHeight())};
    return Sprite(std::move(texture), whole, std::move(name), border);
}

Sprite Sprite::RoundedRect(int width, int height, float radius) {
    const float r = std::clamp(radius, 0.0f, 0.5f * static_cast<float>(std::min(width, height)));
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    auto painter = [r, w, h](int x, int y) {
        // distance outside the rounded rectangle, sampled at the pixel centre; one pixel of soft edge
        const float px = static_cast<float>(x) + 0.5f;
        const float py = static_cast<float>(y) + 0.5f;
        // Zero between the two corner centres, so straight sides measure along one axis only.
        const float dx = std::max({r - px, px - (w - r), 0.0f});
        const float dy = std::max({r - py, py - (h - r), 0.0f});
        const float outside = std::sqrt(dx * dx + dy * dy) - r;
        return Color{1.0f, 1.0f, 1.0f, Clamp01(0.5f - outside)};
    };
    // Rounded up so that the unscaled corners hold the whole curve: a radius of 3.2 gives borders
    // of 4.
    const float edge = std::ceil(r);
    return Generate("RoundedRect", width, height, painter, {edge, edge, edge, edge});
}

Sprite Sprite::Circle(int diameter) {
    const float radius = 0.5f * static_cast<float>(diameter);
    auto painter = [radius](int x, int y) {
        const float dx = static_cast<float>(x) + 0.5f - radius;
        const float dy = static_cast<float>(y) + 0.5f - radius;
        // Half coverage falls on the circle itself: with diameter 4 the corner pixel lies 2.12
        // from the centre and gets about 0.38.
        return Color{1.0f, 1.0f, 1.0f, Clamp01(radius - std::sqrt(dx * dx + dy * dy) + 0.5f)};
    };
    return Generate("Circle", diameter, diameter, painter);
}

}  // namespace engine
