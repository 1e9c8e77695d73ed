/*
 * Steps the boost of one map in Update: fuel drains while boosting and refills otherwise, but
 * stands still during an unlimited boost. The player's hold reaches SetRunning, and _running
 * changes in SetRunningState alone, when the DriverManager accepts the new speed. The unlimited
 * boost is kept as an end point in game time, the gold rush as a count of seconds drained in
 * either mode. SaveRemainingBoost stores what is left of both, and Start brings it back through
 * LoadBoost.
 */
#include "road/BoostManager.hpp"

#include <algorithm>

#include "engine/Action.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "road/DriverManager.hpp"
#include "road/Player.hpp"

namespace {
constexpr const char* BOOST_REMAINING = "BOOST_REMAINING";
constexpr const char* GOLDEN_REMAINING = "GOLDEN_REMAINING";

// One identity for every map's hold handler: a new map's manager takes the old one's place and leaves the
// other listeners of the hold (the tutorial's) where they are.
const engine::HandlerKey& HoldHandlerKey() {
    static const engine::HandlerKey key = engine::HandlerKey::NewToken();
    return key;
}

EventManager* Events() {
    ASystem* s = BrisqBehaviour::system();
    return s != nullptr ? s->eventManager.Get() : nullptr;
}

void Raise(const char* name) {
    if (EventManager* events = Events()) {
        events->TriggerEvent(name);
    }
}

double Now() { return engine::Time::time(); }
}  // namespace

void BoostManager::Start() {
    if (Player* p = player()) {
        p->onHoldChange.Remove(HoldHandlerKey());
        p->onHoldChange.Add({HoldHandlerKey(), [self = engine::Ref<BoostManager>(this)](bool holding) {
                                 if (self) {
                                     self->SetRunning(holding);
                                 }
                             }});
    }
    _runningFuel = MAX_FUEL;
    if (EventManager* events = Events()) {
        events->SubscribeToEvent("onMapClear", engine::Bind<&BoostManager::SaveRemainingBoost>(this));
        events->SubscribeToEvent("onUpgradeBoost", engine::Bind<&BoostManager::Refresh>(this));
        events->SubscribeToEvent("onMapChange", engine::Bind<&BoostManager::ClearSubscriptions>(this));
    }
    Refresh();
    LoadBoost();
}

void BoostManager::ClearSubscriptions() {
    if (EventManager* events = Events()) {
        events->UnsubscribeFromEvent("onMapClear", engine::Bind<&BoostManager::SaveRemainingBoost>(this));
        events->UnsubscribeFromEvent("onUpgradeBoost", engine::Bind<&BoostManager::Refresh>(this));
        events->UnsubscribeFromEvent("onMapChange", engine::Bind<&BoostManager::ClearSubscriptions>(this));
    }
}

void BoostManager::SetRunningState(bool value) {
    if (driverManager && driverManager->SetDriversSpeed(value)) {
        _running = value;
    }
}

// Letting go during an unlimited boost must not stop it, so a running timer counts as holding.
void BoostManager::SetRunning(bool holding) { SetRunningState(_infiniteTimer > Now() || holding); }

float BoostManager::GetUnlimitedRemaining() const {
    return std::max(0.0f, static_cast<float>(_infiniteTimer - Now()));
}

void BoostManager::Update() {
    const float dt = engine::Time::deltaTime();
    const double now = Now();
    // This branch returns before the fill bar is written, because the tween from
    // LaunchUnlimitedBoostEffect is driving that bar.
    if (_infiniteTimer > now) {
        DrainGoldRush(dt);
        return;
    }
    if (_isInfinite) {
        // the unlimited boost just ended: a player still holding goes on boosting on fuel
        const Player* p = player();
        SetRunningState(_infiniteTimer > now || (p != nullptr && p->isHolding));
        _isInfinite = false;
    }
    // At level 0 a full gauge of 9 lasts 1.8 s at 5 per second and refills in about 4.9 s at 1.85;
    // at level 10 it lasts 4 s and refills in 2.25 s.
    if (_running) {
        _runningFuel -= dt * _consumeSpeed;
        _delayForHidding = 0.0f;
        SetGaugeAlpha(1.0f);
    } else if (_delayForCharge <= now && _runningFuel < MAX_FUEL) {
        _delayForHidding = 0.0f;
        _runningFuel += dt * _rechargeSpeed;
    }
    // Running dry stops the boost and holds the refill back for 0.45 s; a release with fuel left
    // sets no such delay.
    if (_runningFuel < 0.0f) {
        _runningFuel = 0.0f;
        SetRunningState(false);
        _delayForCharge = now + static_cast<double>(DELAY_BEFORE_RECHARGE);
    }
    DrainGoldRush(dt);
    // HideWhenFull tests for exactly MAX_FUEL, and this clamp makes a refill that overshoots land
    // on that value.
    _runningFuel = std::clamp(_runningFuel, 0.0f, MAX_FUEL);
    if (boostFillBar) {
        boostFillBar->fillAmount = _runningFuel / MAX_FUEL;
    }
    ShowGoldBar();
    HideWhenFull(dt);
}

void BoostManager::DrainGoldRush(float deltaTime) {
    if (_goldRushFuel > 0.0f && _isInGoldRush) {
        _goldRushFuel -= deltaTime;
        if (goldRushFillBar && _maxGolden > 0.0f) {
            goldRushFillBar->fillAmount = _goldRushFuel / _maxGolden;
        }
    }
    // The flag is cleared before the event, so a listener that asks IsInGoldRush gets false and
    // the stop is raised once per rush.
    if (_goldRushFuel <= 0.0f && _isInGoldRush) {
        _goldRushFuel = 0.0f;
        _isInGoldRush = false;
        Raise("onGoldRushStop");
    }
}

void BoostManager::ShowGoldBar() {
    _goldRushFuel = std::clamp(_goldRushFuel, 0.0f, std::max(_maxGolden, 0.0f));
    if (goldRushFillBar) {
        goldRushFillBar->fillAmount = _maxGolden > 0.0f ? _goldRushFuel / _maxGolden : 0.0f;
    }
}

void BoostManager::HideWhenFull(float deltaTime) {
    if (!boostImage || boostImage->alpha <= 0.0f || _isInGoldRush) {
        return;
    }
    if (_runningFuel == MAX_FUEL) {
        _delayForHidding += deltaTime;
    }
    // The count stays above 2 s once it gets there, so each further frame takes 0.01 off: about
    // 100 frames from opaque to hidden, whatever the frame rate. Boosting or refilling sets the
    // count back to 0.
    if (_delayForHidding > DELAY_BEFORE_HIDDING) {
        SetGaugeAlpha(boostImage->alpha - ALPHA_STEP);
    }
}

void BoostManager::SetGaugeAlpha(float alpha) {
    if (boostImage) {
        boostImage->alpha = std::clamp(alpha, 0.0f, 1.0f);
    }
}

void BoostManager::EnableUnlimitedBoostFor(float seconds) {
    // Adds to what is left: at time 100 with the end at 130, 20 s more move the end to 150; with
    // an end already past it becomes 120.
    _infiniteTimer = std::max(_infiniteTimer, Now()) + static_cast<double>(std::max(seconds, 0.0f));
    LaunchUnlimitedBoostEffect();
}

void BoostManager::LaunchUnlimitedBoostEffect() {
    // _infiniteTimer must be set before this runs, since the tween lasts for the time left.
    // _isInfinite lets Update notice the end and settle whether the boost goes on.
    _isInfinite = true;
    SetRunningState(true);
    if (boostFillBar) {
        // An earlier run-down still going would write the same fillAmount against the new one.
        engine::tween::KillByTarget(boostFillBar);
        boostFillBar->fillAmount = 1.0f;
        engine::tween::FillAmountTo(boostFillBar, 0.0f, GetUnlimitedRemaining()).SetEase(engine::tween::Ease::Linear);
    }
    SetGaugeAlpha(1.0f);
}

void BoostManager::SetGoldRush(float seconds) {
    // A new rush replaces the old count, while its seconds are added to the unlimited boost: 20 s
    // given with 10 s left of both make 20 s of rush and 30 s of boost.
    _maxGolden = std::max(seconds, 0.0f);
    _goldRushFuel = _maxGolden;
    _isInGoldRush = true;
    EnableUnlimitedBoostFor(seconds);
    ShowGoldBar();
    Raise("onGoldRushStart");
}

void BoostManager::Refresh() {
    const int32_t stored = dataManager()->GetInt(keys::BOOST_LEVEL, 0);
    // A stored level outside 0..10 is brought into range before it indexes the tables. Level 3
    // makes the bars 171 wide.
    const auto level = static_cast<size_t>(std::clamp(stored, 0, static_cast<int32_t>(CONSUME_SPEED.size()) - 1));
    _consumeSpeed = CONSUME_SPEED[level];
    _rechargeSpeed = RECHARGE_SPEED[level];
    const float width = static_cast<float>(level) * BOOST_BAR_GROWTH_SIZE_STEP + BOOST_BAR_BASE_WIDTH;
    for (engine::Image* bar : {boostFillBar.Get(), goldRushFillBar.Get()}) {
        if (bar != nullptr) {
            if (engine::RectTransform* rect = bar->GetRectTransform()) {
                rect->sizeDelta.x = width;
            }
        }
    }
}

void BoostManager::SaveRemainingBoost() {
    // The seconds left are stored, not the end point, because LoadBoost counts them from its own
    // Now().
    dataManager()->SetFloat(BOOST_REMAINING, GetUnlimitedRemaining());
    dataManager()->SetFloat(GOLDEN_REMAINING, std::max(0.0f, _goldRushFuel));
}

void BoostManager::LoadBoost() {
    const float remaining = dataManager()->GetFloat(BOOST_REMAINING, 0.0f);
    const float golden = dataManager()->GetFloat(GOLDEN_REMAINING, 0.0f);
    if (remaining > 0.0f) {
        _infiniteTimer = Now() + static_cast<double>(remaining);
        LaunchUnlimitedBoostEffect();
    }
    if (golden > 0.0f) {
        _goldRushFuel = golden;
        // The bar starts full again: a 30 s rush saved with 12 s to go resumes as a full bar
        // lasting 12 s.
        _maxGolden = golden;
        _isInGoldRush = true;
        ShowGoldBar();
        Raise("onGoldRushStart");
    }
}

void BoostManager::OnQuit() {
    BrisqBehaviour::OnQuit();
    SaveRemainingBoost();
}

void BoostManager::OnApplicationPause(bool paused) {
    if (paused) {
        SaveRemainingBoost();
    }
}
