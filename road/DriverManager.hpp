#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

class AddButton;
class BoostManager;
class Driver;
class MergeButton;
class Tutorial;
class HeartPopup;
class RoadSpline;

// The heart train of a map: loads and stores it, adds bought hearts behind the tail, merges three of a level
// into one of the next, keeps the hearts evenly spaced, and carries the boost and gold-rush looks.
class DriverManager : public BrisqBehaviour {
public:
    static constexpr int32_t MAX_LEVEL = 35;  // heart levels 0..34, one spline trigger group each
    static constexpr int32_t QUANTITY_TO_MERGE = 3;
    static constexpr int32_t LEVEL_STEP_TO_LEVEL_UP_DRIVERS = 4;
    static constexpr int32_t MERGE_BUTTON_DESTINATION_INDEX = 4;
    static constexpr float OFFSET_OSCILLATION = -1.0f;  // radians of bobbing phase from one heart to the next
    static constexpr float MAX_SPEED_BOOST = 10.0f;     // the largest extra catch-up factor
    static constexpr float SPACING_IN_MODEL_SIZES = 1.25f;
    static constexpr float BOUGHT_LAG_PERCENT = 0.025f;  // a bought heart starts this far behind the tail
    static constexpr float PLACE_TOLERANCE_PERCENT = 0.005f;

    static constexpr size_t MAX_SAVED_DRIVERS_CHARACTERS = 1024;  // far past the longest train's text
    static constexpr size_t MAX_SKIPPED_SHOWN = 5;                 // unreadable pieces a log line quotes

    // What "SAVED_DRIVERS" gives: the levels that read, in order, up to the cap; what was left out is counted.
    struct SavedTrain {
        std::vector<int32_t> levels;
        std::vector<std::string> skipped;  // the first unreadable pieces, as a log line quotes them
        int32_t skippedCount = 0;
        int32_t droppedCount = 0;  // readable hearts past the cap
        size_t cutCharacters = 0;  // past the length limit, not read at all
    };

    void Init();
    void AddAction();    // run by the add button once its price and limit checks passed
    void MergeAction();  // run by the merge button once its checks passed
    int32_t GetDriverCount() const { return static_cast<int32_t>(_drivers.size()); }
    const std::vector<engine::Ref<Driver>>& GetDrivers() const { return _drivers; }  // head first
    bool SetDriversSpeed(bool mode);
    void CheckButtons();
    void DisplayTutoMerge(bool canMerge);
    void Clear();
    int32_t CanMerge() const;
    std::vector<int32_t> GetDriverLevel() const;
    bool IsBoosting() const { return _isBoosting; }

    void RefreshRushEffect();   // "onDriverChange"
    void StartGoldRush();       // "onGoldRushStart"
    void StopGoldRush();        // "onGoldRushStop"
    void ClearSubscriptions();  // "onMapChange"

    Driver* CreateDriver(double basePercent, int32_t level, bool applySpacing);
    double GetSpacePercent(double basePercent, float modelSize) const;
    void CreateDriverBehindLast(int32_t level, bool lagBehind);
    void Reorganize();
    void MergeDrivers();
    void CheckLevelUpHeart();
    void SaveDrivers();
    void LoadDrivers();

    static constexpr bool IsHeartLevel(int32_t level) { return level >= 0 && level < MAX_LEVEL; }
    // The rules on plain levels, head first.
    static int32_t FindMergeLevel(std::span<const int32_t> levels);  // lowest level with three, or -1
    static std::vector<size_t> FindMergeIndices(std::span<const int32_t> levels, int32_t level);
    static bool ShouldRaiseBoughtLevel(int32_t driverLevel, std::span<const int32_t> levels);
    static double SpacePercent(double basePercent, float modelSize, double roadLength);
    static float CatchUpBoost(float distancePercent);  // rush factor for a heart that far from its place
    static std::string JoinLevels(std::span<const int32_t> levels);
    static SavedTrain ParseSavedDrivers(std::string_view text, int32_t maxHearts);

    engine::Ref<RoadSpline> computer;
    engine::Ref<engine::Transform> driverParent;
    engine::Ref<BoostManager> boostManager;
    engine::Ref<HeartPopup> heartPopup;  // shows a new heart level; wired where the map is built
    engine::Ref<AddButton> bAdd;         // the game screen's buttons this train drives; wired likewise
    engine::Ref<MergeButton> bMerge;
    engine::Ref<Tutorial> tutorial;

protected:
    void Start() override;

private:
    struct MoveRoutine {
        uint64_t token = 0;
        engine::RoutineHandle handle;
    };

    engine::Routine MoveToPosition(engine::Ref<Driver> driver, engine::Ref<Driver> driverTarget, uint64_t token);
    void StartCatchUps();
    void MovingDone(Driver& driver, double place);
    void FinishMove(uint64_t token);
    void DestroyDrivers(const std::vector<size_t>& indices);
    void ChainOscillations();
    void ShowNewHeart();
    int32_t BoughtLevel() const;
    void OnFirstMergeClick();

    std::vector<engine::Ref<Driver>> _drivers;  // head first; bought hearts join at the tail
    bool _firstMergeDone = false;
    bool _isGoldRush = false;
    bool _isBoosting = false;  // the boost part's running state, as last told through SetDriversSpeed
    std::vector<MoveRoutine> _moveRoutines;
    uint64_t _nextMoveToken = 1;
};
