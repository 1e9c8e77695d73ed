#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/BigInteger.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/store/StoreKey.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/StoreKeys.hpp"
#include "road/ButtonUi.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MoneyManager;
class RosesManager;

// The add button of the game screen: buys one more heart with money, or spends a free heart, up to the map's
// limit; the heart itself is made by the action the map's heart train injects.
class AddButton : public BrisqBehaviour {
public:
    static constexpr engine::Color COLOR_BLUE{30 / 255.0f, 90 / 255.0f, 140 / 255.0f, 1.0f};     // paid mode
    static constexpr engine::Color COLOR_YELLOW{250 / 255.0f, 250 / 255.0f, 130 / 255.0f, 1.0f};  // free mode
    static constexpr int32_t FIRST_HEART_PRICE = 4;  // while "ADD_PRICE" is absent
    // percent of the progression value that makes the next price, by map index
    static constexpr std::array<int32_t, 13> RATIOS_SMOOTH = {140, 115, 100, 88, 78, 68, 60,
                                                              55,  51,  48,  46, 45, 45};
    // most hearts on the road, by map index
    static constexpr std::array<int32_t, 10> ADD_HEART_LIMIT_STEPS = {6, 9, 12, 15, 21, 24, 25, 26, 35, 50};

    void Init();
    void AddClickEvent(std::function<void()> action);
    void SwitchButton(bool isFree);
    void SetColor(engine::Color color);

    bool LimitIsNotReached() const;
    bool EnoughMoney() const;
    bool IsFree() const { return _isFree; }
    const BigInteger& GetPrice() const { return _price; }

    void LoadPrice();
    void RefreshDriverCount();  // "onDriverChange"
    void RefreshValues();       // "onMoneyChange"
    void RefreshAddTranslation();
    void RefreshPriceFont();
    void FullRefresh();
    void SetTranslations();  // "onLanguageChange"

    // Scene references, set by the scene builder.
    engine::Ref<engine::Text> tAdd;
    engine::Ref<engine::Text> tPrice;
    engine::Ref<engine::Text> tCount;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Image> center;
    engine::Ref<engine::Transform> iconParent;
    engine::Ref<engine::Transform> initialSpot;
    engine::Ref<engine::Transform> iconEndSpot;
    engine::Ref<engine::Image> heartIcon;
    engine::Ref<engine::GameObject> shadowLock;
    engine::Ref<MoneyManager> moneyManager;
    engine::Ref<RosesManager> rosesManager;

private:
    void ExecuteOnClick(const std::function<void()>& action);
    void CheckAdd(const std::function<void()>& action);
    void AddFree(const std::function<void()>& action);
    void GenerateHeart(const std::function<void()>& action);
    void GenerateRose();
    void SavePrice(const BigInteger& price);
    void RefreshPriceText(bool limitIsNotReached);
    void Click();

    bool _isFree = false;  // false at every launch, even with free hearts stored
    bool _isInit = false;
    std::function<void()> _actionOnClick;
    BigInteger _price{FIRST_HEART_PRICE};
    std::string _priceText;
    // What every money change reads.
    engine::StoreKey _freeHeartsKey{keys::FREE_HEART_COUNT};
    buttons::KeptTranslation _fullWord{"FULL"};
    buttons::KeptTranslation _freeWord{"FREE"};
};
