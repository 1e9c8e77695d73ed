#pragma once

#include <cstdint>
#include <deque>
#include <utility>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"
#include "road/Fwd.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The popup over the flirt book that celebrates a girl's level-up: it opens on her old level, reveals the new
// one (and the new-selfie badge when a selfie was just unlocked), and only then lets the player close it.
// Requests that come while it is open wait their turn.
class LevelUpPopup : public BrisqBehaviour {
public:
    static constexpr int32_t GALERY_BUTTON_DESTINATION_INDEX = 7;
    static constexpr float REVEAL_DELAY_SECONDS = 1.0f;  // real time: the reveal must come even at time scale 0

    void Init();
    void Open(int32_t girlIndex, int32_t level);  // `level`: her stored level before the level-up
    void LevelUp();                                // the reveal
    bool IsOpen() const { return _isOpen; }
    // The level-up from `oldLevel` to `newLevel` unlocked a selfie.
    static bool UnlocksSelfie(int32_t oldLevel, int32_t newLevel);

    engine::Ref<engine::Image> iGirl;
    engine::Ref<engine::Image> iEmote;
    engine::Ref<engine::Text> tLevel;
    engine::Ref<engine::Text> tRevenues;
    engine::Ref<engine::Text> tName;
    engine::Ref<engine::Text> tNew;
    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Text> tClose;  // the close button's caption
    engine::Ref<engine::GameObject> newSelfie;
    engine::Ref<engine::RectTransform> box;  // the panel that grows in as it opens
    engine::Ref<engine::Button> bookClose;   // the flirt book's close button, locked for the gallery tutorial
    engine::Ref<engine::Button> galleryButton;  // the book's gallery button: the tutorial sends the player there
    engine::Ref<Tutorial> tutorial;

private:
    void Close();
    void ShowLevel(int32_t level);

    int32_t _girlIndex = 0;
    int32_t _oldLevel = 0;
    bool _isOpen = false;
    std::deque<std::pair<int32_t, int32_t>> _waiting;  // girl and old level of the requests made while open
};
