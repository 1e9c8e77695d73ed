/*
 * Sells a merge: a press runs the stored closure, which compares the price with the money, pays,
 * runs the injected action, grants a rose and then saves the next price. The price is kept both as
 * a number and as finished label text, so a redraw just copies the text. Init must come first,
 * since it loads that text and joins the events; after that, money changes lead back into
 * FullRefresh.
 */
#include "road/MergeButton.hpp"

#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/Utilities.hpp"
#include "road/ButtonUi.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"

namespace {
constexpr const char* MERGE_COUNT = "MERGE_COUNT";
}  // namespace

void MergeButton::Init() {
    // Handlers are added on the first call alone. A later Init rereads the price and redraws, so
    // presses and events do not gain a second handler.
    if (!_isInit) {
        _isInit = true;
        if (button) {
            button->onClick.Add(engine::Bind<&MergeButton::Click>(this));
        }
        if (ASystem* s = system(); s != nullptr && s->eventManager) {
            EventManager& events = *s->eventManager;
            events.SubscribeToEvent("onMoneyChange", engine::Bind<&MergeButton::FullRefresh>(this));
            events.SubscribeToEvent("onLanguageChange", engine::Bind<&MergeButton::SetTranslations>(this));
        }
        LoadPrice();
        SetTranslations();
        FullRefresh();
        return;
    }
    LoadPrice();
    FullRefresh();
}

void MergeButton::OnEnable() {
    // Before Init the price text is still empty, so drawing it would blank the label.
    if (_isInit) {
        RefreshPriceAndLock();
    }
}

void MergeButton::MergeClickEvent(std::function<void()> action) {
    // Each call replaces the former action. The closure tests its reference first, as it can be
    // called after the button is gone.
    _actionOnClick = [self = engine::Ref<MergeButton>(this), action = std::move(action)] {
        if (self) {
            self->CheckMerge(action);
        }
    };
}

void MergeButton::Click() {
    // a copy: the action may rebuild the map, whose build injects the next one in its place
    const std::function<void()> action = _actionOnClick;
    if (action) {
        action();
    }
}

void MergeButton::SetColors(engine::Color color1, engine::Color color2) {
    if (circleColor1) {
        circleColor1->color = color1;
    }
    if (circleColor2) {
        circleColor2->color = color2;
    }
}

bool MergeButton::EnoughMoney() const { return moneyManager && moneyManager->money() >= _price; }

void MergeButton::CheckMerge(const std::function<void()>& action) {
    if (!EnoughMoney()) {
        return;
    }
    // EnoughMoney has already proved the manager is set. The write raises "onMoneyChange" at once,
    // so FullRefresh runs here with the old price; that is why price and lock are drawn again
    // after SavePrice.
    moneyManager->money(moneyManager->money() - _price);
    if (action) {
        action();
    }
    GenerateRose();
    const size_t slot = buttons::MapSlot(buttons::MapIndex(), RATIOS_SMOOTH.size());
    // Priced after the action, so the hearts count as it left them. A progression base of 50 at
    // 180 percent gives 50 * 180 / 100 = 90.
    SavePrice(moneyManager ? moneyManager->GetProgressionValueNoBoost(RATIOS_SMOOTH[slot])
                           : BigInteger(FIRST_MERGE_PRICE));
    RefreshPriceAndLock();
    buttons::RequestInterstitial();
    const int32_t count = dataManager()->AddInt(MERGE_COUNT, 1, 0);
    buttons::SendEvent("MERGE", {{"Type", "HEART"},
                                 {"Count", std::to_string(count)},
                                 {"Level", std::to_string(dataManager()->GetInt(keys::DRIVER_LEVEL, 0))}});
}

void MergeButton::GenerateRose() {
    buttons::GrantRose(rosesManager.Get(), iconParent.Get(), initialSpot.Get(), iconEndSpot.Get());
}

void MergeButton::SavePrice(const BigInteger& price) {
    dataManager()->SetBigInteger(keys::MERGE_PRICE, price);
    _price = price;
    _priceText = "$" + Utilities::ConvertUnit(price);
}

void MergeButton::LoadPrice() {
    _price = dataManager()->GetBigInteger(keys::MERGE_PRICE, BigInteger(FIRST_MERGE_PRICE));
    _priceText = "$" + Utilities::ConvertUnit(_price);
}

// Having exactly the price is enough: 37 against 37 lifts the shadow. Without a money manager it
// stays.
void MergeButton::RefreshLock() { buttons::SetActive(shadowLock.Get(), !EnoughMoney()); }

void MergeButton::RefreshPriceAndLock() {
    buttons::SetText(tPrice.Get(), _priceText);
    RefreshLock();
}

void MergeButton::FullRefresh() {
    RefreshPriceAndLock();
    const ASystem* s = system();
    Map* map = s != nullptr ? s->map.Get() : nullptr;
    if (map != nullptr && map->driverManager) {
        map->driverManager->DisplayTutoMerge(GetGameObject().IsActiveSelf());
    }
}

void MergeButton::SetTranslations() { buttons::SetTranslated(tMerge.Get(), "MERGE"); }
