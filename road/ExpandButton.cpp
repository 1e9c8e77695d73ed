/*
 * Sells the step to the next map for roses. A click runs the stored action, which ExpandClickEvent
 * has wrapped in CheckExpand: too few roses end it there, the last map opens the rebirth menu, and
 * otherwise the roses are spent and the map's own action runs. SetValues copies the price, the
 * last-map flag and the rebirth level out of the stored data, and the refresh methods draw from
 * those copies when events arrive.
 */
#include "road/ExpandButton.hpp"

#include <string>
#include <utility>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AMenu.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/ASystem.hpp"
#include "framework/StoreKeys.hpp"
#include "road/ButtonUi.hpp"
#include "road/RosesManager.hpp"
#include "road/Tutorial.hpp"
#include "sdk/VXManager.hpp"

namespace {
constexpr const char* FIRST_EXPAND = "FIRST_EXPAND";
// Its address counts, not its value: paired with the button's this pointer it makes the key by
// which Contains and Remove find the listener.
constexpr char FIRST_EXPAND_LISTENER = 0;  // identity of the expand tutorial's one pending listener
}  // namespace

void ExpandButton::Start() {
    if (ASystem* s = system(); s != nullptr && s->eventManager) {
        EventManager& events = *s->eventManager;
        events.SubscribeToEvent("onCheckpointChange", engine::Bind<&ExpandButton::RefreshRosesLater>(this));
        events.SubscribeToEvent("onLanguageChange", engine::Bind<&ExpandButton::SetTranslations>(this));
        events.SubscribeToEvent("onMapChange", engine::Bind<&ExpandButton::SetValues>(this));
        events.SubscribeToEvent("onLevelUpGirl", engine::Bind<&ExpandButton::RefreshEmotes>(this));
        events.SubscribeToEvent("onEarnRose", engine::Bind<&ExpandButton::RefreshRoses>(this));
        events.SubscribeToEvent("onRebirth", engine::Bind<&ExpandButton::FullRefresh>(this));
    }
    if (button) {
        button->onClick.Add(engine::Bind<&ExpandButton::Click>(this));
    }
    RefreshText();
    SetValues();
    FullRefresh();
}

void ExpandButton::ExpandClickEvent(std::function<void()> action) {
    // Wrapped rather than stored bare, so that a click passes the price and last-map checks first.
    // A later call replaces the earlier action.
    _actionOnClick = [self = engine::Ref<ExpandButton>(this), action = std::move(action)] {
        if (self) {
            self->CheckExpand(action);
        }
    };
}

void ExpandButton::Click() {
    // a copy: the action may rebuild the map, whose build injects the next one in its place
    const std::function<void()> action = _actionOnClick;
    if (action) {
        action();
    }
}

// The exact price is enough: with a step of 25, 25 roses pass and 24 do not. Without a roses
// manager the answer is false, which lets CheckExpand use rosesManager unchecked after this test.
bool ExpandButton::EnoughRoses() const { return rosesManager && rosesManager->roses() >= _rosesStep; }

void ExpandButton::SetValues() {
    const DataManager& data = *dataManager();
    _rosesStep = ROSES_COUNT_STEPS[buttons::MapSlot(data.GetMapIndex(), ROSES_COUNT_STEPS.size())];
    _isLastMap = data.IsLastMap();
    _rebirthLevel = data.GetInt(keys::REBIRTH, 0);
}

void ExpandButton::RefreshText() { buttons::SetTranslated(tText.Get(), _isLastMap ? "REBIRTH" : "LEVEL UP"); }

void ExpandButton::RefreshEmotes() {
    buttons::RefreshEmotes(gEmotes.Get(), emoteX.Get(), emoteY.Get(), _isLastMap, _rebirthLevel);
}

void ExpandButton::RefreshRoses() {
    const bool enough = EnoughRoses();
    buttons::SetActive(shadowLock.Get(), !enough);
    if (enough) {
        CheckTuto();
    }
}

void ExpandButton::RefreshRosesLater() {
    // the button may be hidden behind the lock button: the wait must not belong to its object
    engine::Engine::Current().CallLater(SPOT_REFRESH_DELAY_SECONDS, [self = engine::Ref<ExpandButton>(this)] {
        if (self) {
            self->RefreshRoses();
        }
    });
}

void ExpandButton::CheckTuto() {
    // Once the click below has stored the flag, later refreshes leave here and the tutorial is not
    // launched again.
    if (dataManager()->GetBool(FIRST_EXPAND, false) || !button) {
        return;
    }
    // one pending listener does what one per refresh did: all of them ran at the same click
    const engine::HandlerKey key{this, &FIRST_EXPAND_LISTENER};
    if (!button->onClick.Contains(key)) {
        button->onClick.Add(engine::MakeHandler<>(this, &FIRST_EXPAND_LISTENER, [self = engine::Ref<ExpandButton>(this)] {
            if (!self) {
                return;
            }
            self->dataManager()->SetBool(FIRST_EXPAND, true);
            if (self->button) {
                self->button->onClick.Remove(engine::HandlerKey{self.Get(), &FIRST_EXPAND_LISTENER});
            }
            if (self->tutorial) {
                self->tutorial->StopTutorial();
            }
        }));
    }
    // Runs on each refresh with enough roses until the flag is stored, even when the listener is
    // already waiting.
    if (tutorial) {
        tutorial->LaunchTutorial(EXPAND_BUTTON_DESTINATION_INDEX);
    }
}

void ExpandButton::FullRefresh() {
    buttons::SetText(tCount.Get(), std::to_string(_rosesStep));
    RefreshRoses();
    RefreshText();
    RefreshEmotes();
    SetValues();
    buttons::RunLayoutPass(deactivateLayoutAfterSetup.Get(), false);
}

void ExpandButton::SetTranslations() { RefreshText(); }

void ExpandButton::CheckExpand(const std::function<void()>& action) {
    if (!EnoughRoses()) {
        return;
    }
    // Having the roses is required here too, but they are not spent and the injected action does
    // not run.
    if (_isLastMap) {
        if (menuRebirth) {
            menuRebirth->Display();
        }
        return;
    }
    // Paid before the action runs: the action moves to the next map, and SetValues then overwrites
    // _rosesStep with that map's price.
    rosesManager->SpendRoses(_rosesStep);
    if (action) {
        action();
    }
    FullRefresh();
    buttons::SetActive(LockButton.Get(), true);
    if (button) {
        buttons::SetActive(&button->GetGameObject(), false);
    }
    // Read after the action, so the game reported as started is the map just opened, while the
    // finish reported before it belongs to the one left behind.
    const int32_t mapIndex = dataManager()->GetMapIndex();
    if (VXManager* kit = vXManager()) {
        kit->OnGameFinished(true);
        kit->OnGameStarted(mapIndex);
    }
    buttons::SendEvent("EXPAND", {});
}
