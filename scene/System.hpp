#pragma once

#include <array>

#include "engine/Action.hpp"
#include "engine/Ref.hpp"
#include "framework/ASystem.hpp"
#include "framework/Fwd.hpp"

// The game's state machine and scene controller: start-up order, the map rebuild and game-wide checks. It
// wires maps, menus and the kit, so it sits above every folder it wires.
class System : public ASystem {
public:
    enum class Menus { Home = 0, Game = 1, Win = 2, Lose = 3 };

    int GetExecutionOrder() const override { return -10; }

    using ASystem::state;
    void state(States value) override;

    void Reset() override;
    void HideAllMenus();
    void Win();
    void Lose();

    bool ABChat() const override;
    bool ABCameraPan() const override;
    bool ABUIAnimations() const { return true; }
    bool ABBalancedPrices() const { return false; }
    bool ABFlyingRewards() const override { return false; }

    // Hands the map's managers what they use of the game screen: the money manager, the heart popup, the
    // buttons that run their actions and the tutorial hand.
    void ConnectMap(Map& target) const;
    void ResetTrash();
    void GenerateBookIcon();
    void OnMapClear();
    void ReviewPopup();
    void SetupCheats();
    void SetupDatingDebug();
    void MoneyCheat();
    void RosesCheat();
    void HeartsCheat();

    // Scene references, wired by the scene builder.
    std::array<engine::Ref<AMenu>, 4> menus;
    engine::Ref<MenuGame> menuGame;
    engine::Ref<MenuHome> menuHome;
    engine::Ref<MenuLanguage> menuLanguage;
    engine::Ref<AnimationSetup> animationSetup;
    engine::Ref<DeactivateLayoutAfterSetup> deactivateLayoutAfterSetup;
    engine::Action<States> onStateChanged;

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine OpenReviewOnceBookCloses();
};
