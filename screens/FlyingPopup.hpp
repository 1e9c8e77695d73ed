#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class MenuGame;

// The claim popup of a flying gift: a small reward, or ten times as much after a watched rewarded video.
// Reward indices: 0 gold rush, 1 money, 2 roses, 3 free hearts.
class FlyingPopup : public AMenu {
public:
    static constexpr size_t REWARD_KINDS = 4;
    static constexpr std::array<std::string_view, REWARD_KINDS> REWARDS = {" GOLDEN RUSH", "$ GIFT", " ROSES GIFT",
                                                                           " FREE HEART"};
    static constexpr std::array<std::string_view, REWARD_KINDS> ICONS = {"BOLT", "MONEY", "ROSE", "HEART"};
    static constexpr std::array<std::string_view, REWARD_KINDS> REWARD_PREFIX = {"", "+", "x", "x"};
    static constexpr std::array<std::string_view, REWARD_KINDS> REWARD_SUFIX = {"s", "$", "", ""};
    // gold-rush seconds, multiples of the lap income, roses, free hearts
    static constexpr std::array<float, REWARD_KINDS> REWARD_COUNT = {6.0f, 1.25f, 3.0f, 2.0f};
    static constexpr std::array<float, REWARD_KINDS> REWARD_RV = {60.0f, 12.5f, 30.0f, 20.0f};
    static constexpr int32_t RV_MULTIPLIER = 10;

    void Init();
    void Launch(int32_t rewardIndex);
    std::string GetRewardCount(bool multiplied) const;
    void ClaimReward(bool multiplied);
    void GenerateRoses(int32_t quantity);
    void GenerateHearts(int32_t quantity);
    int32_t GetRewardIndex() const { return _rewardIndex; }

    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tClaim;
    engine::Ref<engine::Text> tClaimRV;
    engine::Ref<engine::Text> tCount;
    engine::Ref<engine::Button> bClaim;
    engine::Ref<engine::Button> bClaimRV;
    engine::Ref<engine::Image> image;
    engine::Ref<MenuGame> menuGame;  // the money, roses, add button and icon anchors

private:
    float RewardValue(bool multiplied) const;
    void ClaimWithVideo();

    int32_t _rewardIndex = 0;  // 0..REWARD_KINDS-1
};
