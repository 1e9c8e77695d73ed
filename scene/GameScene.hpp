#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/store/PreferenceStore.hpp"

namespace scene {

// Registers every template the game instantiates by path (maps, pooled objects).
void RegisterTemplates();

// The game scene: the central objects in their creation order, the menus and the screen.
std::unique_ptr<engine::GameObject> BuildGameScene();

// Everything the process needs before the first scene: the store in the data folder (flushed after the
// pause and quit hooks), the kit's central object kept across scene loads, the templates; then the scene.
class Game {
public:
    using KitBuilder = std::function<std::unique_ptr<engine::GameObject>()>;

    // `buildKit` makes the kit's central object when none exists; by default from the kit's content.
    Game(engine::Engine& engine, const std::string& dataFolder, KitBuilder buildKit = {});
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::PreferenceStore& Store() { return *_store; }

private:
    engine::Engine& _engine;
    std::unique_ptr<engine::PreferenceStore> _store;
    int _pauseHook = 0;
    int _quitHook = 0;
};

}  // namespace scene
