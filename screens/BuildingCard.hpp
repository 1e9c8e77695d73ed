#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "road/Building.hpp"

namespace engine {
class Text;
}
class MenuBuildings;

// A building's card in the buildings menu: its production values, the turn of a full bag into an amount to
// collect, and the unlock and upgrades, each paid by a watched rewarded video, up to level 3.
class BuildingCard : public BrisqBehaviour {
public:
    static constexpr int32_t MAX_LEVEL = 3;

    std::string GetBuildingLevelKey() const { return Building::LevelKey(type); }
    std::string GetResourceKey() const { return Building::ResourceKey(type); }
    std::string GetCollectKey() const { return Building::CollectKey(type); }

    void Init();  // once, at the game screen's first frame
    void Fill();  // "onFillBag", whichever building raised it
    void Refresh();
    bool IsMaxLevel() const { return GetStoredLevel() >= MAX_LEVEL; }
    void CheckUpgrade(std::function<void()> onUpgrade);
    void UnlockBuilding();
    std::string GetLevel() const;
    std::string GetProductionValue() const;
    std::string GetUpgradeDetails();
    int32_t GetMapIndex() const { return mapUnlock; }
    int32_t GetStoredLevel() const;  // 0 locked, 1..MAX_LEVEL
    int32_t GetBagQuantity(int32_t level) const;  // one bag at `level` (levels below 1 count as 1)

    Building::BuildingType type = Building::BuildingType::ROSES;
    int32_t mapUnlock = 2;
    int32_t initialQuantity = 10;
    int32_t step = 5;
    std::string ext;  // written right after an amount
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::Text> tTitle;
    std::string buildingName;  // translation key
    engine::Ref<MenuBuildings> menu;

private:
    void OnUpgradeEarned(const std::function<void()>& onUpgrade);
};
