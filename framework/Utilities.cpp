#include "framework/Utilities.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/Log.hpp"
#include "engine/Random.hpp"
#include "framework/DataManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"

namespace {
const char* UnitName(int64_t groups) {
    // past the last suffix the amount keeps its digits with the last suffix; the game never gets there
    const size_t index = static_cast<size_t>(std::clamp<int64_t>(groups, 0, Utilities::UNIT_NAMES.size() - 1));
    return Utilities::UNIT_NAMES[index];
}

// At most five plain digits, from a big integer's own text.
float LeadingDigits(std::string_view digits) {
    float value = 0.0f;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}
}  // namespace

void Utilities::OnCreate() {
    utilities(this);
    if (translation) {
        translation->InitLanguageFile();
    }
}

std::string Utilities::ConvertUnit(const BigInteger& value) { return ConvertDigits(value.ToString()); }

std::string Utilities::ConvertDigits(std::string_view digits) {
    // value div 1000^e is the leading digits and the truncated tenth is the digit after them, so the
    // decimal text gives both without big-integer division
    const size_t sign = digits.starts_with('-') ? 1 : 0;
    const size_t length = digits.size() - sign;
    if (length == 0) {
        return std::string(digits) + UnitName(0);  // no digits: nothing to group
    }
    const size_t groups = (length - 1) / 3;
    const size_t wholeLength = length - 3 * groups;
    std::string text(digits.substr(0, sign + wholeLength));
    if (groups > 0 && digits[sign + wholeLength] != '0') {
        text += '.';
        text += digits[sign + wholeLength];
    }
    return text + UnitName(static_cast<int64_t>(groups));
}

std::string Utilities::GetUnit(const BigInteger& value) { return UnitName((value.DigitCount() - 1) / 3); }

engine::Vec2 Utilities::ConvertTargetPosition(const engine::Transform& rect, engine::Vec2 targetPosition) {
    const engine::Transform* parent = rect.GetParent();
    const engine::Vec3 world{targetPosition.x, targetPosition.y, 0.0f};
    const engine::Vec3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

int32_t Utilities::StoredCheckpointCount() {
    const int32_t count = dataManager() != nullptr ? dataManager()->GetInt(keys::CHECKPOINT_COUNT, 0) : 0;
    if (count < 0 || count > MAX_CHECKPOINTS) {
        engine::Log::Warning("Utilities: \"CHECKPOINT_COUNT\" holds {}, reading {}", count,
                             std::clamp(count, 0, MAX_CHECKPOINTS));
    }
    return std::clamp(count, 0, MAX_CHECKPOINTS);
}

int32_t Utilities::FindGirlMaxLevel() const {
    const DataManager& data = *dataManager();
    const int32_t count = StoredCheckpointCount();
    int32_t best = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t girl = data.GetInt(keys::CheckpointKey(i), 0);
        best = std::max(best, data.GetInt(keys::GirlLevelKey(girl), 0));
    }
    return best;
}

float Utilities::RoundScore(float score) {
    while (score >= 1000.0f) {
        score = std::floor(score / 100.0f) / 10.0f;
    }
    return score;
}

int32_t Utilities::GetValueExclude(int32_t min, int32_t max, int32_t index) {
    if (max - min < 2) {
        return min;  // no other value to draw: never loop forever
    }
    int32_t value = index;
    while (value == index) {
        value = engine::Random::Range(min, max);
    }
    return value;
}

BigInteger Utilities::GetSimpleProgressionValue(int32_t level, int32_t init, float fValue, float pValue) {
    const float value = std::pow(fValue, static_cast<float>(level) * pValue) + static_cast<float>(init);
    return BigInteger(static_cast<int64_t>(std::trunc(value)));
}

BigInteger Utilities::GetProgressionValue(int32_t level) {
    const int64_t l = level;
    return BigInteger(2 * l * l + 4 * l + 9) * BigInteger::Pow(BigInteger(2), static_cast<uint32_t>(level / 17));
}

BigInteger Utilities::GetSlowProgressionValue(int32_t level, float ratio) {
    if (level < 2) {
        return BigInteger(10);
    }
    const BigInteger r(static_cast<int64_t>(ratio * 100.0f));
    const uint32_t n = static_cast<uint32_t>(level - 1);
    const BigInteger hundredPow = BigInteger::Pow(BigInteger(100), n);
    return (BigInteger(10) * BigInteger::Pow(r, n) + hundredPow / 2) / hundredPow;
}

// Only amounts below the goal reach the digit rule, where the kept digits are few enough for a float; an amount
// at or past the goal is 1 however many digits it has.
float Utilities::GetPercent(const BigInteger& value, const BigInteger& requiredValue) {
    if (requiredValue.Sign() <= 0 || value.Sign() <= 0) {
        return 0.0f;
    }
    if (value >= requiredValue) {
        return 1.0f;
    }
    const std::string s = value.ToString();
    const std::string t = requiredValue.ToString();
    if (s.size() + 3 <= t.size()) {
        return 0.0f;
    }
    const size_t k = s.size() > 3 ? s.size() - 3 : 0;
    const float numerator = LeadingDigits(std::string_view(s).substr(0, s.size() - k));
    const float denominator = LeadingDigits(std::string_view(t).substr(0, t.size() - k));
    return std::clamp(numerator / denominator, 0.0f, 1.0f);
}
