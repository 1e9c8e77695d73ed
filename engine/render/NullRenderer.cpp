/*
 * Refuses every screenshot with a warning, because the headless renderer draws no picture.
 */
#include "engine/render/NullRenderer.hpp"

#include "engine/Log.hpp"

namespace engine::render {

bool NullRenderer::SaveScreenshot(const std::string& path) {
    Log::Warning("Renderer: headless, no screenshot written to '{}'", path);
    return false;
}

}  // namespace engine::render
