#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/Ref.hpp"
#include "framework/BrisqBehaviour.hpp"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class AMenu;
class DeactivateLayoutAfterSetup;
class RosesManager;
class Tutorial;

// The expand button: once the map's spots stand, spends the map's roses to open the next map, or on the last
// map opens the rebirth menu.
class ExpandButton : public BrisqBehaviour {
public:
    static constexpr int32_t EXPAND_BUTTON_DESTINATION_INDEX = 5;  // the tutorial hand's destination
    // roses needed to leave a map, by map index
    static constexpr std::array<int32_t, 10> ROSES_COUNT_STEPS = {3, 25, 65, 100, 150, 200, 250, 200, 200, 200};
    static constexpr float SPOT_REFRESH_DELAY_SECONDS = 0.5f;

    void ExpandClickEvent(std::function<void()> action);
    bool EnoughRoses() const;
    void SetValues();        // "onMapChange"
    void RefreshText();
    void RefreshEmotes();    // "onLevelUpGirl"
    void RefreshRoses();     // "onEarnRose"
    void FullRefresh();      // "onRebirth"
    void SetTranslations();  // "onLanguageChange"
    int32_t GetRosesStep() const { return _rosesStep; }

    // Scene references, set by the scene builder.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> LockButton;  // the lock button's object, in the same place
    engine::Ref<engine::Text> tCount;
    engine::Ref<engine::Text> tText;
    engine::Ref<engine::GameObject> shadowLock;
    engine::Ref<engine::GameObject> gEmotes;
    engine::Ref<engine::Image> emoteX;
    engine::Ref<engine::Image> emoteY;
    engine::Ref<RosesManager> rosesManager;
    engine::Ref<AMenu> menuRebirth;
    engine::Ref<Tutorial> tutorial;
    engine::Ref<DeactivateLayoutAfterSetup> deactivateLayoutAfterSetup;  // the screen's layout pass

protected:
    void Start() override;

private:
    void CheckExpand(const std::function<void()>& action);
    void CheckTuto();
    void RefreshRosesLater();  // "onCheckpointChange"
    void Click();

    int32_t _rosesStep = 0;  // price of the current map
    bool _isLastMap = false;
    int32_t _rebirthLevel = 0;  // the stored "REBIRTH"
    std::function<void()> _actionOnClick;
};
