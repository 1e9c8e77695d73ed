/*
 * Small helpers that put a new child rectangle under `parent`, give it a text, an image or a
 * button, and return that component for the caller to store or adjust. Labels and pictures give up
 * being raycast targets, so they don't take a tap from a button they lie on.
 */
#include "scene/DatingUi.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "scene/ScreenBuilder.hpp"
#include "scene/UiBuild.hpp"

namespace scene::dating_ui {

engine::Text* AddLabel(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                       engine::Vec2 position, const std::string& content, float textSize, engine::Color color,
                       engine::TextAnchor alignment) {
    engine::Text* text = ui::AddText(*ui::AddRect(parent, name, anchor, size, position), content, textSize, color);
    text->raycastTarget = false;
    text->alignment = alignment;
    return text;
}

engine::Image* AddPicture(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 position, const std::string& sprite) {
    // An empty name skips the lookup and leaves a default sprite, so a picture can be placed
    // before its sprite is known.
    engine::Image* image = ui::AddImage(*ui::AddRect(parent, name, anchor, size, position), engine::Color::White(),
                                        sprite.empty() ? engine::Sprite{} : NamedSprite(sprite));
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

engine::Button* AddClose(engine::GameObject& parent) {
    return ui::AddButton(parent, "Close", {1.0f, 1.0f}, {130, 130}, {-40, -40}, engine::Color::FromRgb(0xE84C7D), "X",
                         64.0f);
}

}  // namespace scene::dating_ui
