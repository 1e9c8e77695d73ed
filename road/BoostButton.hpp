#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/BigInteger.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/store/StoreKey.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/StoreKeys.hpp"
#include "road/ButtonUi.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class MoneyManager;
class RosesManager;

// The boost upgrade of the game screen: a longer, faster-refilling gauge and faster hearts, for money or, when
// the money is short, for a rewarded video. Each upgrade also earns a rose.
class BoostButton : public BrisqBehaviour {
public:
    static constexpr int32_t FIRST_BOOST_PRICE = 750;
    static constexpr int32_t MAX_LEVEL_BOOST = 10;
    // percent of the progression value added to the first price for the next one, by map index
    static constexpr std::array<int32_t, 10> RATIOS = {500, 800, 1000, 1200, 1300, 1300, 1300, 1200, 1100, 1000};
    static constexpr engine::Color PRICE_SHORT{0.5f, 0.5f, 0.5f, 1.0f};

    void Refresh();       // "onLanguageChange" and each upgrade
    void RefreshMoney();  // "onMoneyChange": the same, the level label fitted again only when its words change
    BigInteger GetPrice() const;
    bool EnoughMoney() const;
    static bool LimitIsNotReached(int32_t level) { return level < MAX_LEVEL_BOOST; }
    void AddBoost();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> tPrice;
    engine::Ref<engine::Text> tLevel;
    engine::Ref<engine::GameObject> shadowLock;
    engine::Ref<engine::Transform> iconParent;
    engine::Ref<engine::Transform> initialSpot;
    engine::Ref<engine::Transform> iconEndSpot;
    engine::Ref<engine::GameObject> iconAd2;  // shown when a tap would play a video
    engine::Ref<MoneyManager> moneyManager;
    engine::Ref<RosesManager> rosesManager;

protected:
    void Start() override;

private:
    void Show(bool fitLevelLabel);
    void ReadPrice();
    int32_t BoostLevel() const;
    const std::string& LevelLabel(int32_t level);
    void CheckAdd();
    static bool RewardedReady();

    // The price as last read, its label, and the stored text they stand for: the price is parsed again only
    // when something has written another text since (or the key came or went).
    engine::StoreKey _priceKey{keys::BOOST_PRICE};
    engine::StoreKey _levelKey{keys::BOOST_LEVEL};
    std::string _storedPrice;
    BigInteger _price;
    std::string _priceLabel;
    bool _priceKnown = false;
    bool _priceAbsent = false;  // no key: the first price
    // The level label as last made, from these words and this level.
    buttons::KeptTranslation _upgradeWords{"UPGRADE BOOST"};
    buttons::KeptTranslation _maxWords{"BOOST MAX LEVEL"};
    std::string _levelLabel;
    std::string _labelWords;
    int32_t _labelLevel = -1;
    bool _labelMade = false;
};
