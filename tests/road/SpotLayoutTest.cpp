#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/spline/SplinePath.hpp"
#include "framework/ResourcesManager.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointManager.hpp"
#include "road/FlirtLimits.hpp"
#include "road/Map.hpp"
#include "road/RoadRenderer.hpp"
#include "road/RoadSpline.hpp"
#include "scene/System.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

constexpr float PICTURE_CLEARANCE = 0.25f;  // world units past the road's edge
// Pictures inside a tight bend of the densest maps come this close; when they stood along the road they
// met at a tenth of it.
constexpr float PICTURE_SPACING = 0.4f;

float Flat(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

float DistanceToRoad(const engine::spline::SplinePath& road, const engine::Vec3& point) {
    float nearest = std::numeric_limits<float>::max();
    constexpr int SAMPLES = 2000;
    for (int i = 0; i < SAMPLES; ++i) {
        nearest = std::min(nearest, Flat(road.Sample(static_cast<double>(i) / SAMPLES).position, point));
    }
    return nearest;
}

// Every map full of spots: each girl's picture stands off the road, and no two pictures share a place.
TEST(SpotLayout, PicturesStandBesideTheRoadAndApartOnEveryMap) {
    const int32_t maps = [] {
        GameHarness probe;
        return BrisqBehaviour::resourcesManager()->numberMaps;
    }();
    for (int32_t index = 0; index < maps; ++index) {
        SCOPED_TRACE(index);
        GameHarness::Options options;
        options.seedStore = [index](engine::PreferenceStore& store) {
            store.SetInt("REBIRTH", 1);  // every map can be played
            store.SetInt("MAP", index);
            store.SetInt("CHECKPOINT_COUNT", FlirtLimits::ForMap(index));
        };
        GameHarness game(options);
        game.StepFrames(1);
        const Map& map = *game.GetSystem().map;
        std::vector<engine::Vec3> pictures;
        for (const engine::Ref<Checkpoint>& spot : map.checkpointManager->checkpoints) {
            ASSERT_TRUE(spot && spot->girlBloc);
            pictures.push_back(spot->girlBloc->GetPosition());
        }
        ASSERT_EQ(static_cast<int32_t>(pictures.size()), FlirtLimits::ForMap(index));
        for (size_t i = 0; i < pictures.size(); ++i) {
            EXPECT_GT(DistanceToRoad(map.road->path, pictures[i]), RoadRenderer::ROAD_HALF_WIDTH + PICTURE_CLEARANCE)
                << "spot " << i;
            for (size_t j = i + 1; j < pictures.size(); ++j) {
                EXPECT_GT(Flat(pictures[i], pictures[j]), PICTURE_SPACING) << "spots " << i << " and " << j;
            }
        }
    }
}

}  // namespace
