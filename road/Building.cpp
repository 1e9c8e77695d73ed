/*
 * Fills bags for one building type: a tween on circularFill runs while _timer counts the seconds
 * done, and its end calls FillBag, which stores the ready flag and raises "onFillBag". The running
 * tween is itself the "filling" state; the level, the flags and the saved timer live in the data
 * store. Start, an unlock and a collect go through Refresh, which picks the locked, full or
 * filling look and resumes from the stored timer. Between saves the progress is in _timer alone,
 * hence the saves on pause and quit.
 */
#include "road/Building.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Image.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "road/CameraBehaviour.hpp"

namespace {

EventManager* Events() {
    ASystem* s = BrisqBehaviour::system();
    return s != nullptr ? s->eventManager.Get() : nullptr;
}

// GOLD gives "BUILDING_GOLD_LEVEL" and "BUILDING_TIMER_GOLD". Progress is stored under these
// strings, so changing a prefix or a type name loses what was saved.
std::string Key(std::string_view prefix, Building::BuildingType type, std::string_view suffix) {
    return std::string(prefix) + std::string(Building::TypeName(type)) + std::string(suffix);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

std::string_view Building::TypeName(BuildingType type) {
    const auto index = static_cast<size_t>(type);
    return index < TYPE_COUNT ? TYPE_NAMES[index] : std::string_view("ROSES");
}

std::string Building::LevelKey(BuildingType type) { return Key("BUILDING_", type, "_LEVEL"); }
std::string Building::UnlockedKey(BuildingType type) { return Key("BUILDING_", type, "_UNLOCKED"); }
std::string Building::ResourceKey(BuildingType type) { return Key("RESOURCE_", type, "_READY"); }
std::string Building::TimerKey(BuildingType type) { return Key("BUILDING_TIMER_", type, ""); }
std::string Building::CollectKey(BuildingType type) { return Key("RESOURCE_", type, "_TO_COLLECT"); }

bool Building::IsUnlocked() const { return dataManager()->GetInt(GetBuildingLevelKey(), 0) > 0; }

// Tells whether the reveal in Unlock has run, whereas IsUnlocked goes by the stored level.
bool Building::HasBeenUnlocked() const { return dataManager()->GetBool(GetBuildingUnlockedKey(), false); }

bool Building::IsFilling() const { return circularFill && engine::tween::IsTweening(circularFill); }

void Building::OnEnable() {
    if (!IsUnlocked()) {
        if (EventManager* events = Events()) {
            events->SubscribeToEvent("onUnlockBuilding", engine::Bind<&Building::Unlock>(this));
        }
    }
}

void Building::Start() {
    Refresh();
    if (EventManager* events = Events()) {
        events->SubscribeToEvent("onCollectBag", engine::Bind<&Building::Refresh>(this));
    }
}

void Building::OnDisable() {
    if (EventManager* events = Events()) {
        events->UnsubscribeFromEvent("onCollectBag", engine::Bind<&Building::Refresh>(this));
        events->UnsubscribeFromEvent("onUnlockBuilding", engine::Bind<&Building::Unlock>(this));
    }
}

void Building::OnApplicationPause(bool paused) {
    if (paused) {
        SaveTimer();
    }
}

void Building::OnQuit() {
    BrisqBehaviour::OnQuit();
    SaveTimer();
}

void Building::Refresh() {
    if (!IsUnlocked()) {
        SetShown(gBuilding, false);
        SetShown(gLock, true);
        if (circularFill) {
            circularFill->fillAmount = 0.0f;
        }
        return;
    }
    SetShown(gBuilding, true);
    SetShown(gLock, false);
    SetShown(gBag, false);
    // A collect refreshes every building: one still filling goes on as it is, since reloading its stored
    // timer would start a second fill beside the running one and save a wrong progress at the next pause.
    if (IsFilling()) {
        return;
    }
    LoadTimer();
    StartFilling();
}

void Building::StartFilling() {
    if (dataManager()->GetInt(GetCollectKey(), 0) > 0) {
        IsFull();  // an uncollected bag stops the production
        return;
    }
    if (!circularFill) {
        return;
    }
    // With 45 s done the fill starts at 0.25 and the tween runs the other 135 s. _timer grows by
    // the frame time alongside it, so a save midway can resume at the same place.
    circularFill->fillAmount = _timer / FILL_DURATION;
    const engine::Ref<Building> self(this);
    engine::tween::FillAmountTo(circularFill, 1.0f, FILL_DURATION - _timer)
        .SetEase(engine::tween::Ease::Linear)
        .OnUpdate([self] {
            if (self) {
                self->_timer += engine::Time::deltaTime();
            }
        })
        .OnComplete([self] {
            if (self) {
                self->FillBag();
            }
        });
}

// Sets the full look rather than testing for it. The tween is stopped before the fill is set to 1,
// or it would go on writing the fill.
void Building::IsFull() {
    SetShown(gBag, true);
    if (circularFill) {
        engine::tween::KillByTarget(circularFill, false);
        circularFill->fillAmount = 1.0f;
    }
}

// The timer is zeroed so that the next bag starts from nothing, and the flag is stored before the
// event so that listeners can read it.
void Building::FillBag() {
    IsFull();
    ResetTimer();
    SaveTimer();
    dataManager()->SetBool(GetResourceKey(), true);
    if (EventManager* events = Events()) {
        events->TriggerEvent("onFillBag");
    }
}

void Building::Unlock() {
    // The event names no building, so one that is still locked may hear it too; the one whose
    // level has risen and whose reveal has not run goes on.
    if (!IsUnlocked() || HasBeenUnlocked()) {
        return;
    }
    // The scale is read before it is zeroed, as the reveal grows back to it. Zeroing comes before
    // Refresh, which would otherwise show the building at full size ahead of the reveal.
    const float s = gBuilding ? gBuilding->GetTransform().GetLocalScale().x : 1.0f;
    if (gBuilding) {
        gBuilding->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    Refresh();
    if (CameraBehaviour* camera = cam()) {
        camera->FollowTargetDelay(&GetTransform(), CLOSE_UP_SECONDS);
    }
    if (gBuilding) {
        const engine::Ref<engine::Transform> grown(&gBuilding->GetTransform());
        // At 1.1 s the building gets its full footprint at zero height; from 1.15 s to 2.15 s it
        // springs up to full height.
        engine::tween::DelayedCall(FLAT_AFTER_SECONDS, [grown, s] {
            if (grown) {
                grown->SetLocalScale({s, 0.0f, s});
            }
        }).SetTarget(grown);
        engine::tween::ScaleTo(grown, engine::Vec3{s, s, s}, GROW_SECONDS)
            .SetDelay(GROW_AFTER_SECONDS)
            .SetEase(engine::tween::Ease::OutElastic);
    }
    dataManager()->SetBool(GetBuildingUnlockedKey(), true);
    if (EventManager* events = Events()) {
        events->UnsubscribeFromEvent("onUnlockBuilding", engine::Bind<&Building::Unlock>(this));
    }
}

void Building::SaveTimer() { dataManager()->SetFloat(GetTimerKey(), _timer); }

void Building::LoadTimer() {
    const float stored = dataManager()->GetFloat(GetTimerKey(), 0.0f);
    if (!std::isfinite(stored) || stored < 0.0f || stored > FILL_DURATION) {
        engine::Log::Warning("Building: \"{}\" holds {}, reading it within 0..{}", GetTimerKey(), stored,
                             FILL_DURATION);
    }
    // 200 reads as 180 and -5 as 0. NaN needs the separate test, since std::clamp would hand it
    // back unchanged.
    _timer = std::isfinite(stored) ? std::clamp(stored, 0.0f, FILL_DURATION) : 0.0f;
}

void Building::ResetTimer() {
    _timer = 0.0f;
    dataManager()->SetFloat(GetTimerKey(), 0.0f);
}
