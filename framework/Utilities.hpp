#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/BigInteger.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

class TranslationUtility;

// Small game-wide services: short number texts, icon bursts, the highest girl level; carries the translation.
class Utilities : public BrisqBehaviour {
public:
    static constexpr std::array<const char*, 26> UNIT_NAMES = {
        "",   "k",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah",
        "ai", "aj", "ak", "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au"};

    static constexpr int32_t MAX_CHECKPOINTS = 30;  // the most flirt spots any map allows

    int GetExecutionOrder() const override { return -12; }

    // "CHECKPOINT_COUNT" as a loop bound: a damaged store must not stall the game in a huge loop.
    static int32_t StoredCheckpointCount();

    static std::string ConvertUnit(const BigInteger& value);
    // The same from a big integer's own text (plain digits, leading '-' when negative), for a caller that has it.
    static std::string ConvertDigits(std::string_view digits);
    static std::string GetUnit(const BigInteger& value);
    void IconsEffect(int quantity, const std::string& iconName, engine::Transform* iconsParent,
                     engine::Transform* initialSpot, engine::Vec2 endPosition, float delay);
    static engine::Vec2 ConvertTargetPosition(const engine::Transform& rect, engine::Vec2 targetPosition);
    int32_t FindGirlMaxLevel() const;
    static float RoundScore(float score);
    static int32_t GetValueExclude(int32_t min, int32_t max, int32_t index);
    static BigInteger GetSimpleProgressionValue(int32_t level, int32_t init, float fValue, float pValue);
    static BigInteger GetProgressionValue(int32_t level);
    static BigInteger GetSlowProgressionValue(int32_t level, float ratio);
    static float GetPercent(const BigInteger& value, const BigInteger& requiredValue);

    engine::Ref<TranslationUtility> translation;

protected:
    void OnCreate() override;
};
