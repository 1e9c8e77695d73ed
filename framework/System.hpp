/*
 * Declares the controller that holds the game's current state, the four menus and the scene
 * references other classes reach through it. State changes go through the state setter, and
 * onStateChanged carries a States value to its handlers.
 */
#pragma once

#include <array>

#include "engine/Action.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "framework/BrisqBehaviour.hpp"

// The game's state machine and scene controller: start-up order, the map rebuild and game-wide checks.
class System : public BrisqBehaviour {
public:
    // Home, Win and Lose have the same numbers in both enums, and Playing matches the Game menu.
    // None, at 4, has no menu and would index past the end of the four-entry menus array.
    enum class States { Home = 0, Playing = 1, Win = 2, Lose = 3, None = 4 };
    enum class Menus { Home = 0, Game = 1, Win = 2, Lose = 3 };

    // Equal to the order of ResourcesManager, so this number alone does not decide which of the
    // two goes first.
    int GetExecutionOrder() const override { return -10; }

    States state() const { return _state; }
    void state(States value);

    void Reset();
    void HideAllMenus();
    void Win();
    void Lose();

    bool ABChat() const;
    bool ABCameraPan() const;
    // This switch and the two below are fixed in code, so changing one means rebuilding every file
    // that includes this header.
    bool ABUIAnimations() const { return true; }
    bool ABBalancedPrices() const { return false; }
    bool ABFlyingRewards() const { return false; }

    void ResetTrash();
    void GenerateBookIcon();
    void OnMapClear();
    void ReviewPopup();
    void SetupCheats();
    void MoneyCheat();
    void RosesCheat();
    void HeartsCheat();

    // Scene references, wired by the scene builder.
    std::array<engine::Ref<AMenu>, 4> menus;
    // These classes are only forward-declared here; a file that uses their members must include
    // their own headers.
    engine::Ref<MenuGame> menuGame;
    engine::Ref<MenuHome> menuHome;
    engine::Ref<MenuLanguage> menuLanguage;
    engine::Ref<EventManager> eventManager;
    engine::Ref<AnimationSetup> animationSetup;
    engine::Ref<DeactivateLayoutAfterSetup> deactivateLayoutAfterSetup;
    engine::Ref<Map> map;
    engine::Ref<engine::Transform> trash;
    engine::Action<States> onStateChanged;

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine OpenReviewOnceBookCloses();

    States _state = States::None;
};
