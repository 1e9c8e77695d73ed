/*
 * Instantiates the kit's template unless an instance exists and keeps the copy across scene loads;
 * without the template it logs an error and the game goes on without the kit.
 */
#include "sdk/VXBootstrapper.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Templates.hpp"
#include "sdk/VXManager.hpp"

void VXBootstrapper::ExecuteVXManager() {
    if (VXManager::instance) {
        return;
    }
    engine::GameObject* copy = engine::Templates::Instantiate(Vexkit::KIT_TEMPLATE);
    if (copy == nullptr) {
        engine::Log::Error("[Vexkit] no template \"{}\": the kit does not run", Vexkit::KIT_TEMPLATE);
        return;
    }
    engine::Engine::Current().DontDestroyOnLoad(*copy);
}
