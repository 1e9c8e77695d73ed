// The girls' progression: prices, caps, level-ups and the states the price label shows.
#include "dating/FlirtBook.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "dating/GirlBloc.hpp"
#include "dating/LevelUpPopup.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/Utilities.hpp"
#include "road/ButtonUi.hpp"
#include "road/CheckpointManager.hpp"
#include "road/MoneyManager.hpp"

namespace {

constexpr const char* FIRST_OPENING = "FIRST_OPENING";
constexpr const char* INDEX_GIRL_CONTACTED = "INDEX_GIRL_CONTACTED";
constexpr const char* RV_COUNT = "RV_COUNT";
constexpr int32_t TOP_LEVEL = CheckpointManager::MAX_LEVEL_GIRLS - 1;  // 11, the highest stored level
constexpr std::array<int32_t, 5> SELFIE_LEVELS = {FlirtBook::LEVEL_FIRST_SELFIE, FlirtBook::LEVEL_SECOND_SELFIE,
                                                  FlirtBook::LEVEL_THIRD_SELFIE, FlirtBook::LEVEL_FOURTH_SELFIE,
                                                  FlirtBook::LEVEL_FIFTH_SELFIE};

DataManager& Data() { return *BrisqBehaviour::dataManager(); }

bool IsFirstOpeningDone() { return Data().GetBool(FIRST_OPENING); }

int32_t StoredLevel(int32_t girlIndex) { return Data().GetInt(FlirtBook::GetLevelKey(girlIndex), 0); }

}  // namespace

std::string FlirtBook::GetLevelKey(int32_t girlIndex) { return keys::GirlLevelKey(girlIndex); }

std::string FlirtBook::GetPriceKey(int32_t girlIndex) { return "GIRL_" + std::to_string(girlIndex) + "_PRICE"; }

bool FlirtBook::IsSelfieLevel(int32_t level) {
    return std::find(SELFIE_LEVELS.begin(), SELFIE_LEVELS.end(), level) != SELFIE_LEVELS.end();
}

// The product is built in 64 bits and capped only at the end. Without a rebirth the factor is 1;
// with 2 rebirths it is 2 * REBIRTH_BOOST_VALUE, not 1 plus that.
int32_t FlirtBook::GetRevenuePercent(int32_t level) {
    const int32_t rebirth = std::max(0, Data().GetInt(keys::REBIRTH, 0));
    const int64_t factor = rebirth == 0 ? 1 : int64_t{rebirth} * REBIRTH_BOOST_VALUE;
    const int64_t percent = int64_t{std::clamp(level, 0, TOP_LEVEL)} * factor * PERCENTAGE_INCREASE_PER_LEVEL;
    return static_cast<int32_t>(std::min<int64_t>(percent, INT32_MAX));  // a damaged rebirth count stays readable
}

// Each level up to 4 multiplies the price by 6, level 5 by 9 and the later ones by 12. In units of
// BASE_PRICE, level 0 costs 1, level 4 costs 1296, level 5 costs 11664 and level 6 costs 139968.
BigInteger FlirtBook::GetGirlPrice(int32_t girlIndex) const {
    // the stored level comes from the store: past the top it prices as the top
    const auto level = static_cast<uint32_t>(std::clamp(StoredLevel(girlIndex), 0, TOP_LEVEL));
    if (level <= 4) {
        return BigInteger(BASE_PRICE) * BigInteger::Pow(6, level);
    }
    BigInteger price = BigInteger(BASE_PRICE) * BigInteger::Pow(6, 4) * 9;
    return level == 5 ? price : price * BigInteger::Pow(12, level - 5);
}

void FlirtBook::SaveGirlPrice(int32_t girlIndex) const { Data().SetBigInteger(GetPriceKey(girlIndex), GetGirlPrice(girlIndex)); }

// The price is worked out once and then read back from the store, so a change to the formula
// reaches a girl with a saved price only when SaveGirlPrice runs for her again.
BigInteger FlirtBook::GetSavedGirlPrice(int32_t girlIndex) const {
    const std::string key = GetPriceKey(girlIndex);
    if (!Data().HasKey(key)) {
        SaveGirlPrice(girlIndex);
    }
    return Data().GetBigInteger(key, GetGirlPrice(girlIndex));
}

// Before the first rebirth the cap is LIMIT_LEVEL_GIRLS - 1, afterwards 11. The test is strict, so
// after a rebirth a girl at 10 may still rise to 11, and one at 11 may not.
bool FlirtBook::GirlNotMaxLevel(int32_t girlIndex) const {
    const int32_t cap = Data().GetInt(keys::REBIRTH, 0) == 0 ? CheckpointManager::LIMIT_LEVEL_GIRLS - 1 : TOP_LEVEL;
    return StoredLevel(girlIndex) < cap;
}

void FlirtBook::LevelUpGirl(int32_t girlIndex, int32_t levels, bool isMultiple, bool isAd) {
    DataManager& data = Data();
    const int32_t level = data.AddInt(GetLevelKey(girlIndex), levels, 0);
    if (level > TOP_LEVEL) {
        data.SetInt(GetLevelKey(girlIndex), TOP_LEVEL);
    }
    const bool newSelfie = IsSelfieLevel(level);
    if (newSelfie) {
        data.SetBool("NEW_SELFIE_" + std::to_string(girlIndex), true);
    }
    // The price derives from the stored level, so it is saved after the level is written. The
    // event comes last, so that its listeners find both up to date.
    SaveGirlPrice(girlIndex);
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        s->eventManager->TriggerEvent("onLevelUpGirl");
    }
    _selectedGirl = {};
    const int32_t rvCount = data.AddInt(RV_COUNT, 1, 0);
    const char* cost = isAd ? "RV" : (levels == 1 && !isMultiple ? "MONEY" : "FREE");
    buttons::SendEvent("UPGRADE", {{"Type", "GIRL"},
                                   {"Cost", cost},
                                   {"HasNewSelfie", newSelfie ? "NEW_SELFIE" : "NO_NEW_SELFIE"},
                                   {"RVCount", std::to_string(rvCount)},
                                   {"Level", std::to_string(level)}});
}

// Each call moves the counter by one and gives one round of levels, until the counter equals the
// map index: with 2 against 4, two calls raise the girls and a third does nothing. A girl stored
// under two checkpoints can gain a level for each.
void FlirtBook::LevelUpGirls() {
    DataManager& data = Data();
    if (data.GetInt(keys::GIRL_UPGRADE, 0) == data.GetMapIndex()) {
        return;
    }
    data.AddInt(keys::GIRL_UPGRADE, 1, 0);
    const int32_t count = Utilities::StoredCheckpointCount();
    for (int32_t i = 0; i < count; ++i) {
        const int32_t girl = data.GetInt(keys::CheckpointKey(i), 0);
        if (GirlNotMaxLevel(girl)) {
            LevelUpGirl(girl, 1, true, false);
        }
    }
}

// Checks neither cap nor price: UpgradeWithMoney and UpgradeWithAd do that first. The level is
// read up front because the popup takes the one she had before.
void FlirtBook::UpgradeGirl(int32_t girlIndex, bool isAd) {
    const int32_t level = StoredLevel(girlIndex);
    if (!IsFirstOpeningDone()) {
        LevelUpGirl(girlIndex, 2, false, false);
        if (levelUpPopup) {
            levelUpPopup->Open(girlIndex, level);
        }
    } else if (isAd) {
        LevelUpGirl(girlIndex, 1, false, true);
    } else {
        // Paid before LevelUpGirl, which replaces the saved price with the next one: at level 0
        // the player would otherwise pay 6 * BASE_PRICE instead of BASE_PRICE.
        if (moneyManager) {
            moneyManager->money(moneyManager->money() - GetSavedGirlPrice(girlIndex));
        }
        LevelUpGirl(girlIndex, 1, false, false);
        if (IsSelfieLevel(level + 1) && levelUpPopup) {
            levelUpPopup->Open(girlIndex, level);
        }
    }
    RefreshFlirts();
}

bool FlirtBook::HasEnoughMoney(int32_t girlIndex) const {
    if (IsFirstOpeningDone()) {
        return Money() >= GetSavedGirlPrice(girlIndex);
    }
    // During the first opening the upgrade is free, but the chat sample limits it to the contacted
    // girl.
    return girlIndex == Data().GetInt(INDEX_GIRL_CONTACTED, 0) || !IsChatSample();
}

FlirtBook::PriceDisplayState FlirtBook::GetPriceDisplayState(int32_t girlIndex, int32_t level) const {
    if (!IsFirstOpeningDone() && (!IsChatSample() || girlIndex == Data().GetInt(INDEX_GIRL_CONTACTED, 0))) {
        return PriceDisplayState::Free;
    }
    // The screens count levels from 1, so a stored 11 becomes 12 here and reads MaxLevel whatever
    // the number of rebirths.
    const int32_t shown = level + 1;
    if (shown >= CheckpointManager::LIMIT_LEVEL_GIRLS &&
        (shown >= CheckpointManager::MAX_LEVEL_GIRLS || Data().GetInt(keys::REBIRTH, 0) == 0)) {
        return shown >= CheckpointManager::MAX_LEVEL_GIRLS ? PriceDisplayState::MaxLevel
                                                           : PriceDisplayState::RebirthRequired;
    }
    if (IsChatSample() && level >= 2 && level <= 6) {
        return level % 2 == 0 ? PriceDisplayState::MilestoneChat : PriceDisplayState::LevelUp;
    }
    return PriceDisplayState::LevelUp;
}

// Gives the 1-based number of the date: stored levels 2, 4 and 6 give 1, 2 and 3. For 6, above is
// 3 and half is (3 + 1) / 2 = 2. Without a selected girl the answer is 1, so ContactGirl calls
// this while she is still selected.
int32_t FlirtBook::GetLevelIndex() const {
    const int32_t level = _selectedGirl ? StoredLevel(_selectedGirl->GetIndex()) : 0;
    // ceil((level - 3) / 2) for the dates after the first
    const int32_t above = level - 3;
    const int32_t half = above > 0 ? (above + 1) / 2 : 0;
    return half + 1;
}

bool FlirtBook::IsChatSample() const {
    const ASystem* s = system();
    return s != nullptr && s->ABChat();
}

BigInteger FlirtBook::Money() const { return moneyManager ? moneyManager->money() : BigInteger(); }
