#include "scene/MapTemplates.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Templates.hpp"
#include "road/Map.hpp"
#include "road/MapData.hpp"

namespace scene {
namespace {

engine::Vec3 ToVec3(const std::vector<float>& v, engine::Vec3 fallback) {
    return v.size() == 3 ? engine::Vec3{v[0], v[1], v[2]} : fallback;
}

std::unique_ptr<engine::GameObject> BuildMap(const std::string& path, int32_t slot) {
    auto root = engine::GameObject::Create("Map" + std::to_string(slot));
    Map* map = root->AddComponent<Map>();
    std::optional<std::string> text = engine::Resources::LoadText(path);
    engine::Result<MapData> data = text ? engine::JsonUtility::FromJson<MapData>(*text)
                                        : engine::Result<MapData>::Failure("missing");
    if (!data) {
        engine::Log::Error("Map template '{}' is unreadable: {}", path, data.Error());
        return root;
    }
    map->data = data.Value();
    map->percentages = map->data.percentages;
    map->cameraOffset = ToVec3(map->data.cameraOffset, map->cameraOffset);
    map->cameraBounds = {ToVec3(map->data.cameraBounds.center, {}), ToVec3(map->data.cameraBounds.extents, {1.5f, 0, 1.5f})};
    engine::GameObject* center = root->CreateChild("MapCenter");
    center->GetTransform().SetLocalPosition(ToVec3(map->data.mapCenter, {}));
    map->mapCenter = &center->GetTransform();
    return root;
}

}  // namespace

int32_t RegisterMapTemplates() {
    int32_t count = 0;
    while (true) {
        const std::string path = "Maps/Map" + std::to_string(count);
        if (!engine::Resources::Exists(path)) {
            break;
        }
        const int32_t slot = count;
        engine::Templates::Register(path, [path, slot] { return BuildMap(path, slot); });
        ++count;
    }
    return count;
}

}  // namespace scene
