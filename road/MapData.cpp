/*
 * Turns a template's text into a MapData, or into an error that says why it cannot be used. Read
 * parses the JSON, checks the kind of each field, converts the record and then measures the road,
 * stopping at the first failure. The kinds are checked on the raw JSON because a wrong one can no
 * longer be seen after the conversion; the road is checked last because that needs its points as
 * numbers.
 */
#include "road/MapData.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/Math.hpp"
#include "engine/spline/SplinePath.hpp"

namespace {

// Only the kind is tested, not the length: an empty list passes, and so does a road point with two
// numbers.
bool IsNumberList(const engine::JsonValue& value) {
    if (!value.IsArray()) {
        return false;
    }
    for (size_t i = 0; i < value.Size(); ++i) {
        if (!value.At(i).IsNumber()) {
            return false;
        }
    }
    return true;
}

// The first present field whose kind the map cannot use; the record reader would quietly keep its default.
std::optional<std::string> WrongField(const engine::JsonValue& json) {
    if (!json.IsObject()) {
        return std::string("the template is not an object");
    }
    if (json.Has("index") && !json.Get("index").IsNumber()) {
        return std::string("field 'index' is not a number");
    }
    // The road is the one field a template must have. A single test catches both a missing road
    // and one of the wrong kind, and Has only picks the message.
    const engine::JsonValue road = json.Get("road");
    if (!road.IsArray()) {
        return std::string(json.Has("road") ? "field 'road' is not a list" : "field 'road' is missing");
    }
    for (size_t i = 0; i < road.Size(); ++i) {
        if (!IsNumberList(road.At(i))) {
            return fmt::format("field 'road' point {} is not a list of numbers", i);
        }
    }
    for (const char* field : {"percentages", "cameraOffset", "mapCenter", "spotOffset", "spotAngle"}) {
        if (json.Has(field) && !IsNumberList(json.Get(field))) {
            return fmt::format("field '{}' is not a list of numbers", field);
        }
    }
    if (json.Has("buildings")) {
        const engine::JsonValue buildings = json.Get("buildings");
        if (!buildings.IsArray()) {
            return std::string("field 'buildings' is not a list");
        }
        for (size_t i = 0; i < buildings.Size(); ++i) {
            const engine::JsonValue building = buildings.At(i);
            // An entry needs both its type and its position, unlike the camera bounds below, where
            // either part may be absent.
            if (!building.IsObject() || !building.Get("type").IsNumber() || !IsNumberList(building.Get("position"))) {
                return fmt::format("field 'buildings' entry {} is not a type and a position", i);
            }
        }
    }
    if (json.Has("cameraBounds")) {
        const engine::JsonValue bounds = json.Get("cameraBounds");
        if (!bounds.IsObject()) {
            return std::string("field 'cameraBounds' is not an object");
        }
        for (const char* field : {"center", "extents"}) {
            if (bounds.Has(field) && !IsNumberList(bounds.Get(field))) {
                return fmt::format("field 'cameraBounds.{}' is not a list of numbers", field);
            }
        }
    }
    return std::nullopt;
}

// A road that pays nothing: all its points in one place, or so far out that its length is no number.
std::optional<std::string> DegenerateRoad(const MapData& map) {
    std::vector<engine::Vec3> points;
    for (const std::vector<float>& point : map.road) {
        if (point.size() != 3) {
            continue;  // the builder leaves such a point out and says so
        }
        for (const float c : point) {
            // Written as a negated "<=" because a comparison with NaN is false: a NaN coordinate
            // is refused here, where a plain ">" would let it through.
            if (!(std::fabs(c) <= MapData::MAX_ROAD_COORDINATE)) {
                return fmt::format("field 'road' has the coordinate {}, past {}", c, MapData::MAX_ROAD_COORDINATE);
            }
        }
        points.push_back({point[0], point[1], point[2]});
    }
    const double length = engine::spline::SplinePath(points).Length();
    // Negated for the same reason, so a NaN length is refused too. A length of 0.5 fails and
    // exactly 1.0 passes.
    if (!(length >= MapData::MIN_ROAD_LENGTH)) {
        return fmt::format("field 'road' makes a road of length {}", length);
    }
    return std::nullopt;
}

}  // namespace

engine::Result<MapData> MapData::Read(std::string_view text) {
    const engine::Result<engine::JsonValue> json = engine::JsonValue::Parse(text);
    if (!json) {
        return engine::Result<MapData>::Failure(json.Error());
    }
    if (const std::optional<std::string> wrong = WrongField(json.Value())) {
        return engine::Result<MapData>::Failure(*wrong);
    }
    MapData map = engine::JsonUtility::FromJsonValue<MapData>(json.Value());
    if (const std::optional<std::string> degenerate = DegenerateRoad(map)) {
        return engine::Result<MapData>::Failure(*degenerate);
    }
    return map;
}
