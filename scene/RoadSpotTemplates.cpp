#include "scene/RoadSpotTemplates.hpp"

#include <memory>

#include "engine/GameObject.hpp"
#include "engine/Templates.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "road/Checkpoint.hpp"

namespace scene {
namespace {

// World images are as large as their object's scale, world texts as high as font size times scale.
constexpr float FRAME_SIZE = 1.08f;
constexpr float PICTURE_SIZE = 0.94f;
constexpr float PICTURE_HEIGHT = 1.05f;  // above the girl block's origin
constexpr float LABEL_HEIGHT = 0.3f;
constexpr float LABEL_FONT_SIZE = 30.0f;
constexpr float LABEL_SCALE = 0.01f;  // a label line 0.3 world units high
constexpr float EMOTES_HEIGHT = 1.75f;
constexpr float EMOTES_SCALE = 0.55f;  // an emote grows to about 0.8 world units
constexpr float AMOUNTS_HEIGHT = 1.2f;
constexpr float AMOUNT_SCALE = 0.024f;  // an amount's font size is its distance to the camera
constexpr engine::Color OUTLINE{0.2f, 0.07f, 0.18f, 1.0f};

engine::GameObject* Child(engine::GameObject& parent, std::string name, engine::Vec3 position = {},
                          engine::Vec3 scale = engine::Vec3::One()) {
    engine::GameObject* child = parent.CreateChild(std::move(name));
    child->GetTransform().SetLocalPosition(position);
    child->GetTransform().SetLocalScale(scale);
    return child;
}

engine::Image* AddImage(engine::GameObject& object, engine::Sprite sprite, engine::Color color) {
    auto* image = object.AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

engine::Text* AddLabel(engine::GameObject& object, float fontSize) {
    auto* text = object.AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->wordWrap = false;
    text->raycastTarget = false;
    text->effect = engine::TextEffect::Outline;
    text->outlineColor = OUTLINE;
    return text;
}

// A spot: the girl's block (framed picture and level) that swings to the side the camera sees, its emotes
// above it, the floating amounts over the spot and a puff for crossings and reveals.
std::unique_ptr<engine::GameObject> BuildCheckpointPrefab() {
    auto root = engine::GameObject::Create("checkpointPrefab");
    Checkpoint* spot = root->AddComponent<Checkpoint>();

    engine::GameObject* bounce = Child(*root, "Bounceable");
    spot->bounceable = &bounce->GetTransform();
    engine::GameObject* bloc = Child(*bounce, "GirlBloc");
    spot->girlBloc = &bloc->GetTransform();
    engine::GameObject* frame = Child(*bloc, "Frame", {0.0f, PICTURE_HEIGHT, 0.0f}, {FRAME_SIZE, FRAME_SIZE, 1.0f});
    spot->iColoring.emplace_back(AddImage(*frame, engine::Sprite::Circle(128), engine::Color::White()));
    engine::GameObject* picture =
        Child(*frame, "Picture", {}, {PICTURE_SIZE / FRAME_SIZE, PICTURE_SIZE / FRAME_SIZE, 1.0f});
    spot->iGirl = AddImage(*picture, {}, engine::Color::White());
    engine::GameObject* label =
        Child(*bloc, "Level", {0.0f, LABEL_HEIGHT, 0.0f}, {LABEL_SCALE, LABEL_SCALE, LABEL_SCALE});
    spot->tLevel = AddLabel(*label, LABEL_FONT_SIZE);
    spot->tColoring.emplace_back(spot->tLevel);
    engine::GameObject* emotes =
        Child(*bloc, "Emotes", {0.0f, EMOTES_HEIGHT, 0.0f}, {EMOTES_SCALE, EMOTES_SCALE, 1.0f});
    spot->emotesParent = &emotes->GetTransform();

    spot->canvas = &Child(*root, "Canvas", {0.0f, AMOUNTS_HEIGHT, 0.0f})->GetTransform();
    auto* puff = Child(*bloc, "Puff", {0.0f, PICTURE_HEIGHT, 0.0f})->AddComponent<engine::ParticleSystem>();
    puff->durationSeconds = 0.6f;
    spot->puffEffects.emplace_back(puff);
    return root;
}

std::unique_ptr<engine::GameObject> BuildEmoteEffect() {
    auto root = engine::GameObject::Create("EmoteEffect");
    AddImage(*root, {}, engine::Color::White());
    return root;
}

std::unique_ptr<engine::GameObject> BuildTextPopup() {
    auto root = engine::GameObject::Create("TextPopup");
    root->GetTransform().SetLocalScale({AMOUNT_SCALE, AMOUNT_SCALE, AMOUNT_SCALE});
    AddLabel(*root, 14.0f);
    return root;
}

}  // namespace

void RegisterSpotTemplates() {
    engine::Templates::Register("Elements/checkpointPrefab", BuildCheckpointPrefab);
    engine::Templates::Register("UI/EmoteEffect", BuildEmoteEffect);
    engine::Templates::Register("UI/TextPopup", BuildTextPopup);
}

}  // namespace scene
