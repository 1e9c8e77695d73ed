// A map template: a readable one makes a road of real, finite length.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/Math.hpp"
#include "engine/spline/SplinePath.hpp"
#include "fuzz/FuzzMain.hpp"
#include "road/MapData.hpp"

// Aborts when an accepted map yields a road whose spline length is not finite or is under the
// minimum. Rejected input simply ends the run, and road points without exactly three coordinates
// are left out of the spline.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::Result<MapData> map = MapData::Read(fuzz::AsText(data, size));
    if (!map) {
        return 0;
    }
    std::vector<engine::Vec3> points;
    for (const std::vector<float>& point : map->road) {
        if (point.size() == 3) {
            points.push_back({point[0], point[1], point[2]});
        }
    }
    const double length = engine::spline::SplinePath(points).Length();
    // The finite test is needed on its own: a NaN length compares false with the minimum and would
    // pass.
    if (!std::isfinite(length) || length < MapData::MIN_ROAD_LENGTH) {
        std::abort();
    }
    return 0;
}
