#pragma once

#include <array>
#include <cstdint>

#include "engine/BigInteger.hpp"
#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class CardManager;
class MoneyManager;

// The card shop: one card of a colour for money, at a price that follows the progression value and rises
// with every purchase of that colour.
class MenuShop : public BrisqBehaviour {
public:
    static constexpr int32_t BASE_PRICE = 50;
    static constexpr int32_t COLOR_COUNT = 3;

    // The price multiplier at price step `step` of a colour, computed in single precision as the prices
    // always were; past the int range it stays at the int maximum.
    static int32_t CardMultiplier(int32_t cardIndex, int32_t step);

    void Open();
    void Close();
    void Refresh();
    void RefreshPrices();
    void CheckPastille();
    bool HasEnoughMoney(int32_t cardIndex) const;
    BigInteger GetCardPrice(int32_t cardIndex) const;
    void CheckBuy(int32_t cardIndex);

    std::array<engine::Ref<engine::Button>, COLOR_COUNT> bBuys;
    std::array<engine::Ref<engine::Text>, COLOR_COUNT> tPrices;
    std::array<engine::Ref<engine::GameObject>, COLOR_COUNT> shadowLocks;
    std::array<engine::Ref<engine::Text>, COLOR_COUNT> tCounts;
    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::GameObject> pastille;
    engine::Ref<MoneyManager> moneyManager;
    engine::Ref<CardManager> cardManager;

protected:
    void Start() override;
};
