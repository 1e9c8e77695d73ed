#pragma once

#include <vector>

#include "engine/Ref.hpp"
#include "framework/AMenu.hpp"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class ThanksPopup;

// The in-game "RATE US" panel: a row of stars; only the top star starts the store's review flow, and every
// way out thanks the player and stores "REVIEW_DONE" so that the panel is not offered again.
class MenuReview : public AMenu {
public:
    static constexpr int MINIMUM_STARS_COUNT_FOR_POPUP = 3;  // compared with the tapped star's 0-based index
    static constexpr float REVIEW_DELAY_SECONDS = 0.5f;      // game time between the tap and the flow

    void Display() override;
    void Hide() override;
    void FillOthers(int index);  // lights stars 0 to index
    void LockButtons();

    std::vector<engine::Ref<engine::Button>> buttons;  // left to right
    std::vector<engine::Ref<engine::GameObject>> stars;  // the lit star images, same order
    engine::Ref<ThanksPopup> thanksPopup;
    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tClose;

protected:
    void Start() override;

private:
    void TapStar(int index);
};
