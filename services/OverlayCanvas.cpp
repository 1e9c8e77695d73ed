/*
 * Builds canvases that lie over the game, in separate steps: CreateOverlayRoot makes a detached
 * root, the caller fills it, with AddLabel for text, and AttachOverlay hands it to the running
 * engine.
 */
#include "services/OverlayCanvas.hpp"

#include "engine/Engine.hpp"
#include "engine/RectTransform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"

namespace services {

std::unique_ptr<engine::GameObject> CreateOverlayRoot(std::string name, int sortingOrder) {
    auto root = engine::GameObject::Create(std::move(name), true);
    root->GetRectTransform()->Stretch();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = true;
    return root;
}

engine::GameObject* AttachOverlay(std::unique_ptr<engine::GameObject> root) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    // The root came in by value, so without an engine the whole tree is destroyed on return and
    // the caller has nothing left to use.
    if (engine == nullptr) {
        return nullptr;
    }
    // Ownership moves to the engine here; the returned pointer only gives access.
    engine::GameObject* attached = engine->AddRoot(std::move(root));
    engine->DontDestroyOnLoad(*attached);
    return attached;
}

engine::Text* AddLabel(engine::GameObject& parent, const char* name, const std::string& text, float size,
                       engine::Vec2 anchor, engine::Vec2 boxSize, engine::Color colour, engine::Vec2 position) {
    engine::GameObject* object = parent.CreateChild(name, true);
    object->GetRectTransform()->SetAnchored(anchor, boxSize, position);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->color = colour;
    // Labels take no raycasts, so a tap on the text goes to what lies beneath it.
    label->raycastTarget = false;
    return label;
}

}  // namespace services
