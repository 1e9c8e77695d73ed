#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"

namespace engine {
class Text;
}

// What the stand-ins draw over the game (the advertisement panel, the store's review dialog): a canvas of its
// own above every other, and plain centred labels on it.
namespace services {

// A stretched root with its own canvas at `sortingOrder`, not yet in the scene.
std::unique_ptr<engine::GameObject> CreateOverlayRoot(std::string name, int sortingOrder);
// Puts the root into the current scene, kept across scene loads; null without an engine.
engine::GameObject* AttachOverlay(std::unique_ptr<engine::GameObject> root);
engine::Text* AddLabel(engine::GameObject& parent, const char* name, const std::string& text, float size,
                       engine::Vec2 anchor, engine::Vec2 boxSize, engine::Color colour, engine::Vec2 position = {});

}  // namespace services
