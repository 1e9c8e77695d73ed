#pragma once

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// Small helpers the screen builders share: rectangles, texts, images and buttons in canvas units.
namespace scene::ui {

// Kept free at the bottom of the game screen and of the full-screen menus: the advertising banner covers it.
inline constexpr float BANNER_SPACE = 180.0f;

// The game's palette, shared by the screens that draw in it.
inline constexpr engine::Color PINK = engine::Color::FromRgb(0xE84C7D);
inline constexpr engine::Color CREAM = engine::Color::FromRgb(0xFFF4E8);
inline constexpr engine::Color INK = engine::Color::FromRgb(0x3A1030);
inline constexpr engine::Color LOCK_SHADE{0.05f, 0.02f, 0.08f, 0.55f};

engine::GameObject* AddRect(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 size,
                            engine::Vec2 position = {});
engine::GameObject* AddStretched(engine::GameObject& parent, std::string name, float inset = 0.0f);
engine::Text* AddText(engine::GameObject& object, std::string content, float size, engine::Color color);
// A rectangle holding one text line: AddRect, then AddText with no content yet.
engine::Text* AddLabel(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 size,
                       engine::Vec2 position, float fontSize, engine::Color color);
engine::Image* AddImage(engine::GameObject& object, engine::Color color, engine::Sprite sprite = {});
// A rounded panel with a centred caption: the image is the button's target graphic.
engine::Button* AddButton(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 position, engine::Color color, const std::string& caption, float textSize,
                          engine::Text** captionOut = nullptr);
const engine::Sprite& RoundedPanel();

}  // namespace scene::ui
