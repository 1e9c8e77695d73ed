#pragma once

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The pieces the dating screens' builders share: labels, pictures and the close cross, in canvas units.
namespace scene::dating_ui {

engine::Text* AddLabel(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                       engine::Vec2 position, const std::string& content, float textSize, engine::Color color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A picture of the named sprite (none: empty), keeping its shape, that lets taps through.
engine::Image* AddPicture(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 position, const std::string& sprite = {});
engine::Button* AddClose(engine::GameObject& parent);  // the pink cross in the top right corner

}  // namespace scene::dating_ui
