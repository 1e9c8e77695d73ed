#pragma once

#include <span>
#include <string>

#include "engine/render/Renderer.hpp"

// A phone-sized output that draws nothing: a test or a bench sees each geometry call and decides what to keep.
class GeometryRenderer : public engine::render::Renderer {
public:
    bool DrawsAnything() const override { return true; }
    int GetOutputWidth() const override { return 414; }
    int GetOutputHeight() const override { return 896; }
    void BeginFrame(engine::Color) override {}
    void Present() override {}
    bool SaveScreenshot(const std::string&) override { return false; }
};
