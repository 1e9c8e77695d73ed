/*
 * Sells cards for money at prices that rise with each purchase. Every card has a price step in the
 * store; CardMultiplier turns it into a factor, which GetCardPrice applies to the player's
 * progression value and the base price. CheckBuy takes the money, gives the card, raises the step
 * and redraws. Start wires the buttons and has Refresh follow money changes.
 */
#include "dating/MenuShop.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "dating/CardManager.hpp"
#include "dating/CardPopup.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/Utilities.hpp"
#include "road/MoneyManager.hpp"

namespace {

std::string PriceKey(int32_t cardIndex) { return "CARD_PRICE_" + std::to_string(cardIndex); }

// A card with no stored step, or a missing data manager, counts as step 1.
int32_t PriceStep(int32_t cardIndex) {
    const DataManager* data = BrisqBehaviour::dataManager();
    return data != nullptr ? data->GetInt(PriceKey(cardIndex), 1) : 1;
}

BigInteger Money(const engine::Ref<MoneyManager>& money) { return money ? money->money() : BigInteger{}; }

}  // namespace

// Computes 1.25 to the power of (1.5 to the power of cardIndex + 1, plus step), rounded down. For
// card 0 the inner power is 1.5: step 1 gives 1.25^2.5, about 1.75, so 1; step 5 gives 1.25^6.5,
// about 4.27, so 4.
int32_t MenuShop::CardMultiplier(int32_t cardIndex, int32_t step) {
    const float exponent = std::pow(1.5f, static_cast<float>(cardIndex + 1)) + static_cast<float>(step);
    const float power = std::pow(1.25f, exponent);
    // 2147483647 is no float: the nearest, 2^31, is already past the range
    if (!(power < 2147483648.0f)) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(power);
}

void MenuShop::Open() {
    Refresh();
    RefreshPrices();
    GetGameObject().SetActive(true);
}

void MenuShop::Close() {
    CheckPastille();
    GetGameObject().SetActive(false);
}

void MenuShop::Refresh() {
    const DataManager* data = dataManager();
    for (int32_t i = 0; i < COLOR_COUNT; ++i) {
        const size_t slot = static_cast<size_t>(i);
        // A slot without a price text keeps its lock overlay as it is.
        if (tPrices[slot] && shadowLocks[slot]) {
            shadowLocks[slot]->SetActive(!HasEnoughMoney(i));
        }
        if (tCounts[slot] && data != nullptr) {
            tCounts[slot]->text = std::to_string(data->GetInt(std::string("CARD_") + CardPopup::COLORS[slot], 0));
        }
    }
    CheckPastille();
}

void MenuShop::RefreshPrices() {
    for (int32_t i = 0; i < COLOR_COUNT; ++i) {
        if (tPrices[static_cast<size_t>(i)]) {
            tPrices[static_cast<size_t>(i)]->text = Utilities::ConvertUnit(GetCardPrice(i));
        }
    }
}

// Shows the dot when at least one card that has a buy button can be paid for.
void MenuShop::CheckPastille() {
    bool affordable = false;
    for (int32_t i = 0; i < COLOR_COUNT; ++i) {
        affordable = affordable || (bBuys[static_cast<size_t>(i)] && HasEnoughMoney(i));
    }
    if (pastille) {
        pastille->SetActive(affordable);
    }
}

bool MenuShop::HasEnoughMoney(int32_t cardIndex) const { return Money(moneyManager) >= GetCardPrice(cardIndex); }

BigInteger MenuShop::GetCardPrice(int32_t cardIndex) const {
    if (!moneyManager) {
        return BigInteger{};
    }
    BigInteger price = moneyManager->GetProgressionValueNoBoost(CardMultiplier(cardIndex, PriceStep(cardIndex)));
    price *= BASE_PRICE;
    return price;
}

void MenuShop::CheckBuy(int32_t cardIndex) {
    const BigInteger price = GetCardPrice(cardIndex);
    // The manager is tested on its own because without one the money and the price are both a
    // default BigInteger, and the comparison alone would not stop the purchase.
    if (!moneyManager || Money(moneyManager) < price) {
        return;
    }
    moneyManager->money(Money(moneyManager) - price);
    if (cardManager) {
        cardManager->RewardCard(cardIndex, 1);
    }
    if (DataManager* data = dataManager()) {
        // Raised after the price was taken, so this purchase costs the amount shown and the next
        // one costs more.
        data->SetInt(PriceKey(cardIndex), PriceStep(cardIndex) + 1);
    }
    // Both redraws follow the new step, so the price texts, locks and dot reflect the next price.
    RefreshPrices();
    Refresh();
}

void MenuShop::Start() {
    for (int32_t j = 0; j < COLOR_COUNT; ++j) {
        if (bBuys[static_cast<size_t>(j)]) {
            bBuys[static_cast<size_t>(j)]->onClick.Add(engine::MakeHandler([self = engine::Ref<MenuShop>(this), j] {
                if (self) {
                    self->CheckBuy(j);
                }
            }));
        }
    }
    if (bClose) {
        bClose->onClick.Add(engine::Bind<&MenuShop::Close>(this));
    }
    Refresh();
    RefreshPrices();
    if (system() != nullptr && system()->eventManager) {
        // Money changes update locks, counts and the dot, but not the price texts, which
        // RefreshPrices writes.
        system()->eventManager->SubscribeToEvent("onMoneyChange", engine::Bind<&MenuShop::Refresh>(this));
    }
}
