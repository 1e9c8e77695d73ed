#pragma once

#include <array>
#include <cstdint>

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "engine/store/StoreKey.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/StoreKeys.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class MenuGame;

// The rewarded-bonus offer of the game screen: one bonus button at a time, rotating every 30 s of game time
// among roses, free hearts and unlimited boost, with a bar that empties meanwhile and the next bonus's icon.
// A video watched to its end pays the bonus on offer.
class RewardedBonuses : public BrisqBehaviour {
public:
    static constexpr int32_t BUTTON_ROSE = 0;
    static constexpr int32_t BUTTON_HEART = 1;
    static constexpr int32_t BUTTON_BOOST = 2;
    static constexpr int32_t BUTTON_COUNT = 3;
    static constexpr int32_t ROSE_REWARD_COUNT = 20;
    static constexpr int32_t FREE_HEART_COUNT = 10;
    static constexpr float SWITCH_TIMING = 30.0f;          // seconds of game time per offer
    static constexpr float UNLIMITED_BOOST_SECONDS = 60.0f;

    void ActivateBonusButton(int32_t index);
    void DisplayNextBonus();
    engine::Routine SwitchBonusEvery(float seconds);
    void OnClickBonus(int32_t index);
    void GenerateRose(int32_t quantity);
    void GenerateHearts(int32_t quantity);
    void RefreshHeart();     // "onMoneyChange"
    void SetTranslations();  // "onLanguageChange"
    void ChangeIcon(int32_t index);
    int32_t GetCurrentBonusIndex() const { return _currentBonusIndex; }

    std::array<engine::Ref<engine::Button>, BUTTON_COUNT> buttons;  // by bonus index
    engine::Ref<engine::Image> fill;   // the rotation bar: 1 the whole offer left
    engine::Ref<engine::Image> heart;  // tinted with the bought heart level's colour
    std::array<engine::Ref<engine::GameObject>, BUTTON_COUNT> icons;  // next-bonus icons, by bonus index
    engine::Ref<engine::Transform> iconParent;
    engine::Ref<engine::Transform> iconEndSpot;  // rose flights
    engine::Ref<engine::Transform> iconAddSpot;  // heart flights
    engine::Ref<engine::RectTransform> initialSpot;
    engine::Ref<engine::Text> tBoost;
    engine::Ref<MenuGame> menuGame;  // the roses and the add button

protected:
    void Start() override;
    void OnEnable() override;

private:
    void StartRotation();
    void Earn(int32_t index, float playtime);

    int32_t _currentBonusIndex = 0;
    engine::RoutineHandle _rotationRoutine;
    bool _started = false;  // the first frame has run; later enables restart the rotation
    engine::StoreKey _driverLevelKey{keys::DRIVER_LEVEL};  // read at every money change
};
