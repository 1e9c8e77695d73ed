#pragma once

#include <cstdint>
#include <vector>

#include "engine/RectTransform.hpp"
#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

// The one tutorial hand of the game screen: whoever points it last decides where it is and whether it shows.
// It points where the other parts ask; the first-run steps come with the tutorial itself.
class Tutorial : public BrisqBehaviour {
public:
    void LaunchTutorial(int32_t destIndex);
    void StopTutorial();
    void RefreshTutorial();
    bool IsShown() const;
    int32_t GetDestination() const { return _destination; }  // where it points now; -1 before the first launch

    engine::Ref<engine::RectTransform> hand;
    std::vector<engine::Ref<engine::RectTransform>> destinations;  // by destination index

private:
    int32_t _destination = -1;
};
