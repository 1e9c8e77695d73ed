/*
 * Plays through the bonuses offered in return for watching a video: one button shows at a time, a
 * small icon announces the next, and a bar runs down until they rotate. Tests read the offer and
 * the bar from the live screen, and take a bonus by tapping its button and ending the video. The
 * results are then checked in the store, the analytics record and the running map.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "road/AddButton.hpp"
#include "road/BoostManager.hpp"
#include "road/CheckpointColors.hpp"
#include "road/Map.hpp"
#include "road/MoneyManager.hpp"
#include "scene/System.hpp"
#include "screens/MenuGame.hpp"
#include "screens/MenuRebirth.hpp"
#include "screens/RewardedBonuses.hpp"
#include "services/ads/AdNetwork.hpp"
#include "services/analytics/Analytics.hpp"
#include "tests/screens/BuildingsGame.hpp"

namespace {

RewardedBonuses& Bonuses(BuildingsGame& game) {
    return *game.Screen().rvButtons->GetComponent<RewardedBonuses>();
}

// The bonus whose button shows, and the bonus whose small icon shows next to it.
std::pair<int, int> Offer(BuildingsGame& game) {
    // Returns -1 for a part with nothing active. If several were active, the highest index would
    // be reported.
    RewardedBonuses& bonuses = Bonuses(game);
    int shown = -1;
    int next = -1;
    for (int i = 0; i < RewardedBonuses::BUTTON_COUNT; ++i) {
        if (bonuses.buttons[static_cast<size_t>(i)]->GetGameObject().IsActiveSelf()) {
            shown = i;
        }
        if (bonuses.icons[static_cast<size_t>(i)]->IsActiveSelf()) {
            next = i;
        }
    }
    return {shown, next};
}

float Bar(BuildingsGame& game) { return Bonuses(game).fill->fillAmount; }

// Walks the whole record and keeps the latest match, returned as a copy. An empty result means
// that no reward was logged, which the closed-video test relies on.
std::optional<services::Analytics::Event> LastRewarded() {
    std::optional<services::Analytics::Event> last;
    for (const services::Analytics::Event& event : services::Analytics::Recorded()) {
        if (event.name == "REWARDED") {
            last = event;
        }
    }
    return last;
}

// Waits until `bonus` is on offer, then taps it and plays its video to the end or closes it at once.
void TakeBonus(BuildingsGame& game, int bonus, bool watchedToEnd) {
    // Three waits of 30 s cover a full rotation: with 1 on offer and 0 wanted, the offer moves to
    // 2 and then to 0. The assertions return from this helper only, so the calling test still runs
    // its own checks after a failure.
    game.WaitForVideo();
    for (int i = 0; i < 3 && Offer(game).first != bonus; ++i) {
        game.Game().StepSeconds(30.0);
    }
    ASSERT_EQ(Offer(game).first, bonus);
    game.Game().Tap(*Bonuses(game).buttons[static_cast<size_t>(bonus)]);
    ASSERT_TRUE(game.Network().GetOverlay().visible);
    game.FinishVideo(watchedToEnd);
}

TEST(RewardedBonuses, TheOfferRotatesEvery30SecondsWithAFullBarAtEachSwitch) {
    BuildingsGame game({}, 1);
    struct Moment {
        double at;
        int shown, next;
        float bar;
    };
    const Moment moments[] = {{0.0, 1, 2, 1.0f},   {29.8, 1, 2, 0.0f}, {30.2, 2, 0, 1.0f},
                              {59.8, 2, 0, 0.0f},  {60.2, 0, 1, 1.0f}, {90.2, 1, 2, 1.0f}};
    const double start = engine::Time::time();
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Steps to an absolute moment counted from the start, so rounding to whole frames does not
        // add up over the 90 seconds.
        game.Game().StepSeconds(start + m.at - engine::Time::time());
        EXPECT_EQ(Offer(game), (std::pair{m.shown, m.next}));
        // On a 30-second bar 0.02 is 0.6 s, enough to cover moments that lie 0.2 s before or after
        // a switch.
        EXPECT_NEAR(Bar(game), m.bar, 0.02f);
    }
}

TEST(RewardedBonuses, AWatchedBonusPaysCountsAndRestartsTheOffer) {
    struct Case {
        int bonus;
        const char* type;
        int roses, freeHearts;
        const char* icon;
        int icons;
        float unlimited;
    };
    const Case cases[] = {
        {RewardedBonuses::BUTTON_ROSE, "ROSES", 20, 0, "RoseIcon", 20, 0.0f},
        {RewardedBonuses::BUTTON_HEART, "HEARTS", 0, 10, "HeartIcon", 10, 0.0f},
        {RewardedBonuses::BUTTON_BOOST, "BOOST", 0, 0, "", 0, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The count starts at 4 so that both the store and the event must show 5. A count that
        // began again from zero would be noticed.
        BuildingsGame game({{"RV_COUNT", 4}}, 1);
        TakeBonus(game, c.bonus, true);
        EXPECT_EQ(game.Game().StoredInt("ROSES"), c.roses);
        EXPECT_EQ(game.Game().StoredInt("FREE_HEART_COUNT"), c.freeHearts);
        if (c.roses > 0 || c.freeHearts > 0) {
            // In each case at least one of the two amounts is zero, so their sum is the amount
            // expected under the chosen key.
            EXPECT_EQ(game.FlushedInt(c.roses > 0 ? "ROSES" : "FREE_HEART_COUNT"), c.roses + c.freeHearts);
        }
        // Free hearts are what make the add button free, so neither the roses nor the boost may
        // change it.
        EXPECT_EQ(game.Screen().bAdd->IsFree(), c.freeHearts > 0);
        EXPECT_EQ(game.Count("onEarnRose"), c.roses > 0 ? 1 : 0);
        if (c.icons > 0) {
            EXPECT_EQ(game.FlyingIcons(c.icon), c.icons);
        }
        EXPECT_NEAR(game.Game().GetSystem().map->boostManager->GetUnlimitedRemaining(), c.unlimited, 0.1f);
        EXPECT_EQ(game.Game().StoredInt("RV_COUNT"), 5);
        const std::optional<services::Analytics::Event> event = LastRewarded();
        ASSERT_TRUE(event.has_value());
        // Event parameters are compared as text, numbers included. Looking one up with at() throws
        // if it is missing.
        EXPECT_EQ(event->parameters.at("Type"), c.type);
        EXPECT_EQ(event->parameters.at("Cost"), "RV");
        EXPECT_EQ(event->parameters.at("RVCount"), "5");
        EXPECT_EQ(event->parameters.at("MapIndex"), "1");
        EXPECT_TRUE(event->parameters.contains("Playtime"));

        // the next bonus is on offer for a whole new period
        const int next = (c.bonus + 1) % RewardedBonuses::BUTTON_COUNT;
        EXPECT_EQ(Offer(game).first, next);
        EXPECT_NEAR(Bar(game), 1.0f, 0.02f);
        // Together with the full bar this shows that the period began anew: had the old one gone
        // on, the offer would have changed within these 29.5 s.
        game.Game().StepSeconds(29.5);
        EXPECT_EQ(Offer(game).first, next);
    }
}

TEST(RewardedBonuses, AClosedVideoChangesNothing) {
    BuildingsGame game({}, 1);
    game.Game().StepSeconds(10.0);
    TakeBonus(game, RewardedBonuses::BUTTON_HEART, false);
    EXPECT_EQ(game.Game().StoredInt("FREE_HEART_COUNT"), 0);
    EXPECT_EQ(game.Game().StoredInt("RV_COUNT"), 0);
    EXPECT_FALSE(LastRewarded().has_value());
    EXPECT_EQ(Offer(game).first, RewardedBonuses::BUTTON_HEART);
    // At least 10 of the 30 seconds have gone, which leaves the bar at about 0.67 or less. A
    // refill would have put it back near 1.
    EXPECT_LT(Bar(game), 0.7f);  // not refilled: the bar goes on from where it was
}

TEST(RewardedBonuses, TheOfferRotatesAgainOnceTheAreaIsShownAfterARebirth) {
    BuildingsGame game({}, 6);
    game.Screen().menuRebirth->Reborn();
    game.Game().StepFrames(2);
    EXPECT_FALSE(game.Screen().rvButtons->IsActiveSelf());
    // Longer than a whole period, spent while the buttons are hidden. The bar must still be full
    // once they return.
    game.Game().StepSeconds(45.0);
    game.Game().GetSystem().map->NextMap();
    game.Game().StepFrames(2);
    ASSERT_TRUE(game.Screen().rvButtons->IsActiveSelf());
    // Which bonus comes back is left open. The test only asks that the offer moves on by one after
    // a little more than a period.
    const int shown = Offer(game).first;
    EXPECT_NEAR(Bar(game), 1.0f, 0.02f);
    game.Game().StepSeconds(30.5);
    EXPECT_EQ(Offer(game).first, (shown + 1) % RewardedBonuses::BUTTON_COUNT);
}

TEST(RewardedBonuses, TheHeartTakesTheBoughtLevelsColourAndTheBoostItsLabel) {
    BuildingsGame game({{"DRIVER_LEVEL", 3}}, 1);
    // The heart's colour is checked after a refresh of the money, with level 3 expected to pick
    // the entry at index 3.
    game.Screen().moneyManager->Refresh();  // any money change
    EXPECT_EQ(Bonuses(game).heart->color, CheckpointColors::COLORS[3]);
    EXPECT_EQ(Bonuses(game).tBoost->text, "60s BOOST");
}

}  // namespace
