#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.hpp"

namespace engine {

// Named builders of object trees (what an editor would keep as prefabs), registered with the current engine.
class Templates {
public:
    using Builder = std::function<std::unique_ptr<GameObject>()>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    static void Clear();
    // Builds a copy under `parent` (a scene root when null) and wakes it when active; null and a log line
    // when no template has that path.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static std::unique_ptr<GameObject> Build(std::string_view path);  // detached, asleep
};

}  // namespace engine
