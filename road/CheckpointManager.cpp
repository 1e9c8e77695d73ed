/*
 * Places a map's flirt spots along its road and routes heart crossings to income and effects. Both
 * loading and buying go through RegenerateCheckpoints, which parks the old spots, resets the
 * road's trigger groups and builds the spots anew from slot 0. The map, the road and the button
 * must be set before Init, which hooks up the button and loads the stored count. Each spot placed
 * adds one trigger to each heart level's group, and a crossing then runs the income handlers of
 * that level before the spot's own effects.
 */
#include "road/CheckpointManager.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/spline/SplinePath.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointButton.hpp"
#include "road/Map.hpp"
#include "road/RoadSpline.hpp"

void CheckpointManager::Init() {
    if (bLine) {
        bLine->AddClickEvent([self = engine::Ref<CheckpointManager>(this)] {
            if (self) {
                self->AddCheckpoint();
            }
        });
    }
    LoadCheckpoints();
}

int32_t CheckpointManager::GetSlotCount() const {
    return map ? static_cast<int32_t>(map->percentages.size()) : 0;
}

void CheckpointManager::LoadCheckpoints() {
    const int32_t stored = dataManager()->GetInt(keys::CHECKPOINT_COUNT, 0);
    // Seven stored spots on a map with five slots give 5, and a negative count gives 0. At 0
    // nothing is rebuilt and no event is sent.
    const int32_t count = std::max(0, std::min(GetSlotCount(), stored));
    if (count == 0) {
        return;
    }
    // a map with fewer slots shows what fits; the stored count stays for the next map
    RegenerateCheckpoints(count, false);
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        s->eventManager->TriggerEvent("onCheckpointChange");
    }
}

void CheckpointManager::AddCheckpoint() {
    // Counts the spots standing here, not the stored number: three spots on a map of five slots
    // become four, and five stay five.
    const int32_t count = std::min(GetSlotCount(), static_cast<int32_t>(checkpoints.size()) + 1);
    RegenerateCheckpoints(count, true);
    SaveCheckpoints();
}

// The count is stored before the event goes out, so a listener that reads it gets the new value.
// CheckpointButton's CheckAdd also relies on this, as it reads the count right after its action.
void CheckpointManager::SaveCheckpoints() {
    DataManager& data = *dataManager();
    data.SetInt(keys::CHECKPOINT_COUNT, static_cast<int32_t>(checkpoints.size()));
    data.ForceSave();
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        s->eventManager->TriggerEvent("onCheckpointChange");
    }
}

void CheckpointManager::Clear() {
    for (const engine::Ref<Checkpoint>& spot : checkpoints) {
        if (spot) {
            spot->Clear();
        }
    }
    checkpoints.clear();
}

void CheckpointManager::ParkChildren() {
    if (!checkpointParent) {
        return;
    }
    const ASystem* s = system();
    engine::Transform* trash = s != nullptr ? s->trash.Get() : nullptr;
    // The children are gathered first because SetParent changes the list they are read from. Refs
    // are held so that a child destroyed meanwhile is skipped.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (const auto& child : checkpointParent->GetGameObject().GetChildren()) {
        children.emplace_back(child.get());
    }
    for (const engine::Ref<engine::GameObject>& child : children) {
        if (child) {
            child->SetActive(false);
            child->SetParent(trash != nullptr ? &trash->GetGameObject() : nullptr);
        }
    }
}

// The order matters: old spots leave the parent and the groups are reset before the loop, because
// CreateCheckpoint adds its triggers to those groups. Triggers left from an earlier build would
// make one crossing count twice.
void CheckpointManager::RegenerateCheckpoints(int32_t flirtCount, bool showTransition) {
    ParkChildren();
    checkpoints.clear();
    if (computer) {
        computer->triggerGroups.Reset(DriverManager::MAX_LEVEL);
    }
    // Without a map the slot count is 0, so the loop never reaches the map pointer.
    const int32_t count = std::min(flirtCount, GetSlotCount());
    for (int32_t i = 0; i < count; ++i) {
        Checkpoint* spot = CreateCheckpoint(map->GetCheckpointPercentages(static_cast<size_t>(i)), i);
        // Only the last spot is the new one: with four spots, index 3 gets the reveal and the
        // others show at once.
        if (spot != nullptr && showTransition && i == count - 1) {
            RevealLater(*spot);
        }
    }
}

void CheckpointManager::RevealLater(Checkpoint& spot) {
    spot.Hide();
    const engine::Ref<Checkpoint> ref(&spot);
    // The spot may be gone by the time the delay ends, so the callback holds a Ref and checks it.
    InvokeCallback(REVEAL_DELAY_SECONDS, [ref] {
        if (ref) {
            ref->Show();
        }
    });
    if (CameraBehaviour* camera = cam()) {
        camera->FollowTargetDelay(&spot.GetTransform(), REVEAL_CAMERA_SECONDS);
    }
}

Checkpoint* CheckpointManager::CreateCheckpoint(float percent, int32_t checkpointIndex) {
    AssetsManager* assets = assetsManager();
    engine::GameObject* object =
        assets != nullptr ? assets->GetPoolElement("Elements", "checkpointPrefab", checkpointParent.Get(), true)
                          : nullptr;
    Checkpoint* spot = object != nullptr ? object->GetComponent<Checkpoint>() : nullptr;
    if (spot == nullptr || !computer) {
        engine::Log::Error("CheckpointManager: no spot template or no road; spot {} is not placed", checkpointIndex);
        return nullptr;
    }
    const engine::spline::SplineSample sample = computer->path.Sample(percent);
    // The offset is measured in the road's own frame at that point: (2, 1, -3) means 2 forward, 1
    // up and 3 to the left.
    const engine::Vec3 position = sample.position + sample.forward * offsetPosition.x + sample.up * offsetPosition.y +
                                  sample.right * offsetPosition.z;
    // World up, not the road's up, keeps the spot from leaning on a banked road. The Euler turn is
    // multiplied on the right, so it acts in the frame already facing along the road.
    const engine::Quat rotation = engine::Quat::LookRotation(sample.forward, engine::Vec3::Up()) *
                                  engine::Quat::Euler(offsetAngle.x, offsetAngle.y, offsetAngle.z);
    engine::Transform& transform = spot->GetTransform();
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    spot->moneyManager = moneyManager;
    // Runs once the spot is placed and has its money manager, so both are there for Init to use.
    spot->Init(checkpointIndex);
    checkpoints.emplace_back(spot);

    const engine::Ref<CheckpointManager> self(this);
    const engine::Ref<Checkpoint> target(spot);
    // A driver listens to the one group that matches its level, so each level needs its own
    // trigger at the same percent. The level is captured by value: group 3's handler always
    // reports 3.
    for (int32_t level = 0; level < DriverManager::MAX_LEVEL; ++level) {
        engine::spline::SplineTrigger trigger;
        trigger.percent = percent;
        trigger.id = checkpointIndex;
        trigger.enabled = true;
        // income first, then the spot's effects
        trigger.onCross.Add(engine::MakeHandler<engine::spline::SplineFollower&, const engine::spline::SplineCrossing&>(
            [self, target, level, checkpointIndex](engine::spline::SplineFollower&,
                                                   const engine::spline::SplineCrossing&) {
                if (self) {
                    self->TriggerCheckpoint(level, checkpointIndex);
                }
                if (target) {
                    target->TriggerEvent(level);
                }
            }));
        computer->triggerGroups.AddTrigger(level, std::move(trigger));
    }
    return spot;
}

// A level 3 heart crossing spot 2 invokes onCheckpoint[3] with 2. Levels outside the array are
// ignored, as are those with no handler.
void CheckpointManager::TriggerCheckpoint(int32_t driverLevel, int32_t checkpointIndex) {
    if (driverLevel < 0 || driverLevel >= static_cast<int32_t>(onCheckpoint.size())) {
        return;
    }
    const engine::Action<int32_t>& handlers = onCheckpoint[static_cast<size_t>(driverLevel)];
    if (!handlers.IsEmpty()) {
        handlers.Invoke(checkpointIndex);
    }
}
