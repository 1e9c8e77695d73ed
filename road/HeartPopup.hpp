#pragma once

#include <cstdint>

#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class MoneyManager;

// The game screen's "YOU GOT A NEW HEART!" popup, shown when a merge gives the head a level no popup showed.
class HeartPopup : public BrisqBehaviour {
public:
    static constexpr float CLOSE_DELAY_SECONDS = 1.25f;  // the close button ignores taps this long after opening

    void Display(int32_t level);
    void Close();
    void LevelUpSound();

    engine::Ref<engine::Button> bClose;
    engine::Ref<engine::Image> iHeart;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tlevel;
    engine::Ref<engine::Text> tIncomeX;
    engine::Ref<engine::Text> tIncomeY;
    engine::Ref<engine::Text> tIncome;
    engine::Ref<MoneyManager> moneyManager;  // the incomes before and after the merge

protected:
    void Start() override;

private:
    engine::RoutineHandle _closeUnlock;
};
