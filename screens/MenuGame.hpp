#pragma once

#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/AMenu.hpp"

class HeartPopup;
class MoneyManager;

// The game screen: its managers, buttons and the anchors of icon flights.
class MenuGame : public AMenu {
public:
    void Init();

    engine::Ref<MoneyManager> moneyManager;
    engine::Ref<HeartPopup> heartPopup;        // animated
    engine::Ref<HeartPopup> heartPopupStatic;  // used when the interface animations are off
    engine::Ref<engine::Component> bBook;  // the book button
    engine::Ref<engine::Transform> iconParent;
    engine::Ref<engine::Transform> initialSpot;
    engine::Ref<engine::Behaviour> flirtBook;
    engine::Ref<AMenu> menuReview;
};
