/*
 * Holds the train's merge step, its saving and loading, and the rules behind them as static
 * functions on plain values. A merge takes the lowest level held three times and puts one heart of
 * the next level in the foremost one's slot. Trains are stored as comma-separated levels, written
 * by JoinLevels and read by ParseSavedDrivers, which counts what it leaves out. Indices found in a
 * level list fit `_drivers` only until hearts are added or removed.
 */
#include "road/DriverManager.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/ranges.h>

#include "engine/Log.hpp"
#include "engine/LogExcerpt.hpp"
#include "engine/spline/SplinePath.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "road/AddButton.hpp"
#include "road/ButtonUi.hpp"
#include "road/Driver.hpp"
#include "road/DriverGenerator.hpp"
#include "road/HeartPopup.hpp"

namespace {
constexpr int32_t FIRST_RAISE_HEAD_LEVEL = 3;  // the head level that first raises bought hearts above 0

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Nothing but blanks gives an empty view, which ReadWholeNumber turns down.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A whole number as the store may hold it: spaces around it and a sign are fine, nothing else is.
std::optional<int32_t> ReadWholeNumber(std::string_view piece) {
    std::string_view digits = Trim(piece);
    // std::from_chars accepts a minus sign but no plus, so the plus is taken off by hand.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing text: "12a" reads as 12 but stops before the end. A number
    // too big for int32_t comes back as an error.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}
}  // namespace

void DriverManager::MergeDrivers() {
    const std::vector<int32_t> levels = GetDriverLevel();
    const int32_t level = FindMergeLevel(levels);
    if (level != -1) {
        const std::vector<size_t> indices = FindMergeIndices(levels, level);
        const size_t index = indices.front();
        // Read before DestroyDrivers, while the heart is still in the list; the merged one takes
        // this exact spot, without spacing.
        const double basePercent = _drivers[index]->GetPercent();
        DestroyDrivers(indices);
        if (Driver* merged = CreateDriver(basePercent, level + 1, false)) {
            if (merged->generator) {
                merged->generator->MergeAnimation();
            }
            // The erased hearts all stood at `index` or behind it, so the slot is still right.
            // Levels 5,2,2,1,2 lose indices 1, 2 and 4, leaving 5,1, and become 5,3,1.
            _drivers.insert(_drivers.begin() + static_cast<std::ptrdiff_t>(index), engine::Ref<Driver>(merged));
        }
    }
    ChainOscillations();
    ShowNewHeart();
}

// Needs the indices in rising order, as FindMergeIndices gives them, because the erase walks them
// backwards.
void DriverManager::DestroyDrivers(const std::vector<size_t>& indices) {
    for (const size_t index : indices) {
        if (_drivers[index]) {
            _drivers[index]->Clear();
        }
    }
    // back to front, so the earlier indices still point at their hearts
    for (auto it = indices.rbegin(); it != indices.rend(); ++it) {
        _drivers.erase(_drivers.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

// Goes front to back, so each heart builds on the one just set ahead of it. The head keeps its own
// phase; if that reads 0.4, the second heart is given -0.6.
void DriverManager::ChainOscillations() {
    for (size_t i = 1; i < _drivers.size(); ++i) {
        if (_drivers[i] && _drivers[i - 1]) {
            _drivers[i]->InitOscilation(_drivers[i - 1]->GetOscilationValue() + OFFSET_OSCILLATION,
                                        _drivers[i - 1]->GetOscilationTimer());
        }
    }
}

void DriverManager::ShowNewHeart() {
    // Only the head is compared with the stored level; a higher heart further back does not count
    // until it leads.
    if (_drivers.empty() || !_drivers.front()) {
        return;
    }
    const int32_t head = _drivers.front()->level;
    const int32_t shown = dataManager()->GetInt(keys::MAX_MERGE, 0);
    if (shown < head) {
        if (heartPopup) {
            heartPopup->Display(head);
        }
        dataManager()->SetInt(keys::MAX_MERGE, shown + 1);
    }
}

// Raises by one level at most per call. Level 31 would need a head of 35, which does not exist, so
// raising stops there.
void DriverManager::CheckLevelUpHeart() {
    const int32_t driverLevel = BoughtLevel();
    if (ShouldRaiseBoughtLevel(driverLevel, GetDriverLevel())) {
        dataManager()->SetInt(keys::DRIVER_LEVEL, driverLevel + 1);
    }
}

void DriverManager::SaveDrivers() {
    dataManager()->SetString(keys::SAVED_DRIVERS, JoinLevels(GetDriverLevel()));
    dataManager()->ForceSave();
    // Fired after the write, so listeners find the store already up to date.
    if (system() != nullptr && system()->eventManager) {
        system()->eventManager->TriggerEvent("onDriverChange");
    }
}

// The train is capped at what the map lets a player buy, so a damaged list can never cost a long start.
void DriverManager::LoadDrivers() {
    const std::string text = dataManager()->GetString(keys::SAVED_DRIVERS, "");
    if (text.empty()) {
        return;
    }
    const size_t slot = buttons::MapSlot(dataManager()->GetMapIndex(), AddButton::ADD_HEART_LIMIT_STEPS.size());
    const int32_t limit = AddButton::ADD_HEART_LIMIT_STEPS[slot];
    const SavedTrain train = ParseSavedDrivers(text, limit);
    if (train.skippedCount > 0 || train.droppedCount > 0 || train.cutCharacters > 0) {
        engine::Log::Warning(
            "DriverManager: \"SAVED_DRIVERS\" holds {} unreadable piece(s) ({}), {} heart(s) past the map's limit "
            "of {} and {} character(s) past the length limit; loading the {} heart(s) before them",
            train.skippedCount, fmt::join(train.skipped, ", "), train.droppedCount, limit, train.cutCharacters,
            train.levels.size());
    }
    _drivers.reserve(train.levels.size());
    // The list is head first, and each heart is spaced behind the one before it. With size 0.5 on
    // a road of length 50, the first two land at 0.9875 and 0.975.
    for (const int32_t level : train.levels) {
        CreateDriverBehindLast(level, false);
    }
}
// Counts over the whole train, so the three need not be neighbours: 4,1,0,1,0,1,0 gives 0, the
// lower of two candidates. The -1 of an empty slot is passed over, as it would index outside the
// array.
int32_t DriverManager::FindMergeLevel(std::span<const int32_t> levels) {
    std::array<int32_t, MAX_LEVEL> counts{};
    for (const int32_t level : levels) {
        if (IsHeartLevel(level)) {
            ++counts[static_cast<size_t>(level)];
        }
    }
    // the top level has nowhere to go
    for (int32_t level = 0; level < MAX_LEVEL - 1; ++level) {
        if (counts[static_cast<size_t>(level)] >= QUANTITY_TO_MERGE) {
            return level;
        }
    }
    return -1;
}

// Takes the three nearest the head, in rising order; a fourth heart of the level stays.
std::vector<size_t> DriverManager::FindMergeIndices(std::span<const int32_t> levels, int32_t level) {
    std::vector<size_t> indices;
    for (size_t i = 0; i < levels.size() && indices.size() < QUANTITY_TO_MERGE; ++i) {
        if (levels[i] == level) {
            indices.push_back(i);
        }
    }
    return indices;
}

// Two conditions must hold. The head must reach 3 while level 0 is bought, or the bought level
// plus 4 after that, so 6 for level 2. And every heart must be above the bought level: at level 0,
// 3,1,1 raises it but 3,1,0 does not.
bool DriverManager::ShouldRaiseBoughtLevel(int32_t driverLevel, std::span<const int32_t> levels) {
    if (levels.empty()) {
        return false;
    }
    const int32_t head = levels.front();
    const bool headFarEnough =
        driverLevel == 0 ? head >= FIRST_RAISE_HEAD_LEVEL : head >= driverLevel + LEVEL_STEP_TO_LEVEL_UP_DRIVERS;
    const bool noneLeftBehind =
        std::all_of(levels.begin(), levels.end(), [driverLevel](int32_t level) { return level > driverLevel; });
    return headFarEnough && noneLeftBehind;
}

double DriverManager::SpacePercent(double basePercent, float modelSize, double roadLength) {
    // Written as a negation so that a NaN length also ends up here and never divides.
    if (!(roadLength > 0.0)) {
        return engine::spline::SplinePath::WrapPercent(basePercent);  // no road: nothing to space along
    }
    const double x = basePercent - SPACING_IN_MODEL_SIZES * modelSize / roadLength;
    // fmod keeps the sign, so adding 1 and wrapping again brings negatives into 0..1: 0.01 -
    // 0.0125 = -0.0025 becomes 0.9975.
    return std::fmod(std::fmod(x, 1.0) + 1.0, 1.0);
}

// Runs from 1.5 to 11.5 and tops out at half the road: 0.1 away gives 0.2 * 10 + 1.5 = 3.5. The
// 1.5 keeps a heart gaining even when its gap is tiny.
float DriverManager::CatchUpBoost(float distancePercent) {
    return std::clamp(2.0f * distancePercent, 0.0f, 1.0f) * MAX_SPEED_BOOST + 1.5f;
}

// An empty train gives empty text, which LoadDrivers takes as nothing saved.
std::string DriverManager::JoinLevels(std::span<const int32_t> levels) {
    return fmt::format("{}", fmt::join(levels, ","));
}

DriverManager::SavedTrain DriverManager::ParseSavedDrivers(std::string_view text, int32_t maxHearts) {
    SavedTrain train;
    if (text.size() > MAX_SAVED_DRIVERS_CHARACTERS) {
        train.cutCharacters = text.size() - MAX_SAVED_DRIVERS_CHARACTERS;
        text = text.substr(0, MAX_SAVED_DRIVERS_CHARACTERS);
    }
    size_t start = 0;
    // The `<=` lets a trailing comma yield one last empty piece, counted as unreadable.
    while (start <= text.size()) {
        const size_t comma = text.find(',', start);
        const std::string_view piece = text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
        const std::optional<int32_t> level = ReadWholeNumber(piece);
        // Readability is judged before the cap. With room for one heart, "3,1,x,40" keeps 3, drops
        // 1 and skips both x and 40.
        if (!level || !IsHeartLevel(*level)) {
            if (train.skipped.size() < MAX_SKIPPED_SHOWN) {
                train.skipped.push_back(engine::LogExcerpt(piece));
            }
            ++train.skippedCount;
        } else if (static_cast<int32_t>(train.levels.size()) < maxHearts) {
            train.levels.push_back(*level);
        } else {
            ++train.droppedCount;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return train;
}
