/*
 * Provides the building blocks for screens made in code. Rectangles are created as children and
 * positioned, texts and images are added to an existing object, and the label and button helpers
 * combine these steps. The returned pointers refer to objects and components held by the scene, so
 * the caller does not delete them.
 */
#include "scene/UiBuild.hpp"

#include "engine/RectTransform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace scene::ui {

engine::GameObject* AddRect(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 size,
                            engine::Vec2 position) {
    engine::GameObject* object = parent.CreateChild(std::move(name), true);
    object->GetRectTransform()->SetAnchored(anchor, size, position);
    return object;
}

engine::GameObject* AddStretched(engine::GameObject& parent, std::string name, float inset) {
    engine::GameObject* object = parent.CreateChild(std::move(name), true);
    object->GetRectTransform()->Stretch(inset);
    return object;
}

engine::Text* AddText(engine::GameObject& object, std::string content, float size, engine::Color color) {
    auto* text = object.AddComponent<engine::Text>();
    text->text = std::move(content);
    text->fontSize = size;
    text->color = color;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Text takes no taps, so a caption does not block the button beneath it.
    text->raycastTarget = false;
    return text;
}

engine::Text* AddLabel(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 size,
                       engine::Vec2 position, float fontSize, engine::Color color) {
    return AddText(*AddRect(parent, std::move(name), anchor, size, position), "", fontSize, color);
}

engine::Image* AddImage(engine::GameObject& object, engine::Color color, engine::Sprite sprite) {
    auto* image = object.AddComponent<engine::Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    // Tested on the image's own sprite, because the parameter has already been moved from. A
    // sprite with a border is drawn sliced, which keeps its corners in shape at any size.
    if (image->sprite.GetBorder() != engine::SpriteBorder{}) {
        image->type = engine::Image::Type::Sliced;
    }
    return image;
}

const engine::Sprite& RoundedPanel() {
    // Created on the first call and shared afterwards, so the reference stays valid. Of the 96
    // units across, two corners of 32 leave 32 in the middle to stretch.
    static const engine::Sprite panel = engine::Sprite::RoundedRect(96, 96, 32.0f);
    return panel;
}

engine::Button* AddButton(engine::GameObject& parent, std::string name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 position, engine::Color color, const std::string& caption, float textSize,
                          engine::Text** captionOut) {
    engine::GameObject* object = AddRect(parent, std::move(name), anchor, size, position);
    engine::Image* image = AddImage(*object, color, RoundedPanel());
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    // The caption fills the button less 8 units on each side: a 420 by 160 button leaves 404 by
    // 144 for the text.
    engine::GameObject* label = AddStretched(*object, "Caption", 8.0f);
    engine::Text* text = AddText(*label, caption, textSize, engine::Color::White());
    text->effect = engine::TextEffect::Outline;
    // Callers that change the caption later pass a pointer to receive it; the default null skips
    // this.
    if (captionOut != nullptr) {
        *captionOut = text;
    }
    return button;
}

}  // namespace scene::ui
