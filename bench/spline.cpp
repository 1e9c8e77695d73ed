#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Math.hpp"
#include "engine/spline/SplineFollower.hpp"
#include "engine/spline/SplinePath.hpp"
#include "engine/spline/SplineTriggerGroups.hpp"

namespace {

using engine::Vec3;
using engine::spline::SplineCrossing;
using engine::spline::SplineFollower;
using engine::spline::SplinePath;
using engine::spline::SplineTrigger;
using engine::spline::SplineTriggerGroups;

constexpr int32_t FOLLOWERS = 50;
constexpr int32_t GROUPS = 35;
constexpr int32_t TRIGGERS_PER_GROUP = 30;
constexpr double FRAME_SECONDS = 1.0 / 60.0;

// A wavy road of 24 points, about the size of a map's loop.
std::vector<Vec3> RoadPoints() {
    std::vector<Vec3> points;
    for (int i = 0; i < 24; ++i) {
        const float angle = static_cast<float>(i) * 6.2831853f / 24.0f;
        const float radius = 9.0f + 2.0f * std::sin(3.0f * angle);
        points.push_back({radius * std::cos(angle), 0.5f * std::sin(2.0f * angle), radius * std::sin(angle)});
    }
    return points;
}

// The road at its fullest: every group holds one trigger per spot, every heart listens to its own level.
struct FullRoad {
    SplinePath path{RoadPoints()};
    SplineTriggerGroups groups;
    std::vector<SplineFollower> followers;
    int64_t crossings = 0;

    FullRoad(const FullRoad&) = delete;  // the listeners point back at this road
    FullRoad& operator=(const FullRoad&) = delete;
    explicit FullRoad(double speedUnitsPerSecond) {
        groups.Reset(GROUPS);
        for (int32_t spot = 0; spot < TRIGGERS_PER_GROUP; ++spot) {
            for (int32_t level = 0; level < GROUPS; ++level) {
                SplineTrigger trigger;
                trigger.percent = (spot + 0.5) / TRIGGERS_PER_GROUP;
                trigger.id = spot;
                trigger.onCross.Add(engine::MakeHandler<SplineFollower&, const SplineCrossing&>(
                    [this](SplineFollower&, const SplineCrossing&) { ++crossings; }));
                groups.AddTrigger(level, std::move(trigger));
            }
        }
        followers.resize(FOLLOWERS);
        for (int32_t i = 0; i < FOLLOWERS; ++i) {
            SplineFollower& f = followers[static_cast<size_t>(i)];
            f.SetPath(&path);
            f.SetTriggerGroups(&groups);
            f.SetTriggerGroup(i % GROUPS);
            f.SetSpeed(speedUnitsPerSecond);
            f.SetPercent(1.0 - 0.015 * i);
        }
    }
};

// One frame of the whole train; the argument is the speed in tenths of a unit per second
// (25: a heart at base speed; 805: boosted to the top level and catching up at the largest factor).
void BM_FollowersStep(benchmark::State& state) {
    FullRoad road(static_cast<double>(state.range(0)) / 10.0);
    for (auto _ : state) {
        for (SplineFollower& f : road.followers) {
            f.Move(FRAME_SECONDS);
        }
    }
    benchmark::DoNotOptimize(road.crossings);
    state.counters["crossings/frame"] =
        benchmark::Counter(static_cast<double>(road.crossings) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FollowersStep)->Arg(25)->Arg(805);

// Placing every heart on the road after it moved.
void BM_SampleFollowers(benchmark::State& state) {
    FullRoad road(2.5);
    for (auto _ : state) {
        for (SplineFollower& f : road.followers) {
            f.Move(FRAME_SECONDS);
            benchmark::DoNotOptimize(f.Sample());
        }
    }
}
BENCHMARK(BM_SampleFollowers);

// The same, reading only what orienting a heart takes: its position, forward and up.
void BM_PlaceFollowers(benchmark::State& state) {
    FullRoad road(2.5);
    for (auto _ : state) {
        for (SplineFollower& f : road.followers) {
            f.Move(FRAME_SECONDS);
            benchmark::DoNotOptimize(f.Place());
        }
    }
}
BENCHMARK(BM_PlaceFollowers);

// The same, turned into the rotation that lays each heart along the road.
void BM_OrientFollowers(benchmark::State& state) {
    FullRoad road(2.5);
    for (auto _ : state) {
        for (SplineFollower& f : road.followers) {
            f.Move(FRAME_SECONDS);
            const engine::spline::SplinePlacement placement = f.Place();
            benchmark::DoNotOptimize(placement.position);
            benchmark::DoNotOptimize(engine::Quat::LookRotation(placement.forward, placement.up));
        }
    }
}
BENCHMARK(BM_OrientFollowers);

void BM_BuildPath(benchmark::State& state) {
    const std::vector<Vec3> points = RoadPoints();
    for (auto _ : state) {
        const SplinePath path(points);
        benchmark::DoNotOptimize(path.Length());
    }
}
BENCHMARK(BM_BuildPath);

void BM_ProjectPercent(benchmark::State& state) {
    const SplinePath path(RoadPoints());
    const Vec3 point{3.0f, 1.0f, -7.0f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.ProjectPercent(point));
    }
}
BENCHMARK(BM_ProjectPercent);

}  // namespace
