/*
 * Runs the heart train kept head first in `_drivers`: it buys at the tail, spreads the boost and
 * gold looks, and closes gaps frame by frame. A buy or merge changes the list, saves it, then
 * calls Reorganize, which stops the running catch-ups and starts new ones for the hearts behind
 * the head. A catch-up cannot finish while the heart ahead is still moving, so the train settles
 * from head to tail. The buttons, road and parent must be wired before Init, which hooks the
 * clicks and loads the hearts at once.
 */
#include "road/DriverManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/spline/SplinePath.hpp"
#include "engine/ui/Button.hpp"
#include "framework/ASystem.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "road/AddButton.hpp"
#include "road/Checkpoint.hpp"
#include "road/Driver.hpp"
#include "road/DriverGenerator.hpp"
#include "road/MergeButton.hpp"
#include "road/Tutorial.hpp"
#include "road/RoadSpline.hpp"

namespace {
constexpr const char* FIRST_MERGE = "FIRST_MERGE";
constexpr char FIRST_MERGE_LISTENER = 0;  // identity of the merge tutorial's one pending listener
}  // namespace

void DriverManager::Init() {
    _firstMergeDone = dataManager()->GetBool(FIRST_MERGE, false);
    // The click handlers hold a Ref and test it, so a click that comes after the manager is gone
    // does nothing.
    const engine::Ref<DriverManager> self(this);
    if (bAdd) {
        bAdd->AddClickEvent([self] {
            if (self) {
                self->AddAction();
            }
        });
    }
    if (bMerge) {
        bMerge->MergeClickEvent([self] {
            if (self) {
                self->MergeAction();
            }
        });
    }
    // Loading fills `_drivers` first, because the merge button's state and the catch-ups are both
    // worked out from that list.
    LoadDrivers();
    CheckButtons();
    Reorganize();
}

void DriverManager::Start() {
    if (system() != nullptr && system()->eventManager) {
        EventManager& events = *system()->eventManager;
        events.SubscribeToEvent("onDriverChange", engine::Bind<&DriverManager::RefreshRushEffect>(this));
        events.SubscribeToEvent("onMapChange", engine::Bind<&DriverManager::ClearSubscriptions>(this));
        events.SubscribeToEvent("onGoldRushStart", engine::Bind<&DriverManager::StartGoldRush>(this));
        events.SubscribeToEvent("onGoldRushStop", engine::Bind<&DriverManager::StopGoldRush>(this));
    }
    _firstMergeDone = dataManager()->GetBool(FIRST_MERGE, false);
}

void DriverManager::AddAction() {
    // The heart must be in the list before the save. Saving also fires "onDriverChange", through
    // which RefreshRushEffect moves the rush effect to the new tail.
    CreateDriverBehindLast(BoughtLevel(), true);
    SaveDrivers();
    Reorganize();
    CheckButtons();
}

void DriverManager::MergeAction() {
    MergeDrivers();
    SaveDrivers();
    Reorganize();
    // This may raise the bought level, which colours the add button, so it runs before
    // CheckButtons.
    CheckLevelUpHeart();
    CheckButtons();
}

// Gives false for an empty train and then leaves `_isBoosting` as it was. The rush effect is taken
// off the whole train before the tail gets it, so one heart at most shows it.
bool DriverManager::SetDriversSpeed(bool mode) {
    if (_drivers.empty()) {
        return false;
    }
    for (const engine::Ref<Driver>& driver : _drivers) {
        if (driver) {
            driver->SetRunSpeed(mode);
            driver->SetRushEffect(false);
        }
    }
    if (Driver* tail = _drivers.back().Get()) {
        tail->SetRushEffect(mode);
    }
    _isBoosting = mode;
    return true;
}

void DriverManager::CheckButtons() {
    const int32_t level = CanMerge();
    if (bMerge) {
        if (level != -1) {
            // FindMergeLevel never gives the top level, so `level + 1` is at most 34.
            bMerge->SetColors(Checkpoint::COLORS[static_cast<size_t>(level)],
                              Checkpoint::COLORS[static_cast<size_t>(level + 1)]);
        }
        engine::GameObject& object = bMerge->GetGameObject();
        if (object.IsActiveSelf() != (level != -1)) {
            object.SetActive(level != -1);
        }
    }
    if (bAdd) {
        // BoughtLevel clamps to 0..34, so a damaged stored number cannot become the index here.
        bAdd->SetColor(Checkpoint::COLORS[static_cast<size_t>(BoughtLevel())]);
    }
    DisplayTutoMerge(level != -1);
}

void DriverManager::DisplayTutoMerge(bool canMerge) {
    if (_firstMergeDone || !canMerge || !bMerge || !bMerge->EnoughMoney() || !bMerge->button) {
        return;
    }
    // one pending listener does what one per refresh did: every money change used to add another, and all
    // of them ran at the first merge click
    engine::Action<>& click = bMerge->button->onClick;
    // The key pairs the button with the address of FIRST_MERGE_LISTENER, so each refresh
    // recognises a handler added by an earlier one.
    const engine::HandlerKey key{bMerge.Get(), &FIRST_MERGE_LISTENER};
    if (!click.Contains(key)) {
        click.Add(engine::MakeHandler<>(bMerge.Get(), &FIRST_MERGE_LISTENER,
                                        [self = engine::Ref<DriverManager>(this), merge = bMerge, key] {
                                            if (self) {
                                                self->OnFirstMergeClick();
                                            } else if (DataManager* data = dataManager()) {
                                                // With the manager gone, the click is still
                                                // recorded, and the next manager reads it in Init.
                                                data->SetBool(FIRST_MERGE, true);
                                            }
                                            // The handler takes itself off and so runs once.
                                            // OnFirstMergeClick has set `_firstMergeDone` by then,
                                            // which keeps a later refresh from adding it again.
                                            if (merge && merge->button) {
                                                merge->button->onClick.Remove(key);
                                            }
                                        }));
    }
    if (tutorial) {
        tutorial->LaunchTutorial(MERGE_BUTTON_DESTINATION_INDEX);
    }
}

void DriverManager::OnFirstMergeClick() {
    dataManager()->SetBool(FIRST_MERGE, true);
    _firstMergeDone = true;
    if (tutorial) {
        tutorial->StopTutorial();
    }
}

void DriverManager::Clear() {
    for (const engine::Ref<Driver>& driver : _drivers) {
        if (driver) {
            driver->Clear();
        }
    }
    _drivers.clear();
}

int32_t DriverManager::CanMerge() const {
    return FindMergeLevel(GetDriverLevel());
}

// An empty reference gives -1 instead of being left out, so index i here is index i in `_drivers`.
// MergeDrivers relies on that when it erases by index.
std::vector<int32_t> DriverManager::GetDriverLevel() const {
    std::vector<int32_t> levels;
    levels.reserve(_drivers.size());
    for (const engine::Ref<Driver>& driver : _drivers) {
        levels.push_back(driver ? driver->level : -1);
    }
    return levels;
}

void DriverManager::RefreshRushEffect() {
    if (_drivers.empty()) {
        return;
    }
    for (const engine::Ref<Driver>& driver : _drivers) {
        if (driver) {
            driver->SetRushEffect(false);
        }
    }
    if (Driver* tail = _drivers.back().Get()) {
        tail->SetRushEffect(_isBoosting);
    }
}

void DriverManager::StartGoldRush() {
    for (const engine::Ref<Driver>& driver : _drivers) {
        if (driver) {
            driver->SetGoldRush(true);
        }
    }
    // Kept for hearts made later in the rush: CreateDriver passes it on, so they start out golden.
    _isGoldRush = true;
}

void DriverManager::StopGoldRush() {
    for (const engine::Ref<Driver>& driver : _drivers) {
        if (driver) {
            driver->SetGoldRush(false);
        }
    }
    _isGoldRush = false;
}

void DriverManager::ClearSubscriptions() {
    if (system() == nullptr || !system()->eventManager) {
        return;
    }
    // These lines mirror Start, with the same method and object in each Bind; an event subscribed
    // there needs its counterpart here.
    EventManager& events = *system()->eventManager;
    events.UnsubscribeFromEvent("onDriverChange", engine::Bind<&DriverManager::RefreshRushEffect>(this));
    events.UnsubscribeFromEvent("onMapChange", engine::Bind<&DriverManager::ClearSubscriptions>(this));
    events.UnsubscribeFromEvent("onGoldRushStart", engine::Bind<&DriverManager::StartGoldRush>(this));
    events.UnsubscribeFromEvent("onGoldRushStop", engine::Bind<&DriverManager::StopGoldRush>(this));
}

// Builds a heart and puts it on the road, but does not add it to `_drivers`; the caller picks the
// slot and must handle null. The look is generated before GetModelSize is read, so spacing uses
// the size as it stands after that step. The current boost is applied last, so a heart made during
// one runs at the boosted speed.
Driver* DriverManager::CreateDriver(double basePercent, int32_t level, bool applySpacing) {
    AssetsManager* assets = assetsManager();
    engine::GameObject* object =
        assets != nullptr ? assets->GetPoolElement("Elements", "DriverPrefab", driverParent.Get(), true) : nullptr;
    Driver* driver = object != nullptr ? object->GetComponent<Driver>() : nullptr;
    if (driver == nullptr || !computer) {
        engine::Log::Error("DriverManager: no heart template or no road; the heart of level {} is not made", level);
        return nullptr;
    }
    driver->GenerateRenderer(level, _isGoldRush);
    const double percent = applySpacing ? GetSpacePercent(basePercent, driver->GetModelSize()) : basePercent;
    driver->Init(*computer, percent);
    driver->SetRunSpeed(_isBoosting);
    driver->RefreshSpeed();
    return driver;
}

double DriverManager::GetSpacePercent(double basePercent, float modelSize) const {
    return SpacePercent(basePercent, modelSize, computer ? computer->path.Length() : 0.0);
}

// A bought heart starts BOUGHT_LAG_PERCENT further back than its place. With the tail at 0.50,
// size 0.5 and a road of length 50, it starts at 0.50 - 0.025 - 0.0125 = 0.4625. That lag is wider
// than the 0.005 tolerance, so the next Reorganize lets it run up to the tail.
void DriverManager::CreateDriverBehindLast(int32_t level, bool lagBehind) {
    const Driver* last = _drivers.empty() ? nullptr : _drivers.back().Get();
    float percent = last != nullptr ? static_cast<float>(last->GetPercent()) : 0.0f;
    if (lagBehind) {
        percent -= BOUGHT_LAG_PERCENT;
    }
    Driver* driver = CreateDriver(percent, level, true);
    if (driver == nullptr) {
        return;
    }
    if (last != nullptr) {
        driver->InitOscilation(last->GetOscilationValue() + OFFSET_OSCILLATION, last->GetOscilationTimer());
    } else {
        driver->InitOscilation(0.0f, 0.0f);
    }
    if (lagBehind && driver->generator) {
        driver->generator->PopAnimation();
    }
    _drivers.emplace_back(driver);
}

// A routine stopped midway never reaches MovingDone, so ClearSpeed is called here for the whole
// train before new catch-ups begin.
void DriverManager::Reorganize() {
    for (const MoveRoutine& routine : _moveRoutines) {
        StopRoutine(routine.handle);
    }
    _moveRoutines.clear();
    for (const engine::Ref<Driver>& driver : _drivers) {
        if (driver) {
            driver->ClearSpeed();
        }
    }
    StartCatchUps();
}

void DriverManager::StartCatchUps() {
    if (_drivers.size() < 2) {
        return;
    }
    for (size_t i = 1; i < _drivers.size(); ++i) {
        if (!_drivers[i] || !_drivers[i - 1]) {
            continue;
        }
        // Raised before the next heart's routine starts, since that routine reads this flag to
        // know whether it may settle.
        _drivers[i]->SetIsMoving(true);
        // The entry goes in before the start: a routine that ends at once erases it by token, and
        // one added afterwards would linger until the next Reorganize.
        const uint64_t token = _nextMoveToken++;
        _moveRoutines.push_back({token, {}});
        const engine::RoutineHandle handle = StartRoutine(MoveToPosition(_drivers[i], _drivers[i - 1], token));
        // a heart already in its place finishes inside StartRoutine and has left the list by now
        for (MoveRoutine& routine : _moveRoutines) {
            if (routine.token == token) {
                routine.handle = handle;
            }
        }
    }
}

engine::Routine DriverManager::MoveToPosition(engine::Ref<Driver> driver, engine::Ref<Driver> driverTarget,
                                              uint64_t token) {
    while (driver && driverTarget) {
        // Worked out anew each frame, because the heart ahead keeps moving along the road.
        const double place = GetSpacePercent(driverTarget->GetPercent(), driverTarget->GetModelSize());
        const double percent = driver->GetPercent();
        // The shorter way round the loop: at 0.99 with the place at 0.01 the two terms are 0.98
        // and 0.02, so the distance is 0.02 across the seam.
        const float distance = std::min(static_cast<float>(std::fmod(percent - place + 1.0, 1.0)),
                                        static_cast<float>(std::fmod(place - percent + 1.0, 1.0)));
        // Being close is not enough: while the heart ahead is still catching up, the place behind
        // it would run off again.
        if (distance <= PLACE_TOLERANCE_PERCENT && !driverTarget->GetIsMoving()) {
            MovingDone(*driver, place);
            FinishMove(token);
            co_return;
        }
        driver->LaunchRush(CatchUpBoost(distance));
        co_await engine::NextFrame{};
    }
    // Reached when either heart has gone; the entry must leave the list here too.
    FinishMove(token);
}

// Lowering the flag lets the heart behind settle in turn. Setting the percent closes the last gap,
// at most 0.005 of the road.
void DriverManager::MovingDone(Driver& driver, double place) {
    driver.SetIsMoving(false);
    driver.SetPercent(place);
    driver.ClearSpeed();
}

void DriverManager::FinishMove(uint64_t token) {
    // Found by token, not index, as entries shift whenever another routine finishes.
    std::erase_if(_moveRoutines, [token](const MoveRoutine& routine) { return routine.token == token; });
}

// Clamps what the store holds to a usable level, 40 to 34 and -2 to 0, and leaves the stored
// number untouched.
int32_t DriverManager::BoughtLevel() const {
    const int32_t stored = dataManager()->GetInt(keys::DRIVER_LEVEL, 0);
    if (!IsHeartLevel(stored)) {
        engine::Log::Warning("DriverManager: \"DRIVER_LEVEL\" holds {}, buying hearts of level {}", stored,
                             std::clamp(stored, 0, MAX_LEVEL - 1));
        return std::clamp(stored, 0, MAX_LEVEL - 1);
    }
    return stored;
}
