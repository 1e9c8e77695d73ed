#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Animator;
}

// The one tutorial hand of the game screen. It walks a new player through three first steps (add a heart,
// place a flirt spot, hold the road), and other screens point it at their own destinations; whichever call
// runs last decides where it is and whether it shows.
class Tutorial : public BrisqBehaviour {
public:
    static constexpr const char* TUTORIAL_INDEX = "TUTORIAL_INDEX";  // 0 add, 1 flirt, 2 hold, 3 and on done
    static constexpr float FLIRT_STEP_DELAY = 1.5f;  // game seconds from the first heart to the flirt step
    static constexpr float HOLD_STEP_DELAY = 2.75f;  // game seconds from the first spot to the hold step
    static constexpr float HOLD_SECONDS = 1.0f;      // held in total, over any number of holds

    void LaunchTutorial(int32_t destIndex);
    void StopTutorial();
    void RefreshTutorial();  // starts the first-run step that is stored
    // The world point (x, y, 0), here a canvas point, in the space the hand is anchored in.
    engine::Vec2 ConvertTargetPositionForHand(engine::Vec2 targetPosition) const;
    bool IsShown() const;
    int32_t GetDestination() const { return _destination; }  // where it points now; -1 before the first launch

    engine::Ref<engine::RectTransform> hand;
    std::vector<engine::Ref<engine::RectTransform>> destinations;  // by destination index
    engine::Ref<engine::GameObject> holdT;                         // the hint shown with the hold step

protected:
    void Update() override;

private:
    void Show(int32_t destIndex, const char* gesture);
    void Hide();
    engine::Animator* HandAnimator();
    void OnFirstHeart();
    void OnFirstSpot();
    void OnHold(bool holding);
    void CompleteStep();
    void RefreshLater(float delay);

    engine::Ref<engine::Animator> _animator;
    bool _isHolding = false;
    float _holdingTimer = 0.0f;  // game seconds held during the hold step; never reset
    int32_t _destination = -1;
};
