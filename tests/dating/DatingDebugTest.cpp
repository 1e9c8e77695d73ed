/*
 * Walks a table of debug-window titles and checks that pressing each one activates the matching
 * screen. Each row pairs the title given to SettingsDebugWindow::Press with a lookup that finds
 * the screen's object from the running MenuGame. A row gets its own harness, so a screen opened by
 * one press cannot make a later row pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dating/CardMenu.hpp"
#include "dating/CardPopup.hpp"
#include "dating/CardSelection.hpp"
#include "dating/CommentsSection.hpp"
#include "dating/Galery.hpp"
#include "dating/MenuProfil.hpp"
#include "dating/MenuShop.hpp"
#include "engine/GameObject.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "sdk/Settings/SettingsDebugWindow.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// The screens that nothing in the game opens are one press away in the kit's debug window.
TEST(DatingDebug, EachScreenWithoutAnOpenerOpensFromTheDebugWindow) {
    // The screen is a function, not a reference, because the table is built before any game
    // exists; it is resolved against the current row's menu.
    struct Case { const char* title; std::function<engine::GameObject&(MenuGame&)> screen; };
    const Case cases[] = {
        {"Card shop", [](MenuGame& m) -> engine::GameObject& { return m.shop->GetGameObject(); }},
        {"Date screen", [](MenuGame& m) -> engine::GameObject& { return m.cardSelection->GetGameObject(); }},
        {"GOLD package", [](MenuGame& m) -> engine::GameObject& { return m.cardPopup->GetGameObject(); }},
        {"Selfie gallery", [](MenuGame& m) -> engine::GameObject& { return m.galery->GetGameObject(); }},
        {"Selfie comments",
         [](MenuGame& m) -> engine::GameObject& { return m.galery->commentsSection->GetGameObject(); }},
        {"Player profile",
         [](MenuGame& m) -> engine::GameObject& { return m.galery->commentsSection->menuProfil->GetGameObject(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GameHarness game;
        game.StepFrames(2);
        MenuGame& menu = *game.GetSystem().menuGame;
        EXPECT_FALSE(c.screen(menu).IsActiveSelf());
        EXPECT_TRUE(SettingsDebugWindow::Press(c.title));
        // Activation is read a frame after the press, not straight after it.
        game.StepFrames(1);
        EXPECT_TRUE(c.screen(menu).IsActiveSelf());
    }
}

}  // namespace
