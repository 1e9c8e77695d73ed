/*
 * Does two separate jobs: browsing the building cards and paying out what the buildings have
 * stored. While the menu is open, Update looks for the card nearest the middle, ShowDetails puts
 * its figures on screen and its upgrade behind the buy button, and the content glides until the
 * card is centred. _selectedBuilding and _actionUpgrade carry the choice over to Buy. Collect does
 * not need the menu open: it empties the stored amounts, AddElement grants them by type, and a
 * single event then makes MenuGame recheck its buttons.
 */
#include "screens/MenuBuildings.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Screen.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CarouselSnap.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/Utilities.hpp"
#include "road/AddButton.hpp"
#include "road/BoostManager.hpp"
#include "road/Building.hpp"
#include "road/ButtonUi.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RosesManager.hpp"
#include "sdk/AdsManager.hpp"
#include "sdk/VXManager.hpp"
#include "screens/BuildingCard.hpp"
#include "screens/MenuGame.hpp"
#include "screens/PopupManager.hpp"

namespace {

constexpr int32_t MAX_GOLD_ICONS = 10;

bool RewardedReady() {
    const VXManager* kit = BrisqBehaviour::vXManager();
    return kit != nullptr && kit->adsManager && kit->adsManager->IsRewardedAdReady();
}

void Bubble(const std::string& message) {
    if (PopupManager* popups = BrisqBehaviour::popupManager()) {
        popups->LaunchPopup(message);
    }
}

}  // namespace

void MenuBuildings::Init() {
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&MenuBuildings::Close>(this));
    }
    if (bBuy) {
        bBuy->onClick.Add(engine::Bind<&MenuBuildings::Buy>(this));
    }
    for (const engine::Ref<BuildingCard>& card : buildingCards) {
        if (card) {
            card->Init();
        }
    }
}

void MenuBuildings::Buy() {
    // Empty until ShowDetails has run once, so an earlier tap does nothing.
    if (_actionUpgrade) {
        _actionUpgrade();
    }
}

void MenuBuildings::Open() {
    SetScrollPositionToFirstBuilding();
    // The selection outlives Close, so its texts and lock may be out of date by now.
    if (_selectedBuilding) {
        ShowDetails(_selectedBuilding.Get());
    }
    GetGameObject().SetActive(true);
    _isOpen = true;
    buttons::SetTranslated(tTitle.Get(), "BUILDINGS");
    buttons::SetTranslated(tDetails.Get(), "COLLECT EVERY 3 MIN!");
    for (const engine::Ref<BuildingCard>& card : buildingCards) {
        if (card) {
            card->Refresh();
        }
    }
}

void MenuBuildings::Close() {
    GetGameObject().SetActive(false);
    _isOpen = false;
}

void MenuBuildings::Update() {
    if (!_isOpen) {
        return;
    }
    FindClosestBuilding();
    // a video that becomes ready, or is used up, while the menu stays open changes what the buy button allows
    if (_selectedBuilding && RewardedReady() != _rewardedReadyShown) {
        RefreshBuyLock();
    }
}

void MenuBuildings::FindClosestBuilding() {
    const std::optional<engine::ui::CarouselCard> nearest =
        engine::ui::NearestCarouselCard(buildingCards.size(), engine::Screen::REFERENCE_WIDTH * 0.5f, [this](size_t i) {
            const BuildingCard* card = buildingCards[i].Get();
            return card != nullptr ? card->rect.Get() : nullptr;
        });
    if (!nearest) {
        return;
    }
    BuildingCard* closest = buildingCards[nearest->index].Get();
    // With cards 400 wide and 75 apart, centres are 475 from each other. Halfway, both are 237.5
    // from the middle, so neither is under 175 and the old selection stays. The comparison with
    // _selectedBuilding keeps ShowDetails from running every frame.
    if (nearest->distance < magnetThreshold && closest != _selectedBuilding.Get()) {
        ShowDetails(closest);
        _selectedBuilding = closest;
    }
    // The glide ignores the threshold, so a release halfway still brings a card into range.
    if (!_isDragging) {
        LerpToClosestBuilding(nearest->index);
    }
}

float MenuBuildings::GetSnapTarget(size_t index) const {
    return engine::ui::CarouselSlotX(index, _buttonWidth, _buttonDistance);
}

void MenuBuildings::LerpToClosestBuilding(size_t index) {
    if (!content) {
        return;
    }
    content->anchoredPosition.x = engine::ui::CarouselGlide(content->anchoredPosition.x, GetSnapTarget(index),
                                                            engine::Time::deltaTime(), static_cast<float>(LERP_SPEED));
}

void MenuBuildings::SetScrollPositionToFirstBuilding() {
    if (content) {
        content->anchoredPosition.x = -_buttonWidth / 2.0f;
    }
}

// Stops the glide alone; a card that passes the middle during a drag is still selected.
void MenuBuildings::StartDragging() { _isDragging = true; }

void MenuBuildings::EndtDragging() { _isDragging = false; }

void MenuBuildings::ShowDetails(BuildingCard* targetBuilding) {
    if (targetBuilding == nullptr) {
        return;
    }
    const engine::Ref<BuildingCard> card(targetBuilding);
    // Holds references, not bare pointers, in case the menu or the card is gone when the action or
    // its callback runs. The callback shows the card again so that its texts and the lock follow
    // the upgrade.
    _actionUpgrade = [self = engine::Ref<MenuBuildings>(this), card] {
        if (!self || !card) {
            return;
        }
        card->CheckUpgrade([self, card] {
            if (self && card) {
                self->ShowDetails(card.Get());
            }
        });
    };
    buttons::SetFontText(tInfo.Get(), targetBuilding->GetProductionValue());
    buttons::SetFontText(tLevel.Get(), targetBuilding->GetLevel());
    buttons::SetFontText(tBuy.Get(), targetBuilding->GetUpgradeDetails());
    if (bBuy) {
        bBuy->interactable = buttons::MapIndex() >= targetBuilding->mapUnlock;
    }
    // Must come before RefreshBuyLock, which reads the card from _selectedBuilding.
    _selectedBuilding = card;
    RefreshBuyLock();
}

void MenuBuildings::RefreshBuyLock() {
    // Stored even when there is no lock to draw: Update compares against it, and a stale value
    // would bring it here on every frame.
    _rewardedReadyShown = RewardedReady();
    const BuildingCard* card = _selectedBuilding.Get();
    if (gShadowLock && card != nullptr) {
        // The shadow marks a building whose map is reached but that has no video ready. With
        // mapUnlock 3, map index 2 hides it, as the button itself is already disabled; index 3
        // shows it until a video is ready.
        gShadowLock->SetActive(!_rewardedReadyShown && buttons::MapIndex() >= card->mapUnlock);
    }
}

void MenuBuildings::Collect() {
    bool granted = false;
    for (int32_t i = 0; i < ELEMENTS_TO_COLLECT; ++i) {
        const std::string key = Building::CollectKey(static_cast<Building::BuildingType>(i));
        const int32_t quantity = dataManager()->GetInt(key, 0);
        if (quantity > 0) {
            // Cleared before the event below is raised, because CheckCollectButton answers that
            // event by reading the same keys.
            dataManager()->SetInt(key, 0);
            AddElement(i, quantity);
            granted = true;
        }
    }
    if (granted) {
        if (ASystem* s = system(); s != nullptr && s->eventManager) {
            s->eventManager->TriggerEvent("onCollectBag");
        }
    }
}

void MenuBuildings::AddElement(int32_t elementIndex, int32_t quantity) {
    if (elementIndex < 0 || elementIndex >= ELEMENTS_TO_COLLECT) {
        return;
    }
    // One number is the building type, the place in ICONS and the place in iconEndSpots, so the
    // three orders must agree.
    const auto slot = static_cast<size_t>(elementIndex);
    const std::string icon(ICONS[slot]);
    switch (static_cast<Building::BuildingType>(elementIndex)) {
        case Building::BuildingType::ROSES:
            if (menuGame && menuGame->rosesManager) {
                menuGame->rosesManager->roses(menuGame->rosesManager->roses() + quantity);
            }
            if (ASystem* s = system(); s != nullptr && s->eventManager) {
                s->eventManager->TriggerEvent("onEarnRose");
            }
            Bubble("ROSES +" + std::to_string(quantity));
            break;
        case Building::BuildingType::GOLD:
            GrantGold(quantity);
            // Returns rather than breaks because GrantGold sends its own icons, counted from the
            // money gained and not from quantity.
            return;
        case Building::BuildingType::HEARTS:
            dataManager()->AddInt(keys::FREE_HEART_COUNT, quantity, 0);
            if (menuGame && menuGame->bAdd) {
                menuGame->bAdd->SwitchButton(true);
            }
            Bubble("HEART +" + std::to_string(quantity));
            break;
        case Building::BuildingType::BOOST:
            if (ASystem* s = system(); s != nullptr && s->map && s->map->boostManager) {
                s->map->boostManager->EnableUnlimitedBoostFor(static_cast<float>(quantity));
            }
            Bubble("BOOST +" + std::to_string(quantity) + "s");
            break;
    }
    buttons::FlyIcons(quantity, icon, iconParent.Get(), initialSpot.Get(), iconEndSpots[slot].Get());
}

// Here quantity is a multiplier, not money: if GetLapCountWithGirlBoost gives 50, a quantity of 3
// earns 150.
void MenuBuildings::GrantGold(int32_t quantity) {
    MoneyManager* money = menuGame ? menuGame->moneyManager.Get() : nullptr;
    if (money == nullptr) {
        return;
    }
    // Read before the money is added, as the icon count compares the gain with the old balance;
    // the minimum of 1 avoids a division by zero.
    const BigInteger before = std::max(BigInteger(1), money->money());
    const BigInteger gained = money->GetLapCountWithGirlBoost() * BigInteger(quantity);
    money->money(money->money() + gained);
    Bubble(Utilities::ConvertUnit(gained) + " GOLD");
    const auto slot = static_cast<size_t>(Building::BuildingType::GOLD);
    buttons::FlyIcons(GoldIconCount(gained, before), std::string(ICONS[slot]), iconParent.Get(), initialSpot.Get(),
                      iconEndSpots[slot].Get());
}

// A gain of 150 on 1000 gives a ratio of 1.5 and so two icons; 5000 on 1000 gives 50, cut to ten;
// a gain of 0 still gives one.
int32_t MenuBuildings::GoldIconCount(const BigInteger& gained, const BigInteger& before) {
    const float ratio =
        static_cast<float>(gained.ToDouble()) / static_cast<float>(before.ToDouble()) * static_cast<float>(MAX_GOLD_ICONS);
    // Amounts too large for a float become infinite, and infinity over infinity is not a number.
    // Clamp would let that through, and converting it to an integer is undefined.
    if (!std::isfinite(ratio)) {
        return 1;
    }
    return static_cast<int32_t>(std::clamp(std::ceil(ratio), 1.0f, static_cast<float>(MAX_GOLD_ICONS)));
}
