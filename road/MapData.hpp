#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonUtility.hpp"
#include "engine/Result.hpp"

// A map template as packaged in "Maps/Map<n>": its closed road and layout data.
struct MapBoundsData {
    std::vector<float> center{0.0f, 0.0f, 0.0f};
    std::vector<float> extents{1.5f, 0.0f, 1.5f};
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("center", &MapBoundsData::center),
                               engine::JsonField("extents", &MapBoundsData::extents));
    }
};

// A production building beside the road: which one (its type value) and where it stands.
struct MapBuildingData {
    int32_t type = 0;
    std::vector<float> position{0.0f, 0.0f, 0.0f};
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("type", &MapBuildingData::type),
                               engine::JsonField("position", &MapBuildingData::position));
    }
};

struct MapData {
    static constexpr float MAX_ROAD_COORDINATE = 1.0e6f;  // far past any road; nearer the float range lengths break
    static constexpr double MIN_ROAD_LENGTH = 1.0;        // world units: a road a heart could not even stand on

    // The template's text as a map: an error naming the field when a field has the wrong kind or the road is
    // degenerate (no length, or coordinates past MAX_ROAD_COORDINATE). Points and slots of a wrong count are
    // left to the map builder, which leaves them out.
    [[nodiscard]] static engine::Result<MapData> Read(std::string_view text);

    int32_t index = 0;
    std::vector<std::vector<float>> road;  // control points of the closed road, x y z
    std::vector<float> percentages;        // slot of each flirt spot along the road, 0..1
    std::vector<float> cameraOffset{0.0f, 7.0f, -12.0f};
    MapBoundsData cameraBounds;
    std::vector<float> mapCenter{0.0f, 0.0f, 0.0f};
    std::vector<float> spotOffset{0.0f, 0.0f, -1.3f};  // a spot from the road: along it, up, to its right
    std::vector<float> spotAngle{0.0f, 0.0f, 0.0f};    // degrees, turned in the spot's own frame
    std::vector<MapBuildingData> buildings;            // none on the maps before the buildings come
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("index", &MapData::index), engine::JsonField("road", &MapData::road),
                               engine::JsonField("percentages", &MapData::percentages),
                               engine::JsonField("cameraOffset", &MapData::cameraOffset),
                               engine::JsonField("cameraBounds", &MapData::cameraBounds),
                               engine::JsonField("mapCenter", &MapData::mapCenter),
                               engine::JsonField("spotOffset", &MapData::spotOffset),
                               engine::JsonField("spotAngle", &MapData::spotAngle),
                               engine::JsonField("buildings", &MapData::buildings));
    }
};
