/*
 * Keeps builders by path in the current engine's state and runs one per requested copy. Build
 * hands the new tree to its caller, while Instantiate gives it to the parent or the engine's
 * roots.
 */
#include "engine/Templates.hpp"

#include <map>

#include "engine/Engine.hpp"
#include "engine/EngineState.hpp"
#include "engine/Log.hpp"

namespace engine {
namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() { return Engine::Current().GetState().templates; }
}  // namespace

// A second builder for the same path replaces the first.
void Templates::Register(std::string path, Builder builder) { Registry()[std::move(path)] = std::move(builder); }

bool Templates::Has(std::string_view path) { return Registry().find(path) != Registry().end(); }

void Templates::Clear() { Registry().clear(); }

std::unique_ptr<GameObject> Templates::Build(std::string_view path) {
    auto it = Registry().find(path);
    // An empty builder counts as missing, since calling an empty std::function throws.
    if (it == Registry().end() || !it->second) {
        Log::Error("Templates: no template at '{}'", path);
        return nullptr;
    }
    return it->second();
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    std::unique_ptr<GameObject> copy = Build(path);
    if (!copy) {
        return nullptr;
    }
    if (parent != nullptr) {
        return parent->AddChild(std::move(copy));
    }
    return Engine::Current().AddRoot(std::move(copy));
}

}  // namespace engine
