#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/BigInteger.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MoneyManager;
class RosesManager;

// The merge button of the game screen: pays to merge three hearts of one level into one of the next; the
// heart train injects the merge and shows the button only while a merge is possible.
class MergeButton : public BrisqBehaviour {
public:
    static constexpr int32_t FIRST_MERGE_PRICE = 37;  // while "MERGE_PRICE" is absent
    // percent of the progression value that makes the next price, by map index
    static constexpr std::array<int32_t, 13> RATIOS_SMOOTH = {180, 155, 144, 135, 128, 124, 117,
                                                              114, 112, 110, 109, 109, 108};

    void Init();
    void MergeClickEvent(std::function<void()> action);
    void SetColors(engine::Color color1, engine::Color color2);
    bool EnoughMoney() const;
    const BigInteger& GetPrice() const { return _price; }

    void LoadPrice();
    void RefreshLock();
    void RefreshPriceAndLock();
    void FullRefresh();      // "onMoneyChange"
    void SetTranslations();  // "onLanguageChange"

    // Scene references, set by the scene builder.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> circleColor1;  // the level that is merged
    engine::Ref<engine::Image> circleColor2;  // the level that results
    engine::Ref<engine::Text> tPrice;
    engine::Ref<engine::Text> tMerge;
    engine::Ref<engine::Transform> iconParent;
    engine::Ref<engine::Transform> initialSpot;
    engine::Ref<engine::Transform> iconEndSpot;
    engine::Ref<engine::GameObject> shadowLock;
    engine::Ref<MoneyManager> moneyManager;
    engine::Ref<RosesManager> rosesManager;

protected:
    void OnEnable() override;

private:
    void CheckMerge(const std::function<void()>& action);
    void GenerateRose();
    void SavePrice(const BigInteger& price);
    void Click();

    bool _isInit = false;
    std::function<void()> _actionOnClick;
    BigInteger _price{FIRST_MERGE_PRICE};
    std::string _priceText;
};
