#pragma once

#include <vector>

#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "road/MapData.hpp"

class BoostManager;
class Building;
class CheckpointManager;
class DriverManager;
class ExpandButton;
class RoadSpline;

// The root of a map instance: ties its road, hearts and flirt spots together and frames the camera.
class Map : public BrisqBehaviour {
public:
    void Init();
    void NextMap();
    float GetCheckpointPercentages(size_t index) const;

    engine::Ref<engine::Transform> mapCenter;  // what the camera frames on the first map
    engine::Ref<DriverManager> driverManager;
    engine::Ref<BoostManager> boostManager;
    engine::Ref<CheckpointManager> checkpointManager;
    std::vector<engine::Ref<Building>> buildings;  // the production buildings this map carries
    engine::Ref<RoadSpline> road;
    std::vector<float> percentages;  // slot of each flirt spot along the road; its length is the most spots
    engine::Vec3 cameraOffset{0.0f, 7.0f, -12.0f};
    engine::Bounds cameraBounds{{0.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 1.5f}};
    MapData data;  // the packaged template this copy was built from
    engine::Ref<ExpandButton> bExpand;  // the game screen's expand button; wired where the map is built
};
