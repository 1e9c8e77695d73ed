/*
 * Drives the gallery's like and dislike buttons in a whole running game joined to a test server,
 * and checks counts, button colours, icons, stored reactions and request bodies. ReactionGame
 * starts the game, waits for the player's profile and gives short ways to the gallery, the
 * server's database and what is shown. A test seeds the database or scripts an answer before it
 * opens the gallery, then taps and reads back the screen, the server or both. Selfies are indexed
 * from 0, so index 4 is selfie 5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dating/Galery.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "framework/DataManager.hpp"
#include "framework/EventManager.hpp"
#include "scene/System.hpp"
#include "studio/RequestManager.hpp"
#include "screens/MenuGame.hpp"
#include "services/studio-server/StudioDatabase.hpp"
#include "studio/BrisqManager.hpp"
#include "studio/PlayerProfile.hpp"
#include "tests/support/StudioGame.hpp"

namespace {

constexpr int GIRL = 4;

// Both girls get the same level, so their galleries open on the same selfie index and a reaction
// carried over from girl 4 to girl 9 would be visible.
GameHarness::Options AtLevel(int level) {
    GameHarness::Options options;
    options.seedStore = [=](engine::PreferenceStore& store) {
        store.SetInt("GIRL_" + std::to_string(GIRL) + "_LEVEL", level);
        store.SetInt("GIRL_9_LEVEL", level);
    };
    return options;
}

struct ReactionGame {
    // The default level 11 unlocks all five selfies, which makes the gallery open on index 4, the
    // one most tests seed.
    explicit ReactionGame(int level = 11) : studio(engine::NetworkReachability::ViaLocalAreaNetwork,
                                                   StudioGame::Server::Up, AtLevel(level)) {
        // Player() reads its id from this profile, so reactions must not be seeded under it before
        // the first visit has ended.
        EXPECT_TRUE(studio.StepUntil([this] { return Profile().isProfilInit; })) << "the first visit never ended";
    }
    PlayerProfile& Profile() { return studio.Hub().playerProfile; }
    std::string Player() { return Profile()._id; }
    Galery& Gallery() { return *studio.game.GetSystem().menuGame->galery; }
    studio_server::StudioDatabase& Db() { return studio.server->Database(); }
    // Opens the girl's gallery and waits for both of its answers.
    void Open(int girl = GIRL) {
        // Both totals are taken before opening, so requests sent earlier in the test cannot pass
        // for the new ones. The wait also asks for nothing pending, because a counted request may
        // still lack its answer.
        const size_t mine = studio.CountTo("/get-user-reactions");
        const size_t counts = studio.CountTo("/get-selfie-reactions");
        Gallery().Open(girl);
        EXPECT_TRUE(studio.StepUntil([&] {
            return studio.CountTo("/get-user-reactions") > mine && studio.CountTo("/get-selfie-reactions") > counts &&
                   studio.Client().PendingCount() == 0;
        }));
    }
    // Serves both buttons, as a dislike goes to /like-selfie too. It suits only taps that send a
    // request; where the gallery cannot react yet, the wait would run out and fail.
    void TapAndWait(engine::Button& button) {
        const size_t sent = studio.CountTo("/like-selfie");
        studio.game.Tap(button);
        EXPECT_TRUE(studio.StepUntil([&] {
            return studio.CountTo("/like-selfie") > sent && studio.Client().PendingCount() == 0;
        }));
    }
    std::string Counts() { return Gallery().tLikes->text + "/" + Gallery().tDislikes->text; }
    engine::Color LikeColour() { return Gallery().bLike->targetGraphic->color; }
    engine::Color DislikeColour() { return Gallery().bDislike->targetGraphic->color; }
    // Looks at each child's own active flag, so an icon that has finished and been switched off is
    // not counted.
    size_t ActiveIcons(const char* name) {
        size_t count = 0;
        for (const auto& child : Gallery().iconParent->GetGameObject().GetChildren()) {
            count += child->GetName() == name && child->IsActiveSelf() ? 1 : 0;
        }
        return count;
    }

    StudioGame studio;
};

TEST(GaleryReactions, ALikeOrDislikeMovesTheCountsByTheReactionBefore) {
    // A reaction is 1 for like, -1 for dislike and 0 for none. The others alone give 3/2. With
    // before 1 the gallery opens at 4/2; a dislike then takes the like back and adds itself,
    // giving 3/3, while another like leaves 4/2.
    struct Case { int before; int tap; const char* counts; int stored; };
    // three other players liked selfie 5 and two disliked it, besides the player's own reaction
    for (const Case c : {Case{0, 1, "4/2", 1}, Case{0, -1, "3/3", -1}, Case{1, -1, "3/3", -1}, Case{-1, 1, "4/2", 1},
                         Case{1, 1, "4/2", 1}, Case{-1, -1, "3/3", -1}}) {
        SCOPED_TRACE("before " + std::to_string(c.before) + ", tap " + std::to_string(c.tap));
        ReactionGame g;
        for (const char* other : {"a", "b", "c"}) {
            g.Db().SetReaction(other, GIRL, 4, 1);
        }
        for (const char* other : {"d", "e"}) {
            g.Db().SetReaction(other, GIRL, 4, -1);
        }
        // With before 0 the player gets no entry at all, like someone who has never reacted.
        if (c.before != 0) {
            g.Db().SetReaction(g.Player(), GIRL, 4, c.before);
        }
        g.Open();
        // The seeds went to index 4, so on any other selfie the checks below would prove nothing.
        ASSERT_EQ(g.Gallery().GetSelfieIndex(), 4);
        EXPECT_EQ(g.LikeColour(), c.before == 1 ? Galery::COLOR_ROSE : Galery::COLOR_WHITE);
        EXPECT_EQ(g.DislikeColour(), c.before == -1 ? Galery::COLOR_YELLOW : Galery::COLOR_WHITE);
        g.TapAndWait(c.tap == 1 ? *g.Gallery().bLike : *g.Gallery().bDislike);
        EXPECT_EQ(g.Counts(), c.counts);
        // The label could be right by local counting alone, so the stored reaction is checked as
        // well.
        EXPECT_EQ(g.Db().PlayerReactions(g.Player(), GIRL)[4], c.stored);
        EXPECT_EQ(g.LikeColour(), c.tap == 1 ? Galery::COLOR_ROSE : Galery::COLOR_WHITE);
        EXPECT_EQ(g.DislikeColour(), c.tap == -1 ? Galery::COLOR_YELLOW : Galery::COLOR_WHITE);
    }
}

TEST(GaleryReactions, BeforeTheReactionsAnswerClicksDoNothing) {
    ReactionGame g;
    g.studio.server->Script("/get-user-reactions", {200, "", 0, studio_server::ScriptedAnswer::Fault::Hang});
    g.Gallery().Open(GIRL);
    // Steps a fixed number of frames instead of using Open(), whose wait for an empty queue could
    // not succeed while this request hangs.
    g.studio.game.StepFrames(5);
    g.studio.game.Tap(*g.Gallery().bLike);
    g.studio.game.Tap(*g.Gallery().bDislike);
    g.studio.game.StepFrames(5);
    EXPECT_FALSE(g.Gallery().CanReact());
    EXPECT_EQ(g.studio.CountTo("/like-selfie"), 0u);
    EXPECT_EQ(g.ActiveIcons("HeartLike") + g.ActiveIcons("ThumbDislike"), 0u);
}

TEST(GaleryReactions, AnotherGirlsGalleryStartsWithoutTheReactionsOfTheFirst) {
    ReactionGame g;
    g.Db().SetReaction(g.Player(), GIRL, 4, 1);
    g.Open();
    EXPECT_TRUE(g.Gallery().CanReact());
    EXPECT_EQ(g.LikeColour(), Galery::COLOR_ROSE);
    g.Gallery().Close();
    // Scripted only after the first girl's answer has arrived, so just the second gallery is left
    // waiting.
    g.studio.server->Script("/get-user-reactions", {200, "", 0, studio_server::ScriptedAnswer::Fault::Hang});
    g.Gallery().Open(9);
    g.studio.game.StepFrames(5);
    EXPECT_EQ(g.LikeColour(), Galery::COLOR_WHITE);  // not the first girl's like
    g.studio.game.Tap(*g.Gallery().bLike);
    EXPECT_EQ(g.studio.CountTo("/like-selfie"), 0u);
}

TEST(GaleryReactions, AFailedLikeWhitensBothAndTheNextCountsAsAFirstReaction) {
    ReactionGame g;
    g.Db().SetReaction("a", GIRL, 4, 1);
    g.Open();
    EXPECT_EQ(g.Counts(), "1/0");
    g.studio.server->Script("/like-selfie", {500, "{\"message\":\"down\"}"});
    // The failure has to drop the reaction as well as the count. If the like were remembered, the
    // retry would be a repeat and stay at 1/0 instead of reaching 2/0.
    g.TapAndWait(*g.Gallery().bLike);
    EXPECT_EQ(g.LikeColour(), Galery::COLOR_WHITE);
    EXPECT_EQ(g.DislikeColour(), Galery::COLOR_WHITE);
    EXPECT_EQ(g.Counts(), "1/0");
    EXPECT_TRUE(g.Gallery().CanReact());
    g.studio.server->ClearScripts();
    g.TapAndWait(*g.Gallery().bLike);
    EXPECT_EQ(g.Counts(), "2/0");
    EXPECT_EQ(g.LikeColour(), Galery::COLOR_ROSE);
}

TEST(GaleryReactions, TwoQuickLikesCountOnce) {
    ReactionGame g;
    g.Open();
    EXPECT_EQ(g.Counts(), "0/0");
    g.studio.game.Tap(*g.Gallery().bLike);
    g.studio.game.Tap(*g.Gallery().bLike);  // before the first answer
    // Both requests do go out, so the count stays at 1/0 because the second like repeats the
    // first, not because the tap was blocked.
    EXPECT_TRUE(g.studio.StepUntil(
        [&] { return g.studio.CountTo("/like-selfie") == 2 && g.studio.Client().PendingCount() == 0; }));
    EXPECT_EQ(g.Counts(), "1/0");
    EXPECT_EQ(g.ActiveIcons("HeartLike"), 2u);  // the second click took a second heart from the pool
}

TEST(GaleryReactions, EmptyOrShortCountListsShowZeros) {
    // An empty list, a list with one entry and a body that is not JSON: none of them has an entry
    // for index 4.
    for (const char* reply : {"{\"reactions\":[]}", "{\"reactions\":[{\"likes\":7,\"dislikes\":1}]}", "not json"}) {
        SCOPED_TRACE(reply);
        ReactionGame g;
        g.studio.server->Script("/get-selfie-reactions", {200, reply});
        g.Open();  // on selfie 5, which the short list lacks
        EXPECT_EQ(g.Counts(), "0/0");
        g.TapAndWait(*g.Gallery().bLike);
        EXPECT_EQ(g.Counts(), "1/0");
        // Index 0 is the one entry of the short list, so it shows 7/1 there. The like just given
        // to selfie 5 must not have changed it.
        g.studio.game.Tap(*g.Gallery().bSelect[0]);
        EXPECT_EQ(g.Counts(), std::string(reply).find("7") != std::string::npos ? "7/1" : "0/0");
    }
}

TEST(GaleryReactions, TheBodiesKeepTheirKeysInOrderAndEscapeThePlayerId) {
    ReactionGame g;
    // A quote and a backslash both need escaping in JSON. The id is set after the first visit has
    // ended, so that visit cannot overwrite it.
    g.Profile()._id = "odd\"id\\x";
    g.studio.game.GetSystem().menuGame->galery->Open(GIRL);
    EXPECT_TRUE(g.studio.StepUntil([&] { return g.studio.Client().PendingCount() == 0; }));
    // Leaves the opening selfie, so a selfie_id of 2 in the body shows that the selected index is
    // sent, counted from 0.
    g.studio.game.Tap(*g.Gallery().bSelect[2]);
    g.TapAndWait(*g.Gallery().bLike);
    const auto reactions = g.studio.server->RequestsTo("/get-user-reactions");
    ASSERT_FALSE(reactions.empty());
    // The whole string is compared, so a different key order or an unquoted number fails too.
    EXPECT_EQ(reactions.back().body, R"({"player_id":"odd\"id\\x","girl_id":"4"})");
    const auto counts = g.studio.server->RequestsTo("/get-selfie-reactions");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back().body, R"({"girl_id":"4"})");
    EXPECT_EQ(g.studio.server->RequestsTo("/like-selfie").back().body,
              R"({"player_id":"odd\"id\\x","girl_id":"4","selfie_id":"2","liked":"1"})");
    EXPECT_EQ(g.Db().PlayerReactions("odd\"id\\x", GIRL)[2], 1);
}

TEST(GaleryReactions, TheHeartFliesAndTheThumbShakesThenBothGoBackToThePool) {
    ReactionGame g;
    g.Open();
    g.studio.game.Tap(*g.Gallery().bLike);
    EXPECT_EQ(g.ActiveIcons("HeartLike"), 1u);
    g.studio.game.Tap(*g.Gallery().bDislike);
    EXPECT_EQ(g.ActiveIcons("ThumbDislike"), 1u);
    g.studio.game.StepSeconds(1.3);  // the heart's fade ends at 1.25 s
    EXPECT_EQ(g.ActiveIcons("HeartLike"), 0u);
    EXPECT_EQ(g.ActiveIcons("ThumbDislike"), 1u);
    // With the 1.3 s before, this makes 2.1 s, just past the end of the shake.
    g.studio.game.StepSeconds(0.8);  // the thumb's shake ends at 2 s
    EXPECT_EQ(g.ActiveIcons("ThumbDislike"), 0u);
    g.studio.game.Tap(*g.Gallery().bLike);  // a finished heart flies again from its start
    // The pool still holds one heart after two likes, because the second like came when the first
    // heart had finished.
    EXPECT_EQ(BrisqBehaviour::assetsManager()->PoolSize("UI", "HeartLike"), 1u);
}

}  // namespace
