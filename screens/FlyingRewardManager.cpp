/*
 * Sends a random gift icon across the screen once the cooldown has run out and the flirt book is
 * closed. Init starts the clock, Update starts WaitForMenuClose when the time comes, and that
 * routine spawns the icon and sets the next time. _waiting keeps Update from starting a second
 * routine while one still waits. A tap ends the flight and opens the popup with the icon's index;
 * an untouched icon hides itself at the far side.
 */
#include "screens/FlyingRewardManager.hpp"

#include <cmath>
#include <string>

#include "dating/FlirtBook.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "framework/AssetsManager.hpp"
#include "screens/FlyingPopup.hpp"
#include "screens/MenuGame.hpp"

void FlyingRewardManager::Init() {
    // MenuGame calls this again on a map change; without the guard that would push the next gift
    // back by a whole cooldown.
    if (_isInit) {
        return;
    }
    _isInit = true;
    _timer = engine::Time::time() + COOLDOWN;
    GetGameObject().SetActive(true);
    if (flyingPopup) {
        flyingPopup->Init();
    }
}

void FlyingRewardManager::Update() {
    if (_timer <= engine::Time::time() && !_waiting) {
        _waiting = true;
        StartRoutine(WaitForMenuClose());
        _timer = engine::Time::time() + COOLDOWN;
    }
}

engine::Routine FlyingRewardManager::WaitForMenuClose() {
    const engine::Ref<FlirtBook> book = menuGame ? menuGame->flirtBook : engine::Ref<FlirtBook>();
    co_await engine::WaitUntil([book] { return !book || !book->GetGameObject().IsActiveSelf(); });
    SpawnFlyingReward();
    // Update set _timer one cooldown past the due time. Due at 100, it holds 130: a book closed at
    // 110 gives 140, one closed at 135 gives 150 instead of 165.
    const double now = engine::Time::time();
    // a wait of a whole cooldown or more brings the next gift sooner
    _timer = _timer <= now ? now + COOLDOWN / 2.0 : now + COOLDOWN;
    _waiting = false;
}

engine::RectTransform* FlyingRewardManager::GetRect() {
    if (!__rect) {
        __rect = GetGameObject().GetRectTransform();
    }
    return __rect.Get();
}

void FlyingRewardManager::SpawnFlyingReward() {
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(ICONS.size()));
    const float y0 = engine::Random::Range(FLYING_REWARD_Y_MIN, FLYING_REWARD_Y_MAX);
    AssetsManager* assets = assetsManager();
    engine::RectTransform* area = GetRect();
    if (assets == nullptr || area == nullptr || !menuGame || !menuGame->iconParent) {
        return;
    }
    engine::GameObject* icon =
        assets->GetPoolElement("UI", std::string(ICONS[static_cast<size_t>(index)]), menuGame->iconParent.Get(), false);
    engine::RectTransform* iconRect = icon != nullptr ? icon->GetRectTransform() : nullptr;
    if (iconRect == nullptr) {
        return;
    }
    const float W = area->GetLocalRect().width;
    const float w = iconRect->GetLocalRect().width;
    // With W = 1000 and w = 100 the icon starts at -700 and ends at 700. It is placed before
    // SetActive so that it does not show at an old position.
    iconRect->anchoredPosition = {-W / 2.0f - 2.0f * w, y0};
    icon->SetActive(true);
    const engine::Ref<engine::RectTransform> flying(iconRect);
    if (engine::Button* button = icon->GetComponent<engine::Button>()) {
        // A pooled icon may still carry the listener of an earlier flight, with another index.
        button->onClick.Clear();
        button->onClick.Add(engine::MakeHandler<>([flying, popup = flyingPopup, index] {
            if (!flying) {
                return;
            }
            engine::tween::KillByTarget(flying, false);
            if (popup) {
                popup->Launch(index);
            }
            flying->GetGameObject().SetActive(false);
        }));
    }
    const float x0 = iconRect->anchoredPosition.x;
    const float end = W / 2.0f + 2.0f * w;
    engine::tween::FloatFromTo(0.0f, 1.0f, FLYING_REWARD_SPEED,
                               [flying, x0, end, y0](float e) {
                                   // At e = 1/6 the icon is 120 above y0, at 1/2 it is 120 below,
                                   // and at 1 it is back at y0.
                                   if (flying) {
                                       flying->anchoredPosition = {
                                           x0 + (end - x0) * engine::Clamp01(e),
                                           y0 + std::sin(e * engine::PI * FLYING_REWARD_SIN_FREQUENCY) *
                                                    FLYING_REWARD_SIN_AMPLITUDE};
                                   }
                               })
        .SetEase(engine::tween::Ease::Linear)
        .SetTarget(flying)
        .OnComplete([flying] {
            if (flying) {
                flying->GetGameObject().SetActive(false);
            }
        });
}

void FlyingRewardManager::OnFlyingRewardClicked(int32_t rewardIndex) {
    if (flyingPopup) {
        flyingPopup->Launch(rewardIndex);
    }
}
