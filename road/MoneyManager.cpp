/*
 * Keeps the player's money in the store with a parsed copy beside it, and derives every income
 * figure from a table of heart prices and the girl bonuses. A crossing comes in through the
 * handlers InitCheckpoints adds to the map, is priced through a cache, written, shown on the
 * change label and announced with "onMoneyChange". The lap figure follows separately from
 * checkpoint, driver, girl and gold rush events. The price table has to exist before anything is
 * priced, and money is written before the event so that listeners read the new amount.
 */
#include "road/MoneyManager.hpp"

#include <algorithm>
#include <string>

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/tween/LerpTween.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "framework/TranslationUtility.hpp"
#include "framework/Utilities.hpp"
#include "road/CheckpointColors.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Driver.hpp"
#include "road/DriverManager.hpp"
#include "road/Map.hpp"

namespace {
constexpr const char* LAP_VALUE = "LAP_VALUE";
constexpr int32_t PERCENTAGE_INCREASE_PER_LEVEL = 10;  // the flirt book's income bonus per girl level
constexpr int32_t REBIRTH_BOOST_VALUE = 4;             // the rebirth's multiplier of that bonus
constexpr int32_t MIN_PROGRESSION_BASE = 4;            // a road with no income still prices from here
constexpr double CHANGE_SHOWN_SECONDS = 1.0;           // the change label shows this long before it fades
constexpr double CHANGE_FADE_SECONDS = 1.0;

// Percent sums wrap at 32 bits like every stored integer, so a damaged key gives a figure, never a fault.
int32_t Wrap(uint32_t value) {
    return static_cast<int32_t>(value);
}
}  // namespace

void MoneyManager::OnCreate() {
    // the table never changes; having it from the start keeps figures asked for before the first map right
    InitPriceTable();
    if (system() != nullptr && system()->eventManager) {
        EventManager& events = *system()->eventManager;
        events.SubscribeToEvent("onLanguageChange", engine::Bind<&MoneyManager::SetTranslations>(this));
        events.SubscribeToEvent("onCheckpointChange", engine::Bind<&MoneyManager::RefreshLap>(this));
        events.SubscribeToEvent("onDriverChange", engine::Bind<&MoneyManager::RefreshLap>(this));
        events.SubscribeToEvent("onLevelUpGirl", engine::Bind<&MoneyManager::RefreshLap>(this));
        events.SubscribeToEvent("onGoldRushStart", engine::Bind<&MoneyManager::StartGoldRush>(this));
        events.SubscribeToEvent("onGoldRushStop", engine::Bind<&MoneyManager::StopGoldRush>(this));
    }
    Refresh();
}

// The parsed value is reused as long as the store still holds the text it came from; if another
// writer changed that text, both are read again. The result refers to the cached value itself, so
// a later write changes what the caller sees.
const BigInteger& MoneyManager::money() const {
    DataManager& data = *dataManager();
    if (!_moneyKnown || !data.HoldsString(_moneyKey, _moneyText)) {
        _moneyValue = data.GetBigInteger(keys::MONEY, BigInteger(INITIAL_MONEY));
        _moneyText = data.GetString(keys::MONEY, "");
        _moneyKnown = true;
    }
    return _moneyValue;
}

void MoneyManager::money(const BigInteger& value) {
    // A copy, not a reference: WriteMoney overwrites the cached value, and old and new would then
    // compare equal.
    const BigInteger old = money();
    WriteMoney(value);
    if (text) {
        ShowChange(old < value ? "+" + Utilities::ConvertUnit(value - old) : "-" + Utilities::ConvertUnit(old - value));
    }
    RefreshWritten();
}

// A crossing's path: the change shown is the amount earned, so no difference is worked out.
void MoneyManager::EarnMoney(const BigInteger& value) {
    WriteMoney(money() + value);
    if (text) {
        // A loss is negated before it is formatted, so the sign is written once: -5 becomes "-"
        // followed by the units of 5.
        ShowChange(value > 0 ? "+" + Utilities::ConvertUnit(value) : "-" + Utilities::ConvertUnit(BigInteger() - value));
    }
    RefreshWritten();
}

// Written and flushed at once, so a crossing's money survives a killed process.
void MoneyManager::WriteMoney(BigInteger value) {
    // The text is made before the value is moved away. Text, number and store then agree, so the
    // next money() skips the parse. Callers read money() beforehand, which also sets the known
    // flag.
    _moneyText = value.ToString();
    _moneyValue = std::move(value);
    DataManager& data = *dataManager();
    data.SetString(keys::MONEY, _moneyText);
    data.ForceSave();
}

void MoneyManager::EarnMoneyWithHeart(int32_t driverLevel, int32_t checkpointIndex) {
    CrossingPrice& crossing = FindCrossingPrice(driverLevel, checkpointIndex);
    // A gold rush or a price of zero or less takes the general path, because the cached "+" text
    // fits neither. In a rush a price of 17 pays 17 * 125 / 100 = 21, the fraction dropped.
    if (_isInGoldRush || crossing.price <= 0) {
        BigInteger value = crossing.price;
        if (_isInGoldRush) {
            value *= GOLDEN_RUSH_MULTIPLIER;
            value /= 100;
        }
        EarnMoney(value);
        return;
    }
    WriteMoney(money() + crossing.price);
    if (text) {
        ShowChange(TextOf(crossing));  // what the spot shows for this crossing too
    }
    RefreshWritten();
}

BigInteger MoneyManager::GetPriceByLevel(int32_t level) const {
    // Levels 0 to 35 have a price. Any other level is logged and counts as 0 instead of reading
    // past the table.
    if (level < 0 || static_cast<size_t>(level) >= _priceTable.size()) {
        engine::Log::Error("MoneyManager: no price for heart level {}, counting 0", level);
        return BigInteger();
    }
    return _priceTable[static_cast<size_t>(level)];
}

BigInteger MoneyManager::GetPriceByDriverAndGirl(int32_t driverLevel, int32_t checkpointIndex) const {
    return GetCrossingPrice(driverLevel, checkpointIndex);
}

const BigInteger& MoneyManager::GetCrossingPrice(int32_t driverLevel, int32_t checkpointIndex) const {
    return FindCrossingPrice(driverLevel, checkpointIndex).price;
}

const std::string& MoneyManager::GetCrossingPriceText(int32_t driverLevel, int32_t checkpointIndex) const {
    return TextOf(FindCrossingPrice(driverLevel, checkpointIndex));
}

// The cache key contains the bonus itself, not the spot, so spots with equal bonuses share an
// entry and a girl's new level simply leads to another one; nothing has to be invalidated when the
// store changes.
MoneyManager::CrossingPrice& MoneyManager::FindCrossingPrice(int32_t driverLevel, int32_t checkpointIndex) const {
    constexpr size_t KEPT_PRICES = 4096;  // far above a road's pairs: only damaged bonuses would reach it
    const int32_t boost = GetGirlBoost(checkpointIndex);
    if (driverLevel < 0 || static_cast<size_t>(driverLevel) >= _priceTable.size()) {
        // One shared slot, overwritten by the next such level, so a bad level never fills the
        // cache.
        _outsideTable = CrossingPrice{GetPriceByDriverAndGirls(driverLevel, boost), {}};
        return _outsideTable;
    }
    // Emptied before the new entry is made, so the reference returned below stays good, while
    // references handed out earlier do not.
    if (_crossingPrices.size() >= KEPT_PRICES) {
        _crossingPrices.clear();
    }
    // Level in the upper 32 bits, bonus in the lower. The bonus goes through uint32_t because a
    // negative one would otherwise spread its sign over the level.
    const uint64_t key = static_cast<uint64_t>(driverLevel) << 32 | static_cast<uint32_t>(boost);
    const auto [entry, made] = _crossingPrices.try_emplace(key);
    if (made) {
        entry->second.price = GetPriceByDriverAndGirls(driverLevel, boost);
    }
    return entry->second;
}

const std::string& MoneyManager::TextOf(CrossingPrice& price) {
    // Made text starts with "+", so an empty string can only mean it has not been made yet.
    if (price.shown.empty()) {
        price.shown = "+" + Utilities::ConvertUnit(price.price);
    }
    return price.shown;
}

BigInteger MoneyManager::GetPriceByDriverAndGirls(int32_t driverLevel, int32_t girlLevelBoost) const {
    BigInteger value = GetPriceByLevel(driverLevel);
    // Multiply first, then divide: 16 at 110 percent is 1760 / 100 = 17, while 16 / 100 would
    // already be 0.
    value *= girlLevelBoost;
    value /= 100;
    return value;
}

// Follows the store from spot to girl to that girl's level, then turns the level into percent.
// Level 3 without a rebirth gives 3 * 10 + 100 = 130; with two rebirths the factor is 4 * 2 = 8,
// so 3 * 8 * 10 + 100 = 340. The sums are unsigned because signed overflow would be undefined.
int32_t MoneyManager::GetGirlBoost(int32_t checkpointIndex) const {
    const int32_t girl = ReadInt(_spotKeys, checkpointIndex, keys::CheckpointKey);
    const int32_t girlLevel = ReadInt(_girlLevelKeys, girl, keys::GirlLevelKey);
    const int32_t rebirth = dataManager()->GetInt(_rebirthKey, 0);
    const uint32_t factor =
        rebirth >= 1 ? static_cast<uint32_t>(REBIRTH_BOOST_VALUE) * static_cast<uint32_t>(rebirth) : 1u;
    return Wrap(static_cast<uint32_t>(girlLevel) * factor * PERCENTAGE_INCREASE_PER_LEVEL + 100u);
}

// The bonuses of all spots are added first and then applied to each heart, which saves pricing
// every heart at every spot. Spots of 110 and 130 percent make 240, so a level 0 heart worth 4
// adds 960 / 100 = 9. No checkpoints means no income.
BigInteger MoneyManager::GetLapCountWithGirlBoost() const {
    const int32_t count = Utilities::StoredCheckpointCount();
    if (count <= 0) {
        return BigInteger();
    }
    uint32_t boosts = 0;
    for (int32_t i = 0; i < count; ++i) {
        boosts += static_cast<uint32_t>(GetGirlBoost(i));
    }
    const int32_t boost = Wrap(boosts);
    BigInteger lap;
    for (const Driver* driver : CurrentDrivers()) {
        lap += GetPriceByDriverAndGirls(driver->level, boost);  // each heart truncated on its own
    }
    return lap;
}

// Each heart pays its plain table price at every checkpoint, so hearts of 4 and 16 on three
// checkpoints give 20 * 3 = 60. The girl bonus and the gold rush stay out, which keeps prices
// built on this from rising with them.
BigInteger MoneyManager::GetLapCountNoBoost() const {
    BigInteger sum;
    for (const Driver* driver : CurrentDrivers()) {
        sum += GetPriceByLevel(driver->level);
    }
    sum *= Utilities::StoredCheckpointCount();
    return sum;
}

BigInteger MoneyManager::GetProgressionValueNoBoost(int32_t multiplier) const {
    BigInteger base = GetLapCountNoBoost();
    // The floor comes before the percentage, so an empty road at 180 percent still prices at 4 *
    // 180 / 100 = 7 and not at 0.
    if (base < MIN_PROGRESSION_BASE) {
        base = BigInteger(MIN_PROGRESSION_BASE);
    }
    base *= multiplier;
    base /= 100;
    return base;
}

// Every call adds another set of handlers to the current map's checkpoint manager, so it belongs
// after a map is built and once for that map. The lap comes last because it needs the price table.
void MoneyManager::Reset() {
    InitPriceTable();
    InitCheckpoints();
    Refresh();
    RefreshLap();
}

void MoneyManager::InitPriceTable() {
    // Cached prices derive from the table, so they go with it; references from GetCrossingPrice
    // end here.
    _crossingPrices.clear();
    _priceTable.clear();
    _priceTable.reserve(PRICE_TABLE_SIZE);
    for (int32_t level = 0; level < PRICE_TABLE_SIZE; ++level) {
        // The exponent grows by two per level: level 0 is 2^2 = 4, level 1 is 2^4 = 16, and level
        // 35 is 2^72, beyond 64 bits, hence BigInteger.
        _priceTable.push_back(BigInteger::Pow(BigInteger(2), static_cast<uint32_t>(2 * level + 2)));  // 4^(level+1)
    }
}

void MoneyManager::InitCheckpoints() {
    Map* map = system() != nullptr ? system()->map.Get() : nullptr;
    CheckpointManager* checkpoints = map != nullptr ? map->checkpointManager.Get() : nullptr;
    if (checkpoints == nullptr) {
        engine::Log::Warning(
            "MoneyManager: the map has no checkpoint manager; "
            "crossings pay nothing");
        return;
    }
    for (int32_t level = 0; level < DriverManager::MAX_LEVEL; ++level) {
        if (static_cast<size_t>(level) >= checkpoints->onCheckpoint.size()) {
            break;
        }
        // The event's position gives the heart level, which the handler keeps by value, and its
        // argument gives the spot. The reference is tested because the map's event may outlive
        // this manager.
        checkpoints->onCheckpoint[static_cast<size_t>(level)].Add(
            engine::MakeHandler<int32_t>([self = engine::Ref<MoneyManager>(this), level](int32_t checkpointIndex) {
                if (self) {
                    self->EarnMoneyWithHeart(level, checkpointIndex);
                }
            }));
    }
}

void MoneyManager::Refresh() {
    if (tCount) {
        tCount->text = "$" + Utilities::ConvertUnit(money());
    }
    if (system() != nullptr && system()->eventManager) {
        system()->eventManager->TriggerEvent("onMoneyChange");
    }
}

// Refresh right after a write: the stored text is the money's own plain digits, so they need not be made again.
void MoneyManager::RefreshWritten() {
    if (tCount) {
        tCount->text = "$" + Utilities::ConvertDigits(_moneyText);
    }
    if (system() != nullptr && system()->eventManager) {
        system()->eventManager->TriggerEvent("onMoneyChange");
    }
}

// The label is rewritten at every call, while the store and the pulse wait for a figure that
// differs from the stored one. Without a translation the unit falls back to the bare key.
void MoneyManager::RefreshLap() {
    const BigInteger stored = dataManager()->GetBigInteger(LAP_VALUE, BigInteger());
    BigInteger lap = GetLapCountWithGirlBoost();
    if (_isInGoldRush) {
        lap *= GOLDEN_RUSH_MULTIPLIER;
        lap /= 100;
    }
    if (tLap) {
        const Utilities* utilities = BrisqBehaviour::utilities();
        const TranslationUtility* translation = utilities != nullptr ? utilities->translation.Get() : nullptr;
        if (translation != nullptr) {
            translation->SetFont(*tLap, FontType::NORMAL);
        }
        const std::string unit = translation != nullptr ? translation->GetTranslation("LAP") : std::string("LAP");
        tLap->text = "+" + Utilities::ConvertUnit(lap) + "/" + unit;
        tLap->color = _isInGoldRush ? CheckpointColors::COLOR_GOLD : COLOR_BASE;
    }
    // The rush percentage is part of the comparison, so a lap going from 100 to 125 pulses at the
    // start of a rush and again when it drops back.
    if (lap != stored) {
        dataManager()->SetBigInteger(LAP_VALUE, lap);
        PulseLap();
    }
}

void MoneyManager::SetTranslations() {
    Refresh();
}

void MoneyManager::StartGoldRush() {
    // Set before the refresh, which reads the flag for both amount and colour.
    _isInGoldRush = true;
    RefreshLap();
}

void MoneyManager::StopGoldRush() {
    _isInGoldRush = false;
    RefreshLap();
}

void MoneyManager::FullRefresh() {
    Refresh();
    RefreshLap();
}

// Spot and girl indices come from the map and the store: keys are kept for the few the game has, and any other
// index reads its key by name.
int32_t MoneyManager::ReadInt(std::vector<engine::StoreKey>& kept, int32_t index, std::string (*name)(int32_t)) const {
    constexpr int32_t KEPT_KEYS = 64;
    const DataManager& data = *dataManager();
    if (index < 0 || index >= KEPT_KEYS) {
        return data.GetInt(name(index), 0);
    }
    // Keys are added in order so that position equals index: asking for 5 first makes 0 to 5. The
    // bound above keeps a damaged index from growing the list without end.
    while (kept.size() <= static_cast<size_t>(index)) {
        kept.emplace_back(name(static_cast<int32_t>(kept.size())));
    }
    return data.GetInt(kept[static_cast<size_t>(index)], 0);
}

// Without a map or driver manager the list is empty, so income sums come to 0. The pointers are
// borrowed from the manager's list and are meant for use at once, not for keeping.
std::vector<Driver*> MoneyManager::CurrentDrivers() const {
    std::vector<Driver*> drivers;
    const Map* map = system() != nullptr ? system()->map.Get() : nullptr;
    const DriverManager* manager = map != nullptr ? map->driverManager.Get() : nullptr;
    if (manager == nullptr) {
        return drivers;
    }
    for (const engine::Ref<Driver>& driver : manager->GetDrivers()) {
        if (driver) {
            drivers.push_back(driver.Get());
        }
    }
    return drivers;
}

// Callers test the label first. Tweens on it are completed before the colour is set, since
// completing one could otherwise leave its end colour behind. A fresh fade state restarts the
// wait, and the pass is added a single time and then serves every later change.
void MoneyManager::ShowChange(const std::string& shown) {
    text->text = shown;
    engine::tween::KillByTarget(text, /*complete=*/true);
    text->color = COLOR_CLEAR;
    _changeFade = ChangeFade{engine::Time::frameCount(), 0.0, COLOR_CLEAR.a, false, true};
    if (!_fadesChange) {
        _fadesChange = true;
        engine::tween::AddPass(this, [self = engine::Ref<MoneyManager>(this)](double stepSeconds) {
            if (self) {
                self->FadeChange(stepSeconds);
            }
        });
    }
}

// The label stays a second, then fades out over one, decelerating.
void MoneyManager::FadeChange(double stepSeconds) {
    ChangeFade& fade = _changeFade;
    // The frame of the change itself is not counted, so a long step in that frame cannot eat into
    // the wait.
    if (!fade.running || engine::Time::frameCount() <= fade.startFrame) {
        return;
    }
    if (!text) {
        fade.running = false;
        return;
    }
    fade.seconds += stepSeconds;
    // Negative during the wait: at 1.5 seconds on the clock the fade is 0.5 into its second. The
    // small tolerance here and at the end absorbs rounding in the summed steps.
    const double into = fade.seconds - CHANGE_SHOWN_SECONDS;
    if (into + engine::tween::TweenNode::TIME_EPSILON < 0.0) {
        return;
    }
    if (!fade.begun) {
        fade.begun = true;
        fade.fromAlpha = text->color.a;  // the label's alpha when the fade begins, as a tween reads it
    }
    text->color.a = engine::tween::ValueAt(fade.fromAlpha, 0.0f, into, CHANGE_FADE_SECONDS, engine::tween::DEFAULT_EASE);
    fade.running = into + engine::tween::TweenNode::TIME_EPSILON < CHANGE_FADE_SECONDS;
}

void MoneyManager::PulseLap() {
    if (!tLap) {
        return;
    }
    const engine::Ref<engine::Transform> pulse(&tLap->GetTransform());
    // Stopped where it is and set back to full size, or a pulse that interrupts another would
    // start from a swollen scale. The two yoyo loops grow to 1.25 in half a second and return in
    // the next.
    engine::tween::KillByTarget(pulse, /*complete=*/false);
    pulse->SetLocalScale(engine::Vec3::One());
    engine::tween::ScaleTo(pulse, 1.25f, 0.5f).SetLoops(2, engine::tween::LoopType::Yoyo);
}
