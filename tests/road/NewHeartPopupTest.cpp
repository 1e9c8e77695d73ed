/*
 * Starts a full game with a seeded train and merges twice, to check that only a merge reaching a
 * level above the stored MAX_MERGE opens the animated heart popup.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.hpp"
#include "scene/System.hpp"
#include "road/DriverManager.hpp"
#include "road/HeartPopup.hpp"
#include "road/Map.hpp"
#include "screens/MenuGame.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

TEST(NewHeartPopup, AMergeToANewLevelShowsTheAnimatedPopupOnce) {
    GameHarness::Options options;
    // Six level 0 hearts allow exactly two merges of three. The first gives level 1 and the second
    // gives another level 1, so MAX_MERGE stays at 1.
    options.seedStore = [](engine::PreferenceStore& store) { store.SetString("SAVED_DRIVERS", "0,0,0,0,0,0"); };
    GameHarness game(options);
    game.StepFrames(2);
    System& system = game.GetSystem();
    HeartPopup& popup = *system.menuGame->heartPopup;
    EXPECT_FALSE(popup.GetGameObject().IsActiveSelf());

    system.map->driverManager->MergeAction();
    game.StepFrames(1);
    EXPECT_TRUE(popup.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(system.menuGame->heartPopupStatic->GetGameObject().IsActiveSelf());
    EXPECT_EQ(game.StoredInt("MAX_MERGE"), 1);

    game.StepSeconds(3.0);
    // Hidden by hand once its animation has had time to end; if it stayed active, the last check
    // could not tell a second showing from the first.
    popup.GetGameObject().SetActive(false);
    system.map->driverManager->MergeAction();  // a second level 1: nothing new to show
    game.StepFrames(1);
    EXPECT_FALSE(popup.GetGameObject().IsActiveSelf());
    EXPECT_EQ(game.StoredInt("MAX_MERGE"), 1);
}

}  // namespace
