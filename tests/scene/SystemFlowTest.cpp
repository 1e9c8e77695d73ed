/*
 * Follows the game from map to map and checks what the change brings with it: the flirt book
 * panel, the clear event, the review menu, the debug cheats and the state rules. Most cases step
 * one frame to reach play, then call the system or the map directly and step time past the moment
 * a panel is due. Stored keys decide which panels may come, so cases that start from a later point
 * seed them before the game is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "screens/PopupUnlocked.hpp"
#include "scene/System.hpp"
#include "road/Map.hpp"
#include "dating/FlirtBook.hpp"
#include "screens/MenuGame.hpp"
#include "screens/PopupManager.hpp"
#include "scene/GameScene.hpp"
#include "sdk/Settings/SettingsDebugWindow.hpp"
#include "sdk/VXManager.hpp"
#include "tests/support/GameHarness.hpp"

namespace {

// Looked up through the shared popup manager at each call, so that it names the live panel after a
// restart has built the scene anew.
PopupUnlocked& Panel() { return *BrisqBehaviour::popupManager()->popupUnlocked; }

TEST(SystemFlow, SecondMapShowsTheFlirtBookPanelOnceThenSendsABookIcon) {
    GameHarness game;
    game.StepFrames(1);
    game.GetSystem().map->NextMap();
    EXPECT_EQ(game.GetSystem().map->GetGameObject().GetName(), "Map1");
    // The panel is due about 1.5 s after the map change: at 1.4 s it is still hidden, at 1.6 s it
    // shows.
    game.StepSeconds(1.4);
    EXPECT_FALSE(Panel().GetGameObject().IsActiveSelf());
    game.StepSeconds(0.2);
    ASSERT_TRUE(Panel().GetGameObject().IsActiveSelf());
    EXPECT_EQ(Panel().tTitle->text, "FLIRT BOOK");

    game.Tap(*Panel().bClose);
    EXPECT_FALSE(Panel().GetGameObject().IsActiveSelf());
    EXPECT_EQ(BrisqBehaviour::assetsManager()->PoolSize("UI", "BookIcon"), 1u);
    game.StepSeconds(3.0);  // burst, jump, back to the pool
    // A pooled icon stays a child of its parent and is only switched off, so it can still be found
    // here after its flight.
    const engine::GameObject* icon = game.GetSystem().menuGame->iconParent->GetGameObject().GetChildByIndex(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->IsActiveSelf());

    game.Restart();  // a new run on the second map: its first build has no old map, so no panel
    game.StepSeconds(2.0);
    EXPECT_EQ(game.GetSystem().map->GetGameObject().GetName(), "Map1");
    EXPECT_FALSE(Panel().GetGameObject().IsActiveSelf());
}

TEST(SystemFlow, MapClearHandlersReadTheOldMapUntilTheFrameEnds) {
    GameHarness game;
    game.StepFrames(1);
    System& system = game.GetSystem();
    // A Ref reads as none once its object is destroyed, so this one watches the old map: alive
    // right after NextMap, gone one frame later.
    const engine::Ref<Map> old = system.map;
    std::string seen = "not raised";
    game.Subscribe("onMapClear", [&] { seen = system.map ? system.map->GetGameObject().GetName() : "no map"; });
    system.map->NextMap();
    // The clear event ran inside NextMap before the reference changed, so its handlers could still
    // read the map being left.
    EXPECT_EQ(seen, "Map0");
    EXPECT_EQ(system.map->GetGameObject().GetName(), "Map1");
    EXPECT_TRUE(old);
    game.StepFrames(1);
    EXPECT_FALSE(old);
}

TEST(SystemFlow, NoPanelAfterARebirth) {
    GameHarness::Options options;
    options.seedStore = [](engine::PreferenceStore& store) { store.SetInt("REBIRTH", 1); };
    GameHarness game(options);
    game.StepFrames(1);
    game.GetSystem().map->NextMap();
    // The panel would have come after about 1.5 s, so 2 s are enough to show that the stored
    // rebirth holds it back.
    game.StepSeconds(2.0);
    EXPECT_FALSE(Panel().GetGameObject().IsActiveSelf());
}

TEST(SystemFlow, CheatsWriteTheStoreOnly) {
    GameHarness game;
    game.StepFrames(1);
    EXPECT_TRUE(SettingsDebugWindow::Press("Add 10B"));
    // Money is kept as text: ten billion is beyond a 32-bit integer, which ends at 2147483647.
    EXPECT_EQ(game.StoredString("MONEY"), "10000000000");
    EXPECT_TRUE(SettingsDebugWindow::Press("Add 50 roses"));
    EXPECT_TRUE(SettingsDebugWindow::Press("Add 10 hearts"));
    EXPECT_EQ(game.StoredInt("ROSES"), 50);
    EXPECT_EQ(game.StoredInt("FREE_HEART_COUNT"), 10);
    // No change is left pending after the three presses, so a killed process would keep them.
    EXPECT_FALSE(engine::PreferenceStore::Current()->HasUnflushedChanges());
}

TEST(SystemFlow, EveryCheatWorksOnceAfterTheSceneIsBuiltAgain) {
    {
        GameHarness game;
        game.StepFrames(1);
        // Cheats left over from the first System would act a second time. The exact amounts below
        // catch that: a doubled press would store 100 roses and not 50.
        game.Engine().LoadScene(scene::BuildGameScene());  // the first System and its buttons go
        game.StepFrames(1);
        struct Case {
            const char* title;
            const char* key;
            std::string stored;
        };
        for (const Case& c : {Case{"Add 10B", "MONEY", "10000000000"}, Case{"Add 50 roses", "ROSES", "50"},
                              Case{"Add 10 hearts", "FREE_HEART_COUNT", "10"}}) {
            SCOPED_TRACE(c.title);
            EXPECT_TRUE(SettingsDebugWindow::Press(c.title));
            // Only the money is stored as text. The two counts are turned into text so that one
            // table can hold all three results.
            const std::string stored = std::string(c.key) == "MONEY" ? game.StoredString(c.key)
                                                                     : std::to_string(game.StoredInt(c.key));
            EXPECT_EQ(stored, c.stored);
        }
        // the three cheats and the eight dating screens nothing in the game opens, once each
        EXPECT_EQ(SettingsDebugWindow::GetDirectCustomDebugs().size(), 11u);
    }
    // the run's end takes its process state with it
    EXPECT_TRUE(SettingsDebugWindow::GetDirectCustomDebugs().empty());
    // The shared pointers must be empty by now, or the next test in this process would begin with
    // pointers into a dead scene.
    EXPECT_EQ(BrisqBehaviour::system(), nullptr);
    EXPECT_EQ(VXManager::instance, nullptr);
}

TEST(SystemFlow, WinAndLoseOnlyFromPlaying) {
    GameHarness game;
    game.StepFrames(1);
    System& system = game.GetSystem();
    system.state(System::States::Home);  // passes straight on to Playing
    EXPECT_EQ(system.state(), System::States::Playing);
    system.Lose();
    EXPECT_EQ(system.state(), System::States::Lose);
    system.Win();
    EXPECT_EQ(system.state(), System::States::Lose);
}

}  // namespace

namespace {

// Takes the place of the review menu and only counts the calls to Display, so the test can tell
// how often the menu was asked for.
class ReviewProbe : public AMenu {
public:
    int shown = 0;
    void Display() override { ++shown; }
};

TEST(SystemFlow, ReviewOpensFifteenSecondsAfterTheThirdMapOrOnceTheBookCloses) {
    GameHarness::Options options;
    // Maps are counted from 0, so 2 is the third map.
    options.seedStore = [](engine::PreferenceStore& store) { store.SetInt("MAP", 2); };
    GameHarness game(options);
    MenuGame& screen = *game.GetSystem().menuGame;
    engine::GameObject* holder = screen.GetGameObject().CreateChild("Probes", true);
    ReviewProbe* review = holder->AddComponent<ReviewProbe>();
    engine::GameObject* book = &screen.flirtBook->GetGameObject();
    // The probe goes in before the first frame is stepped, so that the opening due 15 s later
    // reaches it.
    screen.menuReview = review;
    game.StepFrames(1);
    game.StepSeconds(14.9);
    EXPECT_EQ(review->shown, 0);
    game.StepSeconds(0.2);
    EXPECT_EQ(review->shown, 1);

    book->SetActive(true);
    game.GetSystem().Reset();  // the next build on this map checks again, now with the book open
    // The 15 s pass with the book open. The request is not dropped but waits, and it comes within
    // two frames of the book closing.
    game.StepSeconds(16.0);
    EXPECT_EQ(review->shown, 1);
    book->SetActive(false);
    game.StepFrames(2);
    EXPECT_EQ(review->shown, 2);

    // Once the review is stored as done, the same 16 s bring no third display.
    game.Data().SetInt("REVIEW_DONE", 1);
    game.GetSystem().Reset();
    game.StepSeconds(16.0);
    EXPECT_EQ(review->shown, 2);
}

}  // namespace
