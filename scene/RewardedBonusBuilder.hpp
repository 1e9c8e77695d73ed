#pragma once

class MenuGame;

namespace engine {
class GameObject;
}

namespace scene {

// The rewarded-bonus offer inside the game screen's bonus area: one round button per bonus, the bar that
// empties over each offer and the small icon of the next bonus. Built once the bar's buttons exist, since
// heart flights end on the add button.
void BuildRewardedBonus(engine::GameObject& area, MenuGame& menu);

}  // namespace scene
