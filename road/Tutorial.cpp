/*
 * Moves one hand between screen targets and drives it through the first-run steps with a step
 * number kept in the data manager. RefreshTutorial reads that number, attaches the handler for the
 * step and shows the hand. The handler detaches itself, raises the number, hides the hand and
 * leads back to RefreshTutorial, at once or after a delay. A stored number past the hold step only
 * hides the hand.
 */
#include "road/Tutorial.hpp"

#include "engine/Log.hpp"
#include "engine/Time.hpp"
#include "engine/fx/Animator.hpp"
#include "framework/ASystem.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "framework/StoreKeys.hpp"
#include "road/Player.hpp"

namespace {
constexpr int32_t ADD_STEP = 0;
constexpr int32_t FLIRT_STEP = 1;
constexpr int32_t HOLD_STEP = 2;
constexpr const char* HAND_TAP = "HandTap";
constexpr const char* HAND_HOLD = "HandHold";

EventManager* Events() {
    ASystem* s = BrisqBehaviour::system();
    return s != nullptr ? s->eventManager.Get() : nullptr;
}

// A missing data manager counts as step 0, the same as a new player.
int32_t StoredStep() {
    DataManager* data = BrisqBehaviour::dataManager();
    return data != nullptr ? data->GetInt(Tutorial::TUTORIAL_INDEX, 0) : 0;
}
}  // namespace

void Tutorial::LaunchTutorial(int32_t destIndex) {
    Show(destIndex, HAND_TAP);
}

void Tutorial::StopTutorial() {
    Hide();
}

void Tutorial::RefreshTutorial() {
    const int32_t step = StoredStep();
    if (holdT) {
        holdT->SetActive(false);
    }
    EventManager* events = Events();
    switch (step) {
    case ADD_STEP:
        if (events != nullptr) {
            // Removed before it is added, so refreshing the same step again does not leave the
            // handler subscribed twice.
            events->UnsubscribeFromEvent("onDriverChange", engine::Bind<&Tutorial::OnFirstHeart>(this));
            events->SubscribeToEvent("onDriverChange", engine::Bind<&Tutorial::OnFirstHeart>(this));
        }
        Show(ADD_STEP, HAND_TAP);
        break;
    case FLIRT_STEP:
        if (events != nullptr) {
            events->UnsubscribeFromEvent("onCheckpointChange", engine::Bind<&Tutorial::OnFirstSpot>(this));
            events->SubscribeToEvent("onCheckpointChange", engine::Bind<&Tutorial::OnFirstSpot>(this));
        }
        Show(FLIRT_STEP, HAND_TAP);
        // A player who already owns a spot may never raise the event for a first one, so the step
        // is completed here. The hand just shown is hidden again and the hold step follows 2.75
        // seconds later.
        if (dataManager() != nullptr && dataManager()->GetInt(keys::CHECKPOINT_COUNT, 0) >= 1) {
            OnFirstSpot();
        }
        break;
    case HOLD_STEP:
        // added beside the handlers already there: the boost keeps listening too
        if (Player* p = player()) {
            p->onHoldChange.Remove(engine::Bind<&Tutorial::OnHold>(this).key);
            p->onHoldChange.Add(engine::Bind<&Tutorial::OnHold>(this));
        }
        Show(HOLD_STEP, HAND_HOLD);
        if (holdT) {
            holdT->SetActive(true);
        }
        break;
    default:
        Hide();
        break;
    }
}

// Subtracts the corner of the parent's canvas rect: a target at (600, 300) in a parent whose rect
// starts at (0, 100) gives (600, 200).
engine::Vec2 Tutorial::ConvertTargetPositionForHand(engine::Vec2 targetPosition) const {
    const engine::RectTransform* parent = hand ? hand->GetParentRect() : nullptr;
    const engine::Rect area = parent != nullptr ? parent->GetCanvasRect() : engine::Rect{};
    return {targetPosition.x - area.x, targetPosition.y - area.y};
}

bool Tutorial::IsShown() const { return hand && hand->GetGameObject().IsActiveSelf(); }

void Tutorial::Update() {
    if (!_isHolding) {
        return;
    }
    // a map build drops a hold without telling anyone: stop counting with it
    const Player* p = player();
    if (p == nullptr || !p->isHolding) {
        _isHolding = false;
        return;
    }
    _holdingTimer += engine::Time::deltaTime();
}

void Tutorial::Show(int32_t destIndex, const char* gesture) {
    // A bad index or an empty slot leaves the hand's place, visibility and stored destination as
    // they were.
    if (!hand || destIndex < 0 || static_cast<size_t>(destIndex) >= destinations.size() ||
        !destinations[static_cast<size_t>(destIndex)]) {
        engine::Log::Warning("Tutorial: no destination {} for the hand; it stays as it is", destIndex);
        return;
    }
    // the point is taken once: the hand does not follow a target that moves later
    const engine::Rect target = destinations[static_cast<size_t>(destIndex)]->GetCanvasRect();
    // Both anchors sit at the parent's origin, because the converted point is an offset from
    // there.
    hand->anchorMin = {0.0f, 0.0f};
    hand->anchorMax = {0.0f, 0.0f};
    hand->anchoredPosition = ConvertTargetPositionForHand(target.Center());
    hand->GetGameObject().SetActive(true);
    // Hide does not clear this, so it keeps naming the last target while the hand is hidden.
    _destination = destIndex;
    if (engine::Animator* animator = HandAnimator()) {
        animator->Play(gesture);
    }
}

void Tutorial::Hide() {
    if (hand) {
        hand->GetGameObject().SetActive(false);
    }
}

engine::Animator* Tutorial::HandAnimator() {
    if (!_animator && hand) {
        _animator = hand->GetGameObject().GetComponentInChildren<engine::Animator>(true);
    }
    return _animator.Get();
}

void Tutorial::OnFirstHeart() {
    if (EventManager* events = Events()) {
        events->UnsubscribeFromEvent("onDriverChange", engine::Bind<&Tutorial::OnFirstHeart>(this));
    }
    CompleteStep();
    RefreshLater(FLIRT_STEP_DELAY);
}

void Tutorial::OnFirstSpot() {
    if (EventManager* events = Events()) {
        events->UnsubscribeFromEvent("onCheckpointChange", engine::Bind<&Tutorial::OnFirstSpot>(this));
    }
    CompleteStep();
    RefreshLater(HOLD_STEP_DELAY);
}

void Tutorial::OnHold(bool holding) {
    const float held = _holdingTimer;
    _isHolding = holding;
    if (held <= HOLD_SECONDS) {
        return;
    }
    _isHolding = false;
    if (Player* p = player()) {
        p->onHoldChange.Remove(engine::Bind<&Tutorial::OnHold>(this).key);
    }
    CompleteStep();
    RefreshTutorial();
}

// Adds one to whatever is stored, without checking which step it was, so a handler has to detach
// itself before calling this or a second call would skip a step.
void Tutorial::CompleteStep() {
    if (DataManager* data = dataManager()) {
        data->SetInt(TUTORIAL_INDEX, data->GetInt(TUTORIAL_INDEX, 0) + 1);
    }
    Hide();
}

void Tutorial::RefreshLater(float delay) {
    InvokeCallback(delay, [self = engine::Ref<Tutorial>(this)] {
        if (self) {
            self->RefreshTutorial();
        }
    });
}
