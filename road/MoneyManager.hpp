#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/BigInteger.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/store/StoreKey.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "framework/StoreKeys.hpp"

namespace engine {
class Text;
}
class DataManager;
class Driver;

// The player's money and every income figure of the road: crossings, the lap, and the progression value
// behind every price.
class MoneyManager : public BrisqBehaviour {
public:
    static constexpr int32_t GOLDEN_RUSH_MULTIPLIER = 125;  // percent, during a gold rush
    static constexpr int32_t INITIAL_MONEY = 4;
    static constexpr engine::Color COLOR_CLEAR{255 / 255.0f, 236 / 255.0f, 106 / 255.0f, 1.0f};
    static constexpr engine::Color COLOR_BASE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr int32_t PRICE_TABLE_SIZE = 36;  // heart levels 0..34 and one above

    const BigInteger& money() const;  // good until the next read or write of the money
    void money(const BigInteger& value);
    void EarnMoney(const BigInteger& value);
    void EarnMoneyWithHeart(int32_t driverLevel, int32_t checkpointIndex);  // pays one crossing

    BigInteger GetPriceByLevel(int32_t level) const;
    BigInteger GetPriceByDriverAndGirl(int32_t driverLevel, int32_t checkpointIndex) const;
    // The same, kept until the next call: a crossing prices its income and then the amount its spot shows.
    const BigInteger& GetCrossingPrice(int32_t driverLevel, int32_t checkpointIndex) const;
    const std::string& GetCrossingPriceText(int32_t driverLevel, int32_t checkpointIndex) const;  // "+" and units
    BigInteger GetPriceByDriverAndGirls(int32_t driverLevel, int32_t girlLevelBoost) const;
    BigInteger GetLapCountWithGirlBoost() const;
    BigInteger GetLapCountNoBoost() const;
    BigInteger GetProgressionValueNoBoost(int32_t multiplier) const;
    // The income bonus of flirt spot `checkpointIndex`, in percent, read from the store at the call.
    int32_t GetGirlBoost(int32_t checkpointIndex) const;

    void Reset();
    void InitPriceTable();
    void InitCheckpoints();
    void Refresh();
    void RefreshLap();
    void SetTranslations();
    void StartGoldRush();
    void StopGoldRush();
    void FullRefresh();
    bool IsInGoldRush() const { return _isInGoldRush; }

    engine::Ref<engine::Text> tCount;  // "$" and the money
    engine::Ref<engine::Text> text;    // the signed amount of the last change; fades out
    engine::Ref<engine::Text> tLap;    // the income of one lap

protected:
    void OnCreate() override;

private:
    std::vector<Driver*> CurrentDrivers() const;
    struct CrossingPrice;
    CrossingPrice& FindCrossingPrice(int32_t driverLevel, int32_t checkpointIndex) const;
    static const std::string& TextOf(CrossingPrice& price);
    int32_t ReadInt(std::vector<engine::StoreKey>& kept, int32_t index, std::string (*name)(int32_t)) const;
    void WriteMoney(BigInteger value);
    void ShowChange(const std::string& shown);
    void RefreshWritten();
    void FadeChange(double stepSeconds);
    void PulseLap();

    bool _isInGoldRush = false;
    std::vector<BigInteger> _priceTable;
    // The money as last read or written, and the stored text it stands for: a crossing reads the stored text
    // back and parses it only when something else has written it since.
    mutable std::string _moneyText;
    mutable BigInteger _moneyValue;
    mutable bool _moneyKnown = false;
    engine::StoreKey _moneyKey{keys::MONEY};
    // The keys of a crossing's income, named once: by spot index, by girl, and the rebirth count.
    mutable std::vector<engine::StoreKey> _spotKeys;
    mutable std::vector<engine::StoreKey> _girlLevelKeys;
    engine::StoreKey _rebirthKey{keys::REBIRTH};
    // Crossing prices by heart level and girl bonus, each worked out once: the price table is the same until it
    // is made again, and a road has a few dozen pairs.
    struct CrossingPrice {
        BigInteger price;
        std::string shown;  // "+" and the price in units; empty until asked for
    };
    mutable std::unordered_map<uint64_t, CrossingPrice> _crossingPrices;
    mutable CrossingPrice _outsideTable;  // a level the table lacks, worked out (and logged) at every crossing
    // The change label's fade, moved by this manager's own pass: a crossing restarts it at once, so it would
    // cost a tween made and killed at every crossing.
    struct ChangeFade {
        int64_t startFrame = 0;
        double seconds = 0.0;  // on its clock, the wait included
        float fromAlpha = 1.0f;
        bool begun = false;
        bool running = false;
    };
    ChangeFade _changeFade;
    bool _fadesChange = false;  // its pass joined the tweens
};
