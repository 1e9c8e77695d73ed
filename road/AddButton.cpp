/*
 * Drives one button that works in a paid or a free mode. A click runs the injected action through
 * a wrapper that picks the branch for the current mode; either branch checks the map's limit,
 * takes its cost, and then has the heart made, a rose granted, the next price saved and the labels
 * redrawn. The price, its text and the mode are shared between these steps and the handlers for
 * money, driver and language events. Init connects the click and the events, and AddClickEvent
 * must supply an action before a click has an effect.
 */
#include "road/AddButton.hpp"

#include <string>
#include <utility>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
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
constexpr const char* ADD_COUNT = "ADD_COUNT";

// Reads 0 while there is no system, map or driver manager.
int32_t DriverCount() {
    const ASystem* s = BrisqBehaviour::system();
    const Map* map = s != nullptr ? s->map.Get() : nullptr;
    return map != nullptr && map->driverManager ? map->driverManager->GetDriverCount() : 0;
}
}  // namespace

void AddButton::Init() {
    // Listeners are added on the first call only; a later call just reloads the price and redraws,
    // so no handler is added twice.
    if (!_isInit) {
        _isInit = true;
        if (button) {
            button->onClick.Clear();
            button->onClick.Add(engine::Bind<&AddButton::Click>(this));
        }
        if (ASystem* s = system(); s != nullptr && s->eventManager) {
            EventManager& events = *s->eventManager;
            events.SubscribeToEvent("onMoneyChange", engine::Bind<&AddButton::RefreshValues>(this));
            events.SubscribeToEvent("onDriverChange", engine::Bind<&AddButton::RefreshDriverCount>(this));
            events.SubscribeToEvent("onLanguageChange", engine::Bind<&AddButton::SetTranslations>(this));
        }
        // The price comes first, because the refresh compares money with it and shows its text.
        LoadPrice();
        FullRefresh();
        SetTranslations();
        return;
    }
    LoadPrice();
    FullRefresh();
}

void AddButton::AddClickEvent(std::function<void()> action) {
    // The reference is tested when the click comes, as the stored function may be called after the
    // button is gone.
    _actionOnClick = [self = engine::Ref<AddButton>(this), action = std::move(action)] {
        if (self) {
            self->ExecuteOnClick(action);
        }
    };
}

void AddButton::Click() {
    // a copy: the action may rebuild the map, whose build injects the next one in its place
    const std::function<void()> action = _actionOnClick;
    if (action) {
        action();
    }
}

// Changes the mode and the look but not the price label or the lock, so a refresh has to follow,
// as in AddFree.
void AddButton::SwitchButton(bool isFree) {
    _isFree = isFree;
    if (buttonImage) {
        const AssetsManager* assets = assetsManager();
        if (assets != nullptr) {
            buttonImage->sprite = assets->GetSprite(std::string("Button_") + (isFree ? "Yellow" : "Blue"));
        }
    }
    if (center) {
        center->color = isFree ? COLOR_YELLOW : COLOR_BLUE;
    }
}

void AddButton::SetColor(engine::Color color) {
    if (heartIcon) {
        heartIcon->color = color;
    }
}

bool AddButton::LimitIsNotReached() const {
    const size_t slot = buttons::MapSlot(buttons::MapIndex(), ADD_HEART_LIMIT_STEPS.size());
    // Strictly below: with a limit of 6, five hearts leave room for one more and six leave none.
    return DriverCount() < ADD_HEART_LIMIT_STEPS[slot];
}

// Money equal to the price is enough; without a money manager nothing can be bought.
bool AddButton::EnoughMoney() const { return moneyManager && moneyManager->money() >= _price; }

void AddButton::ExecuteOnClick(const std::function<void()>& action) {
    if (_isFree) {
        AddFree(action);
    } else {
        CheckAdd(action);
    }
}

void AddButton::CheckAdd(const std::function<void()>& action) {
    // Passing the money test also proves that moneyManager is set for the payment below.
    if (!EnoughMoney() || !LimitIsNotReached()) {
        return;
    }
    // Paid before the heart is made, because GenerateHeart replaces _price with the next price and
    // the player would be charged that one instead.
    moneyManager->money(moneyManager->money() - _price);
    GenerateHeart(action);
}

void AddButton::AddFree(const std::function<void()>& action) {
    const int32_t count = dataManager()->GetInt(keys::FREE_HEART_COUNT, 0);
    if (count < 1 || !LimitIsNotReached()) {
        return;
    }
    dataManager()->SubInt(keys::FREE_HEART_COUNT, 1, 0);
    GenerateHeart(action);
    // The count was read before the subtraction, so 1 means this click spent the last free heart
    // and the button returns to paid mode.
    if (count == 1) {
        SwitchButton(false);
    }
    // GenerateHeart refreshed while the button was still in free mode; this second pass shows the
    // label of the mode it has now.
    FullRefresh();
}

// The injected action runs first, so the price, the labels and the event below are worked out
// after the heart has been made.
void AddButton::GenerateHeart(const std::function<void()>& action) {
    if (action) {
        action();
    }
    GenerateRose();
    const size_t slot = buttons::MapSlot(buttons::MapIndex(), RATIOS_SMOOTH.size());
    // Without a money manager the price falls back to the first heart's.
    SavePrice(moneyManager ? moneyManager->GetProgressionValueNoBoost(RATIOS_SMOOTH[slot])
                           : BigInteger(FIRST_HEART_PRICE));
    FullRefresh();
    buttons::RequestInterstitial();
    const int32_t count = dataManager()->AddInt(ADD_COUNT, 1, 0);
    buttons::SendEvent("CREATE", {{"Type", "HEART"},
                                  {"Count", std::to_string(count)},
                                  {"Level", std::to_string(dataManager()->GetInt(keys::DRIVER_LEVEL, 0))}});
}

void AddButton::GenerateRose() {
    buttons::GrantRose(rosesManager.Get(), iconParent.Get(), initialSpot.Get(), iconEndSpot.Get());
}

// Keeps the stored price, the number in memory and its text in step. The text is built here and in
// LoadPrice, so a money change can show it without formatting the big integer again.
void AddButton::SavePrice(const BigInteger& price) {
    dataManager()->SetBigInteger(keys::ADD_PRICE, price);
    _price = price;
    _priceText = "$" + Utilities::ConvertUnit(price);
}

void AddButton::LoadPrice() {
    // an unreadable stored price reads as the default, as an absent one does
    _price = dataManager()->GetBigInteger(keys::ADD_PRICE, BigInteger(FIRST_HEART_PRICE));
    _priceText = "$" + Utilities::ConvertUnit(_price);
}

void AddButton::RefreshDriverCount() {
    const size_t slot = buttons::MapSlot(buttons::MapIndex(), ADD_HEART_LIMIT_STEPS.size());
    buttons::SetText(tCount.Get(),
                     std::to_string(DriverCount()) + "/" + std::to_string(ADD_HEART_LIMIT_STEPS[slot]));
}

void AddButton::RefreshPriceText(bool limitIsNotReached) {
    // A reached limit wins over both modes. Below it, free mode shows the stock before the
    // translated word, such as 2 and then the word, and paid mode shows the prepared price text.
    if (!limitIsNotReached) {
        buttons::SetText(tPrice.Get(), _fullWord.Get());
    } else if (_isFree) {
        buttons::SetText(tPrice.Get(),
                         std::to_string(dataManager()->GetInt(_freeHeartsKey, 0)) + " " + _freeWord.Get());
    } else {
        buttons::SetText(tPrice.Get(), _priceText);
    }
}

void AddButton::RefreshValues() {
    const bool limitIsNotReached = LimitIsNotReached();
    RefreshPriceText(limitIsNotReached);
    // With no free hearts stored, unlocking takes both money and room: at a price of 100 and below
    // the limit, 99 stays locked and 100 unlocks.
    const bool locked = dataManager()->GetInt(_freeHeartsKey, 0) <= 0 && !(EnoughMoney() && limitIsNotReached);
    buttons::SetActive(shadowLock.Get(), locked);
}

void AddButton::RefreshAddTranslation() { buttons::SetTranslated(tAdd.Get(), "ADD"); }

void AddButton::RefreshPriceFont() {
    if (tPrice) {
        // Copied so that the string handed over is not the label's own text while that label is
        // being set.
        const std::string shown = tPrice->text;  // the price text follows at once
        buttons::SetFontText(tPrice.Get(), shown);
    }
}

void AddButton::FullRefresh() {
    RefreshDriverCount();
    RefreshValues();
    RefreshAddTranslation();
}

void AddButton::SetTranslations() {
    RefreshPriceFont();
    RefreshPriceText(LimitIsNotReached());
    RefreshAddTranslation();
}
