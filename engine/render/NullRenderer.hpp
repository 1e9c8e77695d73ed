#pragma once

#include "engine/render/Renderer.hpp"

namespace engine::render {

// The headless renderer: it has a size, so layout and hit testing agree with a window, and draws nothing.
class NullRenderer final : public Renderer {
public:
    NullRenderer(int width, int height) : _width(width), _height(height) {}

    bool DrawsAnything() const override { return false; }
    int GetOutputWidth() const override { return _width; }
    int GetOutputHeight() const override { return _height; }
    void BeginFrame(Color clearColor) override { (void)clearColor; }
    void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override {
        (void)texture;
        (void)vertices;
        (void)indices;
    }
    void Present() override {}
    bool SaveScreenshot(const std::string& path) override;

private:
    int _width;
    int _height;
};

}  // namespace engine::render
