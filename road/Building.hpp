#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A production building beside the road: a lock while locked; once unlocked it fills a bag over 180 s of
// game time, shows the full bag and hands it over through the stored "RESOURCE_<type>_READY" flag.
class Building : public BrisqBehaviour {
public:
    // In the order their stored amounts are scanned; each key carries the value's name.
    enum class BuildingType { ROSES = 0, GOLD = 1, HEARTS = 2, BOOST = 3 };
    static constexpr size_t TYPE_COUNT = 4;
    static constexpr std::array<std::string_view, TYPE_COUNT> TYPE_NAMES = {"ROSES", "GOLD", "HEARTS", "BOOST"};
    static constexpr float FILL_DURATION = 180.0f;  // seconds of game time per bag

    static std::string_view TypeName(BuildingType type);
    // The per-type keys, for the cards and the collect that read them without a building.
    static std::string LevelKey(BuildingType type);
    static std::string UnlockedKey(BuildingType type);
    static std::string ResourceKey(BuildingType type);
    static std::string TimerKey(BuildingType type);
    static std::string CollectKey(BuildingType type);

    std::string GetBuildingLevelKey() const { return LevelKey(type); }
    std::string GetBuildingUnlockedKey() const { return UnlockedKey(type); }
    std::string GetResourceKey() const { return ResourceKey(type); }
    std::string GetTimerKey() const { return TimerKey(type); }
    std::string GetCollectKey() const { return CollectKey(type); }

    bool IsUnlocked() const;
    bool HasBeenUnlocked() const;
    void Refresh();  // "onCollectBag"
    void StartFilling();
    void IsFull();
    void FillBag();
    void Unlock();  // "onUnlockBuilding"
    void SaveTimer();
    void LoadTimer();
    void ResetTimer();
    float GetTimer() const { return _timer; }
    bool IsFilling() const;

    BuildingType type = BuildingType::ROSES;
    engine::Ref<engine::Image> circularFill;  // radial fill of the bag timer, 0..1
    engine::Ref<engine::GameObject> gLock;
    engine::Ref<engine::GameObject> gBuilding;
    engine::Ref<engine::GameObject> gBag;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnQuit() override;

private:
    static constexpr float CLOSE_UP_SECONDS = 2.0f;
    static constexpr float FLAT_AFTER_SECONDS = 1.1f;
    static constexpr float GROW_AFTER_SECONDS = 1.15f;
    static constexpr float GROW_SECONDS = 1.0f;

    float _timer = 0.0f;  // seconds of the current fill already done, 0..FILL_DURATION
};
