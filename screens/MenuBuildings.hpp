#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/RectTransform.hpp"
#include "engine/BigInteger.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class BuildingCard;
class MenuGame;

// The buildings menu: a carousel of the four building cards that snaps the card nearest the middle into place
// and shows its production, level and unlock or upgrade button; and the collect that turns every pending
// amount into roses, gold, free hearts or seconds of unlimited boost.
class MenuBuildings : public BrisqBehaviour {
public:
    static constexpr int32_t ELEMENTS_TO_COLLECT = 4;
    static constexpr int32_t LERP_SPEED = 6;  // share of the way to the snap target per second
    static constexpr std::array<std::string_view, ELEMENTS_TO_COLLECT> ICONS = {"RoseIcon", "GoldIcon", "HeartIcon",
                                                                                "BoostIcon"};

    void Init();  // once, at the game screen's first frame
    void Open();
    void Close();
    void Collect();
    void AddElement(int32_t elementIndex, int32_t quantity);
    void ShowDetails(BuildingCard* targetBuilding);
    void FindClosestBuilding();  // each frame while open: select and snap
    void LerpToClosestBuilding(size_t index);
    void SetScrollPositionToFirstBuilding();
    // The carousel's drag: while it lasts the finger moves the content, not the snap.
    void StartDragging();
    void EndtDragging();

    bool IsOpen() const { return _isOpen; }
    bool IsDragging() const { return _isDragging; }
    BuildingCard* GetSelectedBuilding() const { return _selectedBuilding.Get(); }
    float GetSnapTarget(size_t index) const;  // the content's x that centres card `index`
    // Gold icons for `gained` money over the money held `before`: one per tenth, 1 to 10, in single precision.
    static int32_t GoldIconCount(const BigInteger& gained, const BigInteger& before);

    std::vector<engine::Ref<BuildingCard>> buildingCards;  // carousel order, left to right
    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Button> bBuy;
    engine::Ref<engine::Transform> iconParent;
    std::array<engine::Ref<engine::Transform>, ELEMENTS_TO_COLLECT> iconEndSpots;  // by building type
    engine::Ref<engine::RectTransform> initialSpot;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Text> tInfo;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tLevel;
    engine::Ref<engine::Text> tBuy;
    engine::Ref<engine::Text> tDetails;
    engine::Ref<engine::GameObject> gShadowLock;
    engine::Ref<MenuGame> menuGame;  // the road's money, roses and add button
    float magnetThreshold = 175.0f;  // canvas units from the middle under which a card is selected

protected:
    void Update() override;

private:
    void RefreshBuyLock();
    void Buy();
    void GrantGold(int32_t quantity);

    bool _isOpen = false;
    bool _isDragging = false;
    float _buttonDistance = 75.0f;  // gap between cards
    float _buttonWidth = 400.0f;
    engine::Ref<BuildingCard> _selectedBuilding;
    std::function<void()> _actionUpgrade;
    bool _rewardedReadyShown = false;  // the readiness the buy lock shows
};
