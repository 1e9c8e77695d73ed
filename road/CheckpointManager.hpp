#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Action.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "road/DriverManager.hpp"
#include "road/Fwd.hpp"

class Checkpoint;
class CheckpointButton;
class RoadSpline;

// The flirt spots of a map: placed at the map's slots from the stored count, each with one forward trigger
// per heart level, so a heart crossing a spot reaches it once, with its own level.
class CheckpointManager : public BrisqBehaviour {
public:
    static constexpr int32_t MAX_LEVEL_GIRLS = 12;    // girl level cap after a rebirth
    static constexpr int32_t LIMIT_LEVEL_GIRLS = 10;  // and before any
    static constexpr float REVEAL_DELAY_SECONDS = 1.0f;
    static constexpr float REVEAL_CAMERA_SECONDS = 2.5f;

    void Init();
    void AddCheckpoint();  // run by the new-flirt button once its roses and limit checks passed
    void Clear();
    void LoadCheckpoints();
    void SaveCheckpoints();
    void RegenerateCheckpoints(int32_t flirtCount, bool showTransition);
    Checkpoint* CreateCheckpoint(float percent, int32_t checkpointIndex);
    void TriggerCheckpoint(int32_t driverLevel, int32_t checkpointIndex);
    int32_t GetSlotCount() const;  // the slots of this map

    // Income handlers by heart level, each called with the index of the spot crossed.
    std::array<engine::Action<int32_t>, DriverManager::MAX_LEVEL> onCheckpoint;
    std::vector<engine::Ref<Checkpoint>> checkpoints;  // by spot index

    // Scene references, set by the map's template.
    engine::Ref<Map> map;
    engine::Ref<RoadSpline> computer;
    engine::Ref<engine::Transform> checkpointParent;
    engine::Vec3 offsetPosition;  // from the road: x along it, y up, z to its right
    engine::Vec3 offsetAngle;     // degrees, turned in the spot's own frame
    engine::Ref<MoneyManager> moneyManager;  // wired where the map is built; handed to every spot placed
    engine::Ref<CheckpointButton> bLine;     // the new-flirt button that sells spots here; wired likewise

private:
    void ParkChildren();
    void RevealLater(Checkpoint& spot);
};
