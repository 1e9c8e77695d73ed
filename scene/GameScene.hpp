#pragma once

#include <functional>
#include <memory>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace scene {

// Registers every template the game instantiates by path (maps, pooled objects).
void RegisterTemplates();

// The game scene: the central objects in their creation order, the menus and the screen.
std::unique_ptr<engine::GameObject> BuildGameScene();

// Starts the game in `engine`'s run: the templates, the kit's central object kept across scene loads (made
// by `buildKit` when none exists; by default from the kit's content), then the scene.
using KitBuilder = std::function<std::unique_ptr<engine::GameObject>()>;
void StartGame(engine::Engine& engine, const KitBuilder& buildKit = {});

}  // namespace scene
