/*
 * Makes a template of each numbered map file and builds a complete map object whenever one is
 * instantiated. RegisterMapTemplates only checks that the files exist; reading and checking the
 * data happens in BuildMap, again for every copy. BuildMap hangs the road, the hearts, the boost,
 * the flirt spots and the buildings on one root and records them in its Map component. Bad data
 * does not stop the build: values are left out or replaced by fallbacks, and the map comes up with
 * what remains.
 */
#include "scene/MapTemplates.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/Templates.hpp"
#include "engine/ui/Image.hpp"
#include "road/BoostManager.hpp"
#include "road/Building.hpp"
#include "road/CheckpointManager.hpp"
#include "road/FlirtLimits.hpp"
#include "road/Map.hpp"
#include "road/MapData.hpp"
#include "road/RoadRenderer.hpp"
#include "road/RoadSpline.hpp"
#include "scene/RoadTemplates.hpp"
#include "scene/ScreenBuilder.hpp"

namespace scene {
namespace {

// An empty list passes, so callers check the size as well.
bool IsFinite(const std::vector<float>& values) {
    for (float v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// The fallback replaces the whole vector: two numbers, or three with one NaN, give the fallback
// and no mix of both. Nothing is logged.
engine::Vec3 ToVec3(const std::vector<float>& v, engine::Vec3 fallback) {
    return v.size() == 3 && IsFinite(v) ? engine::Vec3{v[0], v[1], v[2]} : fallback;
}

// A bad point is dropped on its own, and the road then runs straight on from the point before it
// to the one after it in the list.
std::vector<engine::Vec3> RoadPoints(const MapData& data, const std::string& path) {
    std::vector<engine::Vec3> points;
    points.reserve(data.road.size());
    for (const std::vector<float>& point : data.road) {
        if (point.size() != 3 || !IsFinite(point)) {
            engine::Log::Error("Map template '{}': a road point is not three numbers; it is left out", path);
            continue;
        }
        points.push_back({point[0], point[1], point[2]});
    }
    if (points.size() < 3) {
        engine::Log::Error("Map template '{}': {} road points, a closed road needs at least 3", path, points.size());
    }
    return points;
}

std::vector<float> SlotPercentages(const MapData& data, const std::string& path) {
    std::vector<float> slots;
    slots.reserve(data.percentages.size());
    for (float percent : data.percentages) {
        // The range is half open because on a closed road 1 is the same place as 0. The finite
        // test is needed for NaN, which would pass both comparisons.
        if (!std::isfinite(percent) || percent < 0.0f || percent >= 1.0f) {
            engine::Log::Error("Map template '{}': slot {} is outside 0..1; it is left out", path, percent);
            continue;
        }
        // Dropped slots leave no gap: 0.1, 1.2, 0.5 becomes 0.1, 0.5, so later slots move down one
        // index.
        slots.push_back(percent);
    }
    return slots;
}

// World images are as large as their object's scale and stand on their object's position.
constexpr float BUILDING_SIZE = 1.5f;
// A square picture of size 1.5 centred here reaches from -0.05 to 1.45, so its foot stands about
// on the ground. The timer, centred at 1.6, sits across its top edge.
constexpr float BUILDING_HEIGHT = 0.7f;  // the picture's centre above the ground
constexpr float BAG_SIZE = 0.8f;
constexpr float BAG_HEIGHT = 1.75f;
constexpr float FILL_SIZE = 0.55f;
constexpr float FILL_HEIGHT = 1.6f;
constexpr engine::Color FILL_BACK{0.18f, 0.05f, 0.16f, 0.55f};
constexpr engine::Color FILL_FRONT{1.0f, 0.82f, 0.25f, 1.0f};

engine::Image* AddWorldImage(engine::GameObject& parent, const char* name, engine::Sprite sprite, float size,
                             float height, engine::Color color = engine::Color::White()) {
    engine::GameObject* object = parent.CreateChild(name);
    object->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    object->GetTransform().SetLocalScale({size, size, 1.0f});
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    // Pictures in the world are drawing only and do not catch presses.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

// One building: its lock, the building (grown from the ground at its unlock, so its picture hangs above its
// origin) with the bag timer over it, and the full bag. A type outside the four is left out.
void BuildBuilding(engine::GameObject& parent, Map& map, const MapBuildingData& data, const std::string& path) {
    // Tested before the cast, so a number from the file cannot become an enum value that TypeName
    // does not know.
    if (data.type < 0 || data.type >= static_cast<int32_t>(Building::TYPE_COUNT)) {
        engine::Log::Error("Map template '{}': building type {} is not one of the four; it is left out", path,
                           data.type);
        return;
    }
    const auto type = static_cast<Building::BuildingType>(data.type);
    // The name is also part of the picture keys: BUILDING_ plus the name, alone or followed by
    // _LOCKED or _BAG. Changing a type's name therefore changes which pictures are looked up.
    const std::string name(Building::TypeName(type));
    engine::GameObject* root = parent.CreateChild("Building_" + name);
    root->GetTransform().SetLocalPosition(ToVec3(data.position, {}));
    Building* building = root->AddComponent<Building>();
    building->type = type;
    building->gLock =
        &AddWorldImage(*root, "Lock", NamedSprite("BUILDING_" + name + "_LOCKED"), BUILDING_SIZE, BUILDING_HEIGHT)
             ->GetGameObject();
    // The lock and the bag hang on the root beside the body, so scaling or hiding the body does
    // not affect them, while the picture and the timer follow it.
    engine::GameObject* body = root->CreateChild("Body");
    building->gBuilding = body;
    AddWorldImage(*body, "Picture", NamedSprite("BUILDING_" + name), BUILDING_SIZE, BUILDING_HEIGHT);
    AddWorldImage(*body, "FillBack", engine::Sprite::Circle(64), FILL_SIZE, FILL_HEIGHT, FILL_BACK);
    // At 0.8 of the back's size the fill is 0.44 wide against 0.55, which leaves a dark rim around
    // it.
    engine::Image* fill = AddWorldImage(*body, "Fill", engine::Sprite::Circle(64), FILL_SIZE * 0.8f, FILL_HEIGHT,
                                        FILL_FRONT);
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Radial360;
    fill->fillOrigin = 2;
    fill->fillAmount = 0.0f;
    building->circularFill = fill;
    engine::GameObject* bag =
        &AddWorldImage(*root, "Bag", NamedSprite("BUILDING_" + name + "_BAG"), BAG_SIZE, BAG_HEIGHT)->GetGameObject();
    bag->SetActive(false);
    building->gBag = bag;
    map.buildings.emplace_back(building);
}

// The copy's layout: the road, the heart train, the flirt spots with their parent, the framing data and the
// world drawing, the boost, and the production buildings the map data places beside the road.
std::unique_ptr<engine::GameObject> BuildMap(const std::string& path, int32_t slot) {
    auto root = engine::GameObject::Create("Map" + std::to_string(slot));
    Map* map = root->AddComponent<Map>();
    RoadSpline* road = root->CreateChild("Road")->AddComponent<RoadSpline>();
    map->road = road;
    root->AddComponent<RoadRenderer>()->map = map;

    std::optional<std::string> text = engine::Resources::LoadText(path);
    // A missing text is turned into a failed result, so a missing file and an unreadable one share
    // one error line. In both cases the map's data keeps its defaults and the steps below run on
    // those.
    engine::Result<MapData> data = text ? MapData::Read(*text) : engine::Result<MapData>::Failure("missing");
    if (!data) {
        // a map that cannot pay is refused whole: no road, no spots, and the line says why
        engine::Log::Error("Map template '{}' is unreadable: {}", path, data.Error());
    } else {
        map->data = data.Value();
    }
    const std::vector<engine::Vec3> points = RoadPoints(map->data, path);
    road->path = engine::spline::SplinePath(points);
    map->percentages = SlotPercentages(map->data, path);
    // The slots are counted after the bad ones were dropped, so a single bad value can bring a map
    // below its limit.
    const int32_t limit = FlirtLimits::ForMap(slot);
    if (static_cast<int32_t>(map->percentages.size()) < limit) {
        engine::Log::Error(
            "Map template '{}' has {} slots for a limit of {} flirt spots; the spots past its slots "
            "stay hidden on it",
            path, map->percentages.size(), limit);
    }
    // The component's own value is the fallback, so a map without a usable offset keeps the
    // default camera.
    map->cameraOffset = ToVec3(map->data.cameraOffset, map->cameraOffset);
    // Extents are half sizes: the fallback is a box 3 units wide in x and z, and flat in y.
    map->cameraBounds = {ToVec3(map->data.cameraBounds.center, {}),
                         ToVec3(map->data.cameraBounds.extents, {1.5f, 0.0f, 1.5f})};
    engine::GameObject* center = root->CreateChild("MapCenter");
    center->GetTransform().SetLocalPosition(ToVec3(map->data.mapCenter, {}));
    map->mapCenter = &center->GetTransform();

    map->driverManager = BuildDriverManager(*root, *road);
    // after the hearts: a gold rush restored at the boost's first frame must reach hearts already listening
    BoostManager* boost = root->CreateChild("Boost")->AddComponent<BoostManager>();
    // The boost uses the same driver manager as the map, which is why BuildDriverManager has to
    // come first.
    boost->driverManager = map->driverManager;
    map->boostManager = boost;

    engine::GameObject* spots = root->CreateChild("Checkpoints");
    CheckpointManager* checkpoints = spots->AddComponent<CheckpointManager>();
    checkpoints->map = map;
    checkpoints->computer = road;
    checkpoints->checkpointParent = &spots->CreateChild("CheckpointParent")->GetTransform();
    checkpoints->offsetPosition = ToVec3(map->data.spotOffset, {0.0f, 0.0f, -1.3f});
    checkpoints->offsetAngle = ToVec3(map->data.spotAngle, {});
    map->checkpointManager = checkpoints;

    engine::GameObject* buildings = root->CreateChild("Buildings");
    // A refused type adds nothing to the map's list, so an index there can differ from the one in
    // the data: types 0, 9, 2 give two buildings, with type 2 at index 1.
    for (const MapBuildingData& building : map->data.buildings) {
        BuildBuilding(*buildings, *map, building, path);
    }
    return root;
}

}  // namespace

int32_t RegisterMapTemplates() {
    int32_t count = 0;
    while (true) {
        // The numbering must have no gap: with files for 0, 1 and 3 the loop stops at 2, returns
        // 2, and Map3 is not registered.
        const std::string path = "Maps/Map" + std::to_string(count);
        if (!engine::Resources::Exists(path)) {
            break;
        }
        const int32_t slot = count;
        // Path and slot are captured by value, because the factory runs after these locals are
        // gone and count has moved on.
        engine::Templates::Register(path, [path, slot] { return BuildMap(path, slot); });
        ++count;
    }
    return count;
}

}  // namespace scene
