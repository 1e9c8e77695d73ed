#pragma once

#include <cstdint>

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/AMenu.hpp"
#include "road/Fwd.hpp"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

class CardManager;
class CardPopup;
class CardSelection;
class ChatPhone;
class FlirtBook;
class Galery;
class FlyingRewardManager;
class MenuBuildings;
class MenuShop;

// The game screen: the hub through which the other parts reach the road's managers and buttons; it opens
// the book and the buildings and reveals their buttons as the player reaches new maps.
class MenuGame : public AMenu {
public:
    static constexpr int32_t FLIRTBOOK_BUTTON_DESTINATION_INDEX = 6;
    static constexpr int32_t ELEMENTS_TO_COLLECT = 4;

    void Init();  // at every map load
    void SetupEvents();
    void Refresh();
    void RefreshButtonBook(float delay);
    void RefreshButtonBuilding(float delay);
    void CheckButtonRV();
    void CheckCollectButton();  // "onBagReady", "onCollectBag"
    void CheckButtons();  // "onMapChange" while on map 0
    void CheckButtonBuildings();  // "onMapChange" until the buildings show
    void CheckFlyingRewards();    // starts them only when their switch is on

    engine::Ref<AddButton> bAdd;
    engine::Ref<CheckpointButton> bLine;
    engine::Ref<ExpandButton> bExpand;
    engine::Ref<MergeButton> bMerge;
    engine::Ref<LockButton> lockButton;
    engine::Ref<BoostButton> boostButton;
    engine::Ref<HeartPopup> heartPopup;        // animated
    engine::Ref<HeartPopup> heartPopupStatic;  // used when the interface animations are off
    engine::Ref<FlirtBook> flirtBook;
    engine::Ref<ChatPhone> chatPhone;  // the phone of a date: the book's contact button opens it
    engine::Ref<MenuShop> shop;
    engine::Ref<MenuBuildings> building;
    engine::Ref<engine::Button> bBook;
    engine::Ref<engine::Button> bShop;
    engine::Ref<engine::Button> bBuilding;
    engine::Ref<engine::Button> bCollect;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<engine::GameObject> rvButtons;  // the rewarded-bonus area
    engine::Ref<AMenu> menuReview;
    engine::Ref<engine::Button> bSettings;  // opens the settings menu
    engine::Ref<MenuRebirth> menuRebirth;
    engine::Ref<engine::Text> tRebirth;
    engine::Ref<engine::Transform> iconParent;
    engine::Ref<engine::RectTransform> initialSpot;
    engine::Ref<engine::Transform> iconAddSpot;
    engine::Ref<engine::Transform> iconRosesSpot;
    engine::Ref<engine::Transform> iconBoltSpot;
    engine::Ref<engine::Transform> iconGoldSpot;
    engine::Ref<MoneyManager> moneyManager;
    engine::Ref<RosesManager> rosesManager;
    engine::Ref<CardManager> cardManager;
    engine::Ref<FlyingRewardManager> flyingRewardManager;
    engine::Ref<engine::Image> boostFillBar;
    engine::Ref<engine::Image> goldRushFillBar;
    engine::Ref<engine::CanvasGroup> boostImage;
    engine::Ref<CardPopup> cardPopup;
    engine::Ref<CardSelection> cardSelection;  // the date screen
    engine::Ref<Galery> galery;                // the selfie gallery, opened from the book

protected:
    void Start() override;

private:
    void ShowButtonBook();
    void OnFirstBookTap();
    void SetRebirthLabel();

    bool _bookHintPending = false;  // the one-time listener on the book button is in place
};
