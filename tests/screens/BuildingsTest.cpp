/*
 * Plays the resource buildings from their stored keys: how they look, how a bag fills over 180 s,
 * how a rewarded video unlocks or upgrades them, and what survives a pause, a restart or a
 * rebirth. The cases seed the store through BuildingsGame, step game time or tap buttons, then
 * compare the stored keys with the buildings on the map and the events raised. Timing is checked
 * by bracketing: one look shortly before the moment and one shortly after, since the fixture has
 * already stepped two frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/DataManager.hpp"
#include "road/Building.hpp"
#include "road/CameraBehaviour.hpp"
#include "road/Map.hpp"
#include "road/RoadRenderer.hpp"
#include "road/RoadSpline.hpp"
#include "scene/System.hpp"
#include "screens/BuildingCard.hpp"
#include "screens/MenuBuildings.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuRebirth.hpp"
#include "services/ads/AdNetwork.hpp"
#include "services/analytics/Analytics.hpp"
#include "tests/screens/BuildingsGame.hpp"

namespace {

using Type = Building::BuildingType;

// The roses building unlocked and shown before; its card makes bags of 10, 15 and 20.
std::map<std::string, BuildingsGame::Value> RosesAt(int level) {
    // Flags are seeded as the integer 1 and read back with GetBool.
    return {{"BUILDING_ROSES_LEVEL", level}, {"BUILDING_ROSES_UNLOCKED", 1}};
}

bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->IsActiveSelf(); }

// Goes through the whole record and keeps the latest match, so earlier events of the same name are
// overwritten. The result is empty when there was none, so callers must test for a parameter
// before reading it.
std::map<std::string, std::string> LastEvent(const std::string& name) {
    std::map<std::string, std::string> last;
    for (const services::Analytics::Event& event : services::Analytics::Recorded()) {
        if (event.name == name) {
            last = event.parameters;
        }
    }
    return last;
}

TEST(Buildings, EachLookFollowsTheStoredState) {
    struct Case {
        const char* name;
        std::map<std::string, BuildingsGame::Value> keys;
        bool lock, building, bag;
        float fill;
    };
    // The timer of 90 s is half of the 180 s a bag takes, hence a fill of 0.5. A bag that waits to
    // be collected shows a full circle although no timer is stored.
    const Case cases[] = {
        {"locked", {}, true, false, false, 0.0f},
        {"filling", {{"BUILDING_GOLD_LEVEL", 1}, {"BUILDING_GOLD_UNLOCKED", 1}, {"BUILDING_TIMER_GOLD", 90.0f}},
         false, true, false, 0.5f},
        {"full bag", {{"BUILDING_GOLD_LEVEL", 2}, {"BUILDING_GOLD_UNLOCKED", 1}, {"RESOURCE_GOLD_TO_COLLECT", 5}},
         false, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuildingsGame game(c.keys);
        const Building& gold = game.BuildingOf(Type::GOLD);
        EXPECT_EQ(Shown(gold.gLock), c.lock);
        EXPECT_EQ(Shown(gold.gBuilding), c.building);
        EXPECT_EQ(Shown(gold.gBag), c.bag);
        // The tolerance of 0.01 is 1.8 s of a 180 s fill, which covers the frames the fixture has
        // stepped.
        EXPECT_NEAR(gold.circularFill->fillAmount, c.fill, 0.01f);
    }
}

TEST(Buildings, MapsCarryTheirBuildingsBesideTheRoad) {
    for (const int map : {0, 2, 9}) {
        SCOPED_TRACE(map);
        BuildingsGame game({}, map);
        const Map& shown = *game.Game().GetSystem().map;
        // Map 0 carries no buildings, so both loops below are empty there; maps 2 and 9 carry
        // four.
        ASSERT_EQ(shown.buildings.size(), map >= 2 ? 4u : 0u);
        for (const engine::Ref<Building>& building : shown.buildings) {
            const engine::Vec3 at = building->GetTransform().GetPosition();
            float nearest = 1.0e9f;
            // Measures against 400 points along the road, at fractions from 0 to 0.9975, and keeps
            // the smallest distance. The result is close to the true distance, not exact.
            for (int i = 0; i < 400; ++i) {
                const engine::Vec3 road = shown.road->path.Sample(i / 400.0).position;
                nearest = std::min(nearest, (road - at).Length());
            }
            EXPECT_GT(nearest, RoadRenderer::ROAD_HALF_WIDTH + 0.2f);
        }
        for (size_t i = 0; i < shown.buildings.size(); ++i) {
            // The place in the list equals the value of the type: the first building has type 0,
            // the fourth type 3.
            EXPECT_EQ(shown.buildings[i]->type, static_cast<Type>(i));
        }
    }
}

TEST(Buildings, ABagTakes180SecondsAndNothingFillsWhileItWaits) {
    BuildingsGame game(RosesAt(1));
    // With the fixture's two frames this is still short of 180 s. The 0.3 s stepped next carry the
    // timer just past it, to about 180.1 s.
    game.Game().StepSeconds(179.8);
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 0);
    EXPECT_EQ(game.Count("onFillBag"), 0);
    game.Game().StepSeconds(0.3);
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 10);
    EXPECT_EQ(game.Count("onFillBag"), 1);
    EXPECT_EQ(game.Count("onBagReady"), 1);
    // The flag is down again because the bag has already been counted into the amount to collect.
    EXPECT_FALSE(game.Game().Data().GetBool("RESOURCE_ROSES_READY"));
    EXPECT_TRUE(Shown(game.BuildingOf(Type::ROSES).gBag));

    // Long enough for two more bags of 180 s each, had the filling gone on.
    game.Game().StepSeconds(400.0);  // the bag waits: no second one
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 10);
    EXPECT_EQ(game.Count("onFillBag"), 1);
    EXPECT_FLOAT_EQ(game.BuildingOf(Type::ROSES).circularFill->fillAmount, 1.0f);
}

TEST(Buildings, ABagReadyBeforeTheCardsListenedIsCountedByItsLevel) {
    for (const auto& [level, bag] : {std::pair{1, 10}, std::pair{2, 15}, std::pair{3, 20}}) {
        SCOPED_TRACE(level);
        std::map<std::string, BuildingsGame::Value> keys = RosesAt(level);
        keys["RESOURCE_ROSES_READY"] = 1;
        keys["RESOURCE_ROSES_TO_COLLECT"] = 4;
        BuildingsGame game(keys);
        // A bag stored as ready but not yet counted is added to what already waits: at level 2, 4
        // + 15 = 19. The flag has to fall with it, or the next start would add the bag again.
        EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 4 + bag);
        EXPECT_FALSE(game.Game().Data().GetBool("RESOURCE_ROSES_READY"));
    }
}

TEST(Buildings, AFillPausedAt100SecondsResumesThereAfterARestart) {
    BuildingsGame game(RosesAt(1));
    game.Game().StepSeconds(100.0);
    game.Game().Engine().SetPaused(true);
    // Pausing is what saves the running timer, so the value can be read right after it.
    EXPECT_NEAR(game.Game().Data().GetFloat("BUILDING_TIMER_ROSES"), 100.0f, 0.05f);
    game.Game().Clock().Advance(3600.0);  // in the background: no game time
    game.Game().Engine().SetPaused(false);
    game.Game().StepFrames(1);
    // The hour that passed on the clock during the pause must not count: the timer may have moved
    // by the frame just stepped, not by 3600 s.
    EXPECT_LT(game.BuildingOf(Type::ROSES).GetTimer(), 100.5f);

    game.Game().Restart();
    game.Game().StepFrames(2);
    const Building& roses = game.BuildingOf(Type::ROSES);
    EXPECT_NEAR(roses.circularFill->fillAmount, 100.0f / 180.0f, 0.01f);
    // Going on from 100 s, this reaches about 179.6 s and no bag; the next 0.8 s pass 180 s. A
    // fill that began again at 0 would still be far from done.
    game.Game().StepSeconds(79.6);
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 0);
    game.Game().StepSeconds(0.8);
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 10);
}

TEST(Buildings, ACollectLeavesAnotherBuildingsRunningFillAsItIs) {
    std::map<std::string, BuildingsGame::Value> keys = RosesAt(1);
    keys["BUILDING_GOLD_LEVEL"] = 1;
    keys["BUILDING_GOLD_UNLOCKED"] = 1;
    // Gold that waits to be collected keeps this building from filling, so its timer starts at the
    // collect, 50 s after that of the roses.
    keys["RESOURCE_GOLD_TO_COLLECT"] = 3;
    BuildingsGame game(keys);
    game.Game().StepSeconds(50.0);
    game.Game().Tap(*game.Screen().bCollect);
    EXPECT_EQ(game.Count("onCollectBag"), 1);
    EXPECT_TRUE(game.BuildingOf(Type::GOLD).IsFilling());

    game.Game().StepSeconds(50.0);
    game.Game().Engine().SetPaused(true);  // saves every timer
    game.Game().Engine().SetPaused(false);
    // The roses have run for both spells of 50 s, gold only for the second. Had the collect
    // restarted every building, both would read 50.
    EXPECT_NEAR(game.Game().Data().GetFloat("BUILDING_TIMER_ROSES"), 100.0f, 0.1f);
    EXPECT_NEAR(game.Game().Data().GetFloat("BUILDING_TIMER_GOLD"), 50.0f, 0.1f);
    // Brings the roses to about 179.5 s, just short of a bag; the 0.8 s after it complete the 180
    // s.
    game.Game().StepSeconds(79.5);
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 0);
    game.Game().StepSeconds(0.8);
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 10);
}

TEST(Buildings, AWatchedVideoUnlocksWithTheCloseUpAndTheGrowth) {
    BuildingsGame game;
    game.WaitForVideo();
    game.Game().Tap(*game.Screen().bBuilding);
    game.Game().StepFrames(1);
    // The purchase goes to the selected card, so the roses must be the selection before the tap.
    ASSERT_EQ(game.Menu().GetSelectedBuilding(), &game.CardOf(Type::ROSES));
    game.Game().Tap(*game.Menu().bBuy);
    ASSERT_TRUE(game.Network().GetOverlay().visible);
    // The unlock happens somewhere within the frames that FinishVideo steps. Taking its time from
    // the event gives the animation checks below an exact zero point.
    double unlockedAt = -1.0;
    game.Game().Subscribe("onUnlockBuilding", [&unlockedAt] { unlockedAt = engine::Time::time(); });
    game.FinishVideo(true);

    Building& roses = game.BuildingOf(Type::ROSES);
    EXPECT_EQ(game.Game().StoredInt("BUILDING_ROSES_LEVEL"), 1);
    EXPECT_EQ(game.Game().StoredInt("RV_COUNT"), 1);
    const std::map<std::string, std::string> upgrade = LastEvent("UPGRADE");
    for (const auto& [name, value] : std::map<std::string, std::string>{{"Type", "BUILDING"},
                                                                      {"BuildingType", "ROSES"},
                                                                      {"Cost", "RV"},
                                                                      {"RVCount", "1"},
                                                                      {"Level", "1"},
                                                                      {"MapIndex", "2"}}) {
        // A missing parameter turns into a readable mismatch here, where a bare at would throw and
        // hide the remaining names.
        EXPECT_EQ(upgrade.contains(name) ? upgrade.at(name) : "(none)", value) << name;
    }
    EXPECT_TRUE(upgrade.contains("Playtime"));
    EXPECT_FALSE(game.Menu().IsOpen());
    EXPECT_EQ(game.Count("onUnlockBuilding"), 1);
    EXPECT_TRUE(roses.HasBeenUnlocked());
    EXPECT_TRUE(roses.IsFilling());
    EXPECT_FALSE(Shown(roses.gLock));
    const engine::Transform& grown = roses.gBuilding->GetTransform();
    // The building is already switched on but has no height yet; it grows only once the camera is
    // near.
    EXPECT_FLOAT_EQ(grown.GetLocalScale().y, 0.0f);

    // the close-up holds the building for 2 s
    const auto stepTo = [&](double seconds) {
        // Steps by what is left until a time counted from the unlock, so the rounding of one step
        // to whole frames does not add up over the next ones. The times must be given in rising
        // order.
        game.Game().StepSeconds(unlockedAt + seconds - engine::Time::time());
    };
    const auto fromFocus = [&roses] {
        // Distance from the point the camera looks at to the building: it shrinks as the close-up
        // begins and grows when the camera leaves.
        return (BrisqBehaviour::cam()->GetFocus() - roses.GetTransform().GetPosition()).Length();
    };
    const float before = fromFocus();
    stepTo(1.0);
    EXPECT_FLOAT_EQ(grown.GetLocalScale().x, 0.0f);
    // The growth has two parts. At 1.13 s the width is full and the height still 0; the height is
    // on its way at 1.5 s and complete by 2.3 s.
    stepTo(1.13);
    EXPECT_FLOAT_EQ(grown.GetLocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(grown.GetLocalScale().y, 0.0f);
    stepTo(1.5);
    EXPECT_GT(grown.GetLocalScale().y, 0.0f);
    stepTo(1.95);
    const float closeUp = fromFocus();
    // Shortly before the 2 s are over, the focus must have covered more than four fifths of its
    // way to the building.
    EXPECT_LT(closeUp, before * 0.2f);
    stepTo(2.3);
    EXPECT_FLOAT_EQ(grown.GetLocalScale().y, 1.0f);
    stepTo(5.0);
    // More than half of the way back is enough: from a distance of 10 before and 1 in the
    // close-up, it must be past 5.5.
    EXPECT_GT(fromFocus(), closeUp + 0.5f * (before - closeUp));  // back to following the hearts

    // a second upgrade raises no unlock and plays nothing again
    game.WaitForVideo();
    game.Game().Tap(*game.Screen().bBuilding);
    game.Game().StepFrames(1);
    game.Game().Tap(*game.Menu().bBuy);
    game.FinishVideo(true);
    EXPECT_EQ(game.Game().StoredInt("BUILDING_ROSES_LEVEL"), 2);
    EXPECT_EQ(game.Count("onUnlockBuilding"), 1);
    // Unlike the unlock, which closed the menu to show the building, an upgrade leaves it open.
    EXPECT_TRUE(game.Menu().IsOpen());
    EXPECT_FLOAT_EQ(grown.GetLocalScale().y, 1.0f);
}

TEST(Buildings, NoUpgradeWithoutAWatchedVideoOrPastTheLastLevel) {
    struct Case {
        const char* name;
        int level;
        bool watched;
        bool shown;
    };
    // At level 0 the video opens but is closed early and earns nothing. At level 3 the tap opens
    // no video at all, so the watched value of that case is not used.
    for (const Case c : {Case{"skipped video", 0, false, true}, Case{"last level", 3, true, false}}) {
        SCOPED_TRACE(c.name);
        BuildingsGame game(RosesAt(c.level));
        // Loading a video even for the last level makes sure that the overlay stays away because
        // of the level and not for want of a video.
        game.WaitForVideo();
        game.Game().Tap(*game.Screen().bBuilding);
        game.Game().StepFrames(1);
        game.Game().Tap(*game.Menu().bBuy);
        EXPECT_EQ(game.Network().GetOverlay().visible, c.shown);
        if (c.shown) {
            game.FinishVideo(c.watched);
        }
        EXPECT_EQ(game.Game().StoredInt("BUILDING_ROSES_LEVEL"), c.level);
        EXPECT_EQ(game.Game().StoredInt("RV_COUNT"), 0);
        EXPECT_EQ(game.Count("onUnlockBuilding"), 0);
        EXPECT_TRUE(game.Menu().IsOpen());
    }
}

TEST(Buildings, ARebirthKeepsEveryBuildingKey) {
    std::map<std::string, BuildingsGame::Value> keys = RosesAt(2);
    keys["RESOURCE_ROSES_TO_COLLECT"] = 15;
    // Gold is left locked, so its seeded timer does not run and can be compared exactly at the
    // end.
    keys["BUILDING_TIMER_GOLD"] = 42.0f;
    BuildingsGame game(keys, 6);
    game.Screen().menuRebirth->Reborn();
    game.Game().StepFrames(2);
    EXPECT_EQ(game.Game().Data().GetMapIndex(), 0);
    EXPECT_EQ(game.Game().StoredInt("BUILDING_ROSES_LEVEL"), 2);
    EXPECT_TRUE(game.Game().Data().GetBool("BUILDING_ROSES_UNLOCKED"));
    EXPECT_EQ(game.Game().StoredInt("RESOURCE_ROSES_TO_COLLECT"), 15);
    EXPECT_FLOAT_EQ(game.Game().Data().GetFloat("BUILDING_TIMER_GOLD"), 42.0f);
    // The first map has no buildings to show the waiting roses, so the button is where they can
    // still be collected.
    EXPECT_TRUE(game.Screen().bCollect->GetGameObject().IsActiveSelf());
}

}  // namespace
