/*
 * Runs spots inside a whole game built by SpotGame from stored keys, and compares the store, the
 * map's trigger groups and each spot's widgets. Most of the flow under test is a heart reaching a
 * trigger of its own level: the crossing pays money through the manager, and the spot shows an
 * emote, an amount and puffs. Some tests let hearts run to the spot, others call the manager or
 * the spot directly to leave out the travel time. The remaining tests cover how spots are placed,
 * which girl each one draws, and what survives a restart or a change of map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "scene/System.hpp"
#include "road/Checkpoint.hpp"
#include "road/CheckpointColors.hpp"
#include "road/CheckpointManager.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "road/RoadSpline.hpp"
#include "tests/road/SpotGame.hpp"

namespace {

// Steps until `done` holds, a frame at a time, at most `seconds` of game time.
template <class Done>
bool StepUntil(SpotGame& spots, Done done, double seconds) {
    // The limit counts frames at 60 to the second, so 2.0 seconds allows at most 120 steps. The
    // condition is tested before each step, so one that already holds costs no game time.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0) && !done(); ++frame) {
        spots.game.StepFrames(1);
    }
    // Asked once more after the loop, so a condition met by the very last step still counts as
    // success.
    return done();
}

bool PuffPlaying(Checkpoint& spot) {
    // Empty entries are skipped, and one playing effect is enough for a yes.
    return std::any_of(spot.puffEffects.begin(), spot.puffEffects.end(),
                       [](const auto& puff) { return puff && puff->IsPlaying(); });
}

}  // namespace

TEST(Checkpoint, LoadPlacesWhatTheMapHasSlotsForAndAddingRebuildsTheLastAtTheLimit) {
    // the first map has 3 slots
    SpotGame spots({{"CHECKPOINT_COUNT", 6}});
    CheckpointManager& manager = spots.Spots();
    ASSERT_EQ(manager.GetSlotCount(), 3);
    EXPECT_EQ(manager.checkpoints.size(), 3u);
    EXPECT_EQ(spots.game.StoredInt("CHECKPOINT_COUNT"), 6);  // a load never lowers the count
    const engine::spline::SplineTriggerGroups& groups = spots.CurrentMap().road->triggerGroups;
    ASSERT_EQ(groups.GetCount(), 35);
    for (int32_t level = 0; level < 35; ++level) {
        EXPECT_EQ(groups.FindGroup(level)->GetTriggerCount(), 3) << level;
    }

    int changes = 0;
    spots.game.Subscribe("onCheckpointChange", [&changes] { ++changes; });
    // The map is already full, so this call replaces the third spot instead of making a fourth. It
    // raises the change event once and writes the count, which therefore falls from the stored 6
    // to 3.
    manager.AddCheckpoint();
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(manager.checkpoints.size(), 3u);
    EXPECT_EQ(groups.FindGroup(34)->GetTriggerCount(), 3);  // rebuilt, not added to
    EXPECT_EQ(spots.game.StoredInt("CHECKPOINT_COUNT"), 3);
    Checkpoint& last = spots.Spot(2);
    EXPECT_FALSE(last.GetGameObject().IsActiveSelf());  // revealed a second later
    EXPECT_TRUE(spots.Spot(1).GetGameObject().IsActiveSelf());
    // The reveal comes after one second, and the extra tenth keeps the check clear of the exact
    // frame.
    spots.game.StepSeconds(1.1);
    EXPECT_TRUE(last.GetGameObject().IsActiveSelf());
    EXPECT_TRUE(PuffPlaying(last));
}

TEST(Checkpoint, ANewGameStartsWithoutSpotsAndEachBoughtSpotDrawsAFreeGirl) {
    SpotGame spots;
    CheckpointManager& manager = spots.Spots();
    EXPECT_TRUE(manager.checkpoints.empty());
    EXPECT_FALSE(spots.game.HasStored("CHECKPOINT_COUNT"));

    // A set drops duplicates, so a size of 3 at the end proves that no two spots drew the same
    // girl.
    std::set<int32_t> girls;
    for (int i = 0; i < 3; ++i) {
        manager.AddCheckpoint();
        // The fallback of -1 lies outside the girl range, so a key that was never written fails
        // the next check instead of passing as girl 0.
        const int32_t girl = spots.game.StoredInt("CHECKPOINT_" + std::to_string(i), -1);
        EXPECT_GE(girl, 0);
        EXPECT_LT(girl, Checkpoint::GIRL_COUNT);
        EXPECT_EQ(spots.Spot(static_cast<size_t>(i)).GetGirlIndex(), girl);
        girls.insert(girl);
    }
    EXPECT_EQ(girls.size(), 3u);
    EXPECT_EQ(spots.game.StoredInt("CHECKPOINT_COUNT"), 3);

    // the girls stay with their spots from one run to the next
    const int32_t first = spots.game.StoredInt("CHECKPOINT_0");
    spots.game.Restart();
    EXPECT_EQ(spots.game.StoredInt("CHECKPOINT_0"), first);
}

TEST(Checkpoint, FreeGirlsLeaveOutThoseOfEarlierSpots) {
    SpotGame spots({{"CHECKPOINT_0", 4}, {"CHECKPOINT_1", 0}, {"CHECKPOINT_3", 7}});
    const DataManager& data = spots.game.Data();
    struct Case {
        int32_t index;
        int32_t count;
        std::vector<int32_t> without;
    };
    // Spots before the given index take their girls out of the list, later ones don't. For spot 1
    // just girl 4 is gone, and girl 7 of spot 3 is still free for spot 3 itself but missing for
    // spot 4.
    const Case cases[] = {
        {0, 21, {}},        {1, 21, {4}},
        {2, 21, {4, 0}},    {3, 21, {4, 0, 0}},  // spot 2 has no key yet: it counts as girl 0
        {4, 30, {4, 0, 7}},
    };
    for (const Case& c : cases) {
        // Built in ascending order, because comparing vectors also compares the order of the
        // girls.
        std::vector<int32_t> expected;
        for (int32_t girl = 0; girl < c.count; ++girl) {
            if (std::find(c.without.begin(), c.without.end(), girl) == c.without.end()) {
                expected.push_back(girl);
            }
        }
        EXPECT_EQ(Checkpoint::FreeGirls(data, c.index, c.count), expected) << "spot " << c.index;
    }
}

TEST(Checkpoint, AfterARebirthASpotDrawsFromAllThirtyGirls) {
    // the last map has room for 30 spots; 28 are stored with girls 0..20 and 22..28: the 29th spot can only
    // draw girl 21 or 29, which a first run could not
    SpotGame::Keys keys{{"REBIRTH", 1}, {"MAP", 9}, {"CHECKPOINT_COUNT", 28}};
    // Spot 20 gets girl 20, spot 21 gets girl 22 and spot 27 gets girl 28. That fills 0..20
    // completely, so a draw limited to the first 21 girls would have nothing left to pick.
    for (int32_t i = 0; i < 28; ++i) {
        keys["CHECKPOINT_" + std::to_string(i)] = i < 21 ? i : i + 1;
    }
    SpotGame spots(keys, 1);
    ASSERT_EQ(spots.Spots().checkpoints.size(), 28u);
    spots.Spots().AddCheckpoint();
    const int32_t girl = spots.game.StoredInt("CHECKPOINT_28", -1);
    // The draw may land on either free girl, so both results pass.
    EXPECT_TRUE(girl == 21 || girl == 29) << girl;
}

TEST(Checkpoint, LabelAndColoursFollowTheGirlsStoredLevel) {
    SpotGame spots({{"CHECKPOINT_COUNT", 1}, {"CHECKPOINT_0", 6}, {"GIRL_6_LEVEL", 2}});
    Checkpoint& spot = spots.Spot(0);
    // Stored levels start at 0 and the label starts at 1, so a stored 2 reads as LEVEL 3. The
    // colour table is indexed with the stored value, without the added one.
    EXPECT_EQ(spot.tLevel->text, "LEVEL 3");
    const engine::Color two = Checkpoint::COLORS[2];
    for (const auto& image : spot.iColoring) {
        EXPECT_EQ(image->color, two);
    }
    EXPECT_EQ(spot.tLevel->color, two);

    // a level-up repaints, keeping each widget's own alpha
    spot.iColoring.front()->color.a = 0.5f;
    spots.game.Data().SetInt("GIRL_6_LEVEL", 7);
    spots.game.Events().TriggerEvent("onLevelUpGirl");
    EXPECT_EQ(spot.tLevel->text, "LEVEL 8");
    EXPECT_EQ(spot.iColoring.front()->color,
              (engine::Color{Checkpoint::COLORS[7].r, Checkpoint::COLORS[7].g, Checkpoint::COLORS[7].b, 0.5f}));

    // a level from elsewhere, past a girl's range 0..11, reads at the range's edge
    struct Damaged {
        int32_t stored;
        int32_t read;
    };
    // The limit has to be applied before one is added for the label: a stored INT32_MAX must read
    // as 11 and show LEVEL 12, where adding first would overflow. At the other end, -3 reads as 0
    // and shows LEVEL 1.
    for (const Damaged d : {Damaged{35, 11}, Damaged{1000, 11}, Damaged{INT32_MAX, 11}, Damaged{-3, 0}}) {
        spots.game.Data().SetInt("GIRL_6_LEVEL", d.stored);
        spots.game.Events().TriggerEvent("onLevelUpGirl");
        EXPECT_EQ(spot.tLevel->text, "LEVEL " + std::to_string(d.read + 1));
        EXPECT_EQ(spot.tLevel->color, CheckpointColors::ForLevel(d.read)) << d.stored;
    }
}

TEST(Checkpoint, APictureAndEmoteShowTheGirlsSpritesOrNothingForAGirlWithoutOne) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3},
                    {"CHECKPOINT_0", 12},
                    {"CHECKPOINT_1", 99},
                    {"CHECKPOINT_2", -4},
                    {"GIRL_12_LEVEL", 4},
                    {"GIRL_99_LEVEL", 40}});
    // Girl 12 has a picture of her own. Indexes 99 and -4 have none, and their image must end up
    // without a sprite, not with a neighbour's.
    EXPECT_EQ(spots.Spot(0).iGirl->sprite.GetName(), "GIRL_12");
    EXPECT_FALSE(spots.Spot(1).iGirl->sprite);
    EXPECT_FALSE(spots.Spot(2).iGirl->sprite);

    spots.Spot(0).DisplayEmote();
    spots.Spot(1).DisplayEmote();
    // Reads the first child under the emote parent, which is the emote just displayed, as each
    // spot was asked for one once.
    const auto emoteOf = [](Checkpoint& spot) {
        return spot.emotesParent->GetGameObject().GetChildByIndex(0)->GetComponent<engine::Image>();
    };
    // The emote is chosen by the girl's level and not by her index: girl 12 at level 4 shows
    // EMOTE_4.
    EXPECT_EQ(emoteOf(spots.Spot(0))->sprite.GetName(), "EMOTE_4");
    EXPECT_EQ(emoteOf(spots.Spot(1))->sprite.GetName(), "EMOTE_11");  // a stored 40 reads as the top level
}

TEST(Checkpoint, AHeartFiresOnlyTheTriggersOfItsOwnLevelOncePerSpotAndLap) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}, {"SAVED_DRIVERS", "3"}});
    // Recording starts before the first step, so no crossing of the lap is missed.
    spots.RecordCrossings();
    const double length = spots.CurrentMap().road->path.Length();
    // Length over the run speed of 2.5 is the time of one lap. The extra half second is 1.25 units
    // of road, enough to finish the lap without reaching a spot for the second time.
    spots.game.StepSeconds(length / 2.5 + 0.5);  // one lap and a little at run speed

    std::vector<int> perSpot(3, 0);
    for (const auto& [level, index] : spots.Crossings()) {
        EXPECT_EQ(level, 3);
        // The two range checks end the test before a bad index could be used on the vector below.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        ++perSpot[static_cast<size_t>(index)];
    }
    EXPECT_EQ(perSpot, (std::vector<int>{1, 1, 1}));
    // and the income of level 3 was paid at each: 4^4 per crossing with girls of level 0
    EXPECT_EQ(spots.Money().money(), BigInteger(4 + 3 * 256));
}

TEST(Checkpoint, TwoCrossingsWithinTwoSecondsGiveOneEmoteButTwoAmountsAndTwoBursts) {
    // two hearts a quarter of a second apart
    SpotGame spots({{"CHECKPOINT_COUNT", 1}, {"SAVED_DRIVERS", "0,0"}});
    spots.RecordCrossings();
    Checkpoint& spot = spots.Spot(0);
    ASSERT_TRUE(StepUntil(
        spots, [&] { return !spots.Crossings().empty(); }, 20.0));
    const double first = engine::Time::time();
    // The second heart must arrive within two seconds of the first, or its crossing would fall
    // outside the span in which no new emote is shown.
    ASSERT_TRUE(StepUntil(
        spots, [&] { return spots.Crossings().size() >= 2; }, 2.0));
    // Rules out both hearts crossing in the same frame, which would make the checks on the
    // restarted puffs meaningless.
    ASSERT_GT(engine::Time::time() - first, 0.1);
    EXPECT_EQ(SpotGame::ActiveChildren(*spot.emotesParent), 1);
    EXPECT_EQ(SpotGame::ActiveChildren(*spot.canvas), 2);
    // the second crossing started the puffs again
    EXPECT_TRUE(PuffPlaying(spot));
    // Without a restart the effect would have been playing since the first crossing, more than 0.1
    // seconds ago. A time below 0.05 shows that it began again.
    EXPECT_LT(spot.puffEffects.front()->GetPlayTime(), 0.05f);

    // past the two seconds the next crossing brings a new emote
    spots.game.StepSeconds(2.2);
    // Called on the spot directly, so the test need not wait for a heart to come round again.
    spot.TriggerEvent(0);
    EXPECT_EQ(SpotGame::ActiveChildren(*spot.emotesParent), 1);
    EXPECT_EQ(spot.emotesParent->GetGameObject().GetChildCount(), 1u);  // the first emote went back to its pool
}

TEST(Checkpoint, TheLowestQualityHidesAmountsAndPuffsButNotTheEmote) {
    struct Case {
        int32_t stored;  // "GAME_QUALITY", -1 for none
        bool shows;
    };
    for (const Case c : {Case{-1, true}, Case{0, false}, Case{1, true}, Case{3, true}}) {
        SpotGame::Keys keys{{"CHECKPOINT_COUNT", 1}};
        // With -1 the key is left out of the store, which checks that a game without a quality
        // setting shows everything.
        if (c.stored != -1) {
            keys["GAME_QUALITY"] = c.stored;
        }
        SpotGame spots(keys, 1);
        Checkpoint& spot = spots.Spot(0);
        spot.TriggerEvent(2);
        // The emote is expected at each quality, so the count stays 1 even where amounts and puffs
        // are hidden.
        EXPECT_EQ(SpotGame::ActiveChildren(*spot.emotesParent), 1);
        EXPECT_EQ(SpotGame::ActiveChildren(*spot.canvas), c.shows ? 1 : 0) << c.stored;
        EXPECT_EQ(PuffPlaying(spot), c.shows);
    }

    // a quality change reaches spots at once
    SpotGame spots({{"CHECKPOINT_COUNT", 1}});
    // The spot already exists at this point, so the new quality has to reach it through the event
    // and not through a fresh build of the map.
    spots.game.Data().SetInt("GAME_QUALITY", 0);
    spots.game.Events().TriggerEvent("onQualityChange");
    spots.Spot(0).TriggerEvent(0);
    EXPECT_EQ(SpotGame::ActiveChildren(*spots.Spot(0).canvas), 0);
}

TEST(Checkpoint, AnAmountShowsTheIncomeInTheHeartsColourAndInGoldBeforeTheRushBonus) {
    SpotGame spots({{"CHECKPOINT_COUNT", 1}, {"CHECKPOINT_0", 2}, {"GIRL_2_LEVEL", 3}, {"REBIRTH", 2}});
    Checkpoint& spot = spots.Spot(0);
    // A new amount is added as the last child of the canvas, so this finds the latest one. It is
    // looked up again on each call because later crossings add or reuse children.
    const auto amount = [&spot] {
        return spot.canvas->GetGameObject()
            .GetChildByIndex(spot.canvas->GetGameObject().GetChildCount() - 1)
            ->GetComponent<engine::Text>();
    };
    // With a girl level of 3 and two rebirths, 16 x 340 / 100 is 54.4, and the fraction is
    // dropped.
    spot.TriggerEvent(1);  // 16 x (3 x 8 x 10 + 100) / 100
    EXPECT_EQ(amount()->text, "+54");
    EXPECT_EQ(amount()->color,
              (engine::Color{Checkpoint::COLORS[1].r, Checkpoint::COLORS[1].g, Checkpoint::COLORS[1].b, 0.0f}));
    spots.game.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(amount()->color.a, 1.0f);  // faded in

    spots.game.Events().TriggerEvent("onGoldRushStart");
    const BigInteger before = spots.Money().money();
    // a crossing pays first, then the spot shows the amount before the bonus
    spots.Spots().TriggerCheckpoint(1, 0);
    spot.TriggerEvent(1);
    // The payment includes the rush bonus and comes to 67, while the label keeps to the 54 before
    // it. Comparing money before and after the crossing leaves out whatever was earned earlier.
    EXPECT_EQ(spots.Money().money() - before, BigInteger(67));
    EXPECT_EQ(amount()->text, "+54");
    EXPECT_EQ(amount()->color.r, Checkpoint::COLOR_GOLD.r);
    EXPECT_EQ(spot.puffEffects.front()->startColor, Checkpoint::COLOR_GOLD);

    // the amounts go back to their pool once faded
    spots.game.StepSeconds(1.6);
    EXPECT_EQ(SpotGame::ActiveChildren(*spot.canvas), 0);
}

TEST(Checkpoint, ThePictureSwingsToTheSideTheSpotIsTurnedTo) {
    struct Case {
        float yaw;
        engine::Vec3 bloc;
    };
    const engine::Vec3 back = Checkpoint::GIRL_BLOC_BACK_SIDE;
    const engine::Vec3 front = Checkpoint::GIRL_BLOC_FRONT_SIDE;
    // Both edges are covered: exactly 90 still counts as front and exactly 270 still counts as
    // back. A turn of -45 is the same as 315 and must land on the front side.
    for (const Case c : {Case{0.0f, front}, Case{90.0f, front}, Case{90.5f, back}, Case{180.0f, back},
                         Case{270.0f, back}, Case{270.5f, front}, Case{-45.0f, front}}) {
        // The angle passes through a quaternion, as it does for a placed spot, so the reading must
        // not tip an edge value such as 90 over to the other side.
        const float yaw = Checkpoint::YawDegrees(engine::Quat::AngleAxis(c.yaw, engine::Vec3::Up()));
        EXPECT_EQ(Checkpoint::GirlBlocPosition(yaw), c.bloc) << c.yaw << " read as " << yaw;
    }

    // placed in the game: the spot's own turn decides
    SpotGame spots({{"CHECKPOINT_COUNT", 1}});
    Checkpoint& spot = spots.Spot(0);
    spot.GetTransform().SetRotation(engine::Quat::AngleAxis(270.0f, engine::Vec3::Up()));
    // The side is worked out during Init, so it is called again after each turn.
    spot.Init(0);
    EXPECT_EQ(spot.girlBloc->GetLocalPosition(), back);
    spot.GetTransform().SetRotation(engine::Quat::AngleAxis(90.0f, engine::Vec3::Up()));
    spot.Init(0);
    EXPECT_EQ(spot.girlBloc->GetLocalPosition(), front);
}

TEST(Checkpoint, SpotsStandBesideTheRoadAtTheirSlots) {
    SpotGame spots({{"CHECKPOINT_COUNT", 3}});
    Map& map = spots.CurrentMap();
    CheckpointManager& manager = spots.Spots();
    for (size_t i = 0; i < 3; ++i) {
        const engine::spline::SplineSample sample = map.road->path.Sample(map.percentages[i]);
        // The offset is measured along the road's own directions at the slot: x goes forward, y up
        // and z to the right. A spot therefore keeps its distance from the road in bends too.
        const engine::Vec3 expected = sample.position + sample.forward * manager.offsetPosition.x +
                                      sample.up * manager.offsetPosition.y + sample.right * manager.offsetPosition.z;
        const engine::Vec3 placed = spots.Spot(i).GetTransform().GetPosition();
        EXPECT_NEAR((placed - expected).Length(), 0.0f, 1e-4f) << i;
        // The trigger must sit at the same share of the road as the spot, or hearts would pay
        // before or after they reach it.
        EXPECT_NEAR(map.road->triggerGroups.FindGroup(0)->GetTriggers()[i].percent, map.percentages[i], 1e-6);
    }
}

TEST(Checkpoint, SpotsCarryOverToTheNextMapWithTheirGirlsAndPooledObjects) {
    SpotGame spots({{"CHECKPOINT_COUNT", 5}, {"SAVED_DRIVERS", "0"}});
    ASSERT_EQ(spots.Spots().checkpoints.size(), 3u);
    std::vector<int32_t> girls;
    for (size_t i = 0; i < 3; ++i) {
        girls.push_back(spots.Spot(i).GetGirlIndex());
    }
    // Keeps the addresses of the first map's spots, to tell later whether the same objects return
    // or new ones were made.
    std::set<const Checkpoint*> firstObjects;
    for (const auto& spot : spots.Spots().checkpoints) {
        firstObjects.insert(spot.Get());
    }

    spots.NextMap();
    EXPECT_EQ(spots.game.Data().GetMapIndex(), 1);
    ASSERT_EQ(spots.Spots().checkpoints.size(), 5u);  // the second map has room for all five
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(spots.Spot(i).GetGirlIndex(), girls[i]) << i;
        EXPECT_TRUE(firstObjects.contains(&spots.Spot(i)));  // the parked spots were taken again
    }
    // The stored 5 outlasted a map that could hold three, which is why the second map can place
    // all five.
    EXPECT_EQ(spots.game.StoredInt("CHECKPOINT_COUNT"), 5);
    // and the hearts of the new map reach the new spots' income
    spots.RecordCrossings();
    spots.game.StepSeconds(spots.CurrentMap().road->path.Length() / 2.5 + 0.5);
    // The single saved heart passes each of the five spots once in a lap.
    EXPECT_EQ(spots.Crossings().size(), 5u);
}

// A crossing reads the spot's girl, her level and the rebirths as they stand, however they were written since the
// last one: it pays that income, and the spot and the change label show it.
TEST(Checkpoint, ACrossingPaysAndShowsTheIncomeOfWhatTheStoreHoldsAtThatMoment) {
    SpotGame spots({{"CHECKPOINT_COUNT", 1}, {"CHECKPOINT_0", 2}, {"GIRL_2_LEVEL", 3}, {"REBIRTH", 2}});
    Checkpoint& spot = spots.Spot(0);
    MoneyManager& money = spots.Money();
    DataManager& data = spots.game.Data();
    struct Case {
        const char* name;
        std::function<void()> change;
        int32_t heartLevel;
        const char* earned;  // the heart's price x (girl level x 4 x rebirths x 10 + 100) / 100
        const char* shown;
    };
    // The cases run in order on one store, so each change builds on those before it. At two
    // rebirths and girl level 5 the factor is 500 percent, and 64 becomes 320. Without rebirths
    // the multiplier is 1 and not 0: girl level 1 gives 64 x 110 / 100 = 70.4, paid as 70. A level
    // stored as text counts as 0, which gives back the plain 64.
    const std::vector<Case> cases = {
        {"as stored at the start", [] {}, 1, "54", "+54"},
        {"the same crossing again", [] {}, 1, "54", "+54"},
        {"another heart level", [] {}, 2, "217", "+217"},
        {"her level raised", [&] { data.SetInt("GIRL_2_LEVEL", 5); }, 2, "320", "+320"},
        {"another girl at the spot, no level yet", [&] { data.SetInt("CHECKPOINT_0", 4); }, 2, "64", "+64"},
        {"that girl's first level", [&] { data.SetInt("GIRL_4_LEVEL", 1); }, 2, "115", "+115"},
        {"the rebirths gone", [&] { data.RemoveKey("REBIRTH"); }, 2, "70", "+70"},
        {"her level as a text", [&] { data.SetString("GIRL_4_LEVEL", "7"); }, 2, "64", "+64"},
        {"a rebirth again", [&] { data.SetInt("GIRL_4_LEVEL", 1); data.SetInt("REBIRTH", 1); }, 2, "89", "+89"},
        {"everything deleted", [&] { data.DeleteAll(true); }, 2, "64", "+64"},
        {"the girl read then raised", [&] { data.SetInt("GIRL_0_LEVEL", 2); }, 1, "19", "+19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        // Read after the change, because deleting the whole store may touch more than the girl's
        // keys. The difference then holds this crossing alone.
        const BigInteger before = money.money();
        spots.Spots().TriggerCheckpoint(c.heartLevel, 0);
        spot.TriggerEvent(c.heartLevel);
        EXPECT_EQ((money.money() - before).ToString(), c.earned);
        const engine::GameObject& canvas = spot.canvas->GetGameObject();
        EXPECT_EQ(canvas.GetChildByIndex(canvas.GetChildCount() - 1)->GetComponent<engine::Text>()->text, c.shown);
        // Stops here if the change label is missing, since the next line reads through it.
        ASSERT_TRUE(money.text);
        EXPECT_EQ(money.text->text, c.shown);
        spots.game.StepFrames(1);
    }
}
