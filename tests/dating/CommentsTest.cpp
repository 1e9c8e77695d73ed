/*
 * Checks the comments under a girl's selfie and the player's profile menu against a running studio
 * server. A case prepares the server's database or scripts an answer, opens the screen, acts
 * through its fields and buttons, and then compares what is shown with the requests received and
 * the data stored. CommentsGame holds the game together with its server and does the waiting,
 * since an answer takes several frames to arrive. The first cases need no server: they check how a
 * row reads dates and words the age of a comment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dating/CommentsSection.hpp"
#include "dating/Galery.hpp"
#include "dating/MenuProfil.hpp"
#include "dating/MessageBloc.hpp"
#include "engine/Device.hpp"
#include "engine/GameObject.hpp"
#include "engine/JsonUtility.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/ScrollPosition.hpp"
#include "engine/ui/Text.hpp"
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

constexpr int GIRL = 2;
constexpr int SELFIE = 1;
constexpr int ENGLISH = 0;

// The key spells out girl 2, so it has to change together with GIRL. The level is captured by
// value, because the lambda runs after this function has returned.
GameHarness::Options AtLevel(int level) {
    GameHarness::Options options;
    options.seedStore = [=](engine::PreferenceStore& store) { store.SetInt("GIRL_2_LEVEL", level); };
    return options;
}

// Construction waits until the player's profile is ready, because the server cases need its id.
// Open comes before ScrollToEnd or Send, which act on the screen it has prepared.
struct CommentsGame {
    explicit CommentsGame(int level = 5)
        : studio(engine::NetworkReachability::ViaLocalAreaNetwork, StudioGame::Server::Up, AtLevel(level)) {
        EXPECT_TRUE(studio.StepUntil([this] { return studio.Hub().playerProfile.isProfilInit; }));
    }
    CommentsSection& Comments() { return *studio.game.GetSystem().menuGame->galery->commentsSection; }
    studio_server::StudioDatabase& Db() { return studio.server->Database(); }
    std::string Player() { return studio.Hub().playerProfile._id; }
    // Steps the game until no request is waiting for its answer. The result is false when that
    // does not happen in time, so callers wrap it in an expectation.
    bool Settled() { return studio.StepUntil([this] { return studio.Client().PendingCount() == 0; }); }
    // Prepares the screen as its owner would, then opens it and waits for the first page.
    void Open(int selfie = SELFIE) {
        Comments().InitMyComments(GIRL);
        Comments().Init(GIRL, selfie);
        Comments().Display();
        // Waiting for a new list request comes before Settled, because the number of pending
        // requests can be zero before the list has been asked for. Comparing with the earlier
        // count keeps this right when a request was already made.
        const size_t pages = studio.CountTo("/get-comments");
        EXPECT_TRUE(studio.StepUntil([&] { return studio.CountTo("/get-comments") > pages; }));
        EXPECT_TRUE(Settled());
    }
    void ScrollToEnd() {
        // For this list 1 is the end, where the oldest loaded rows give way to the next page. The
        // frame after it lets the section notice the new position before Settled looks for
        // requests.
        engine::ui::SetVerticalNormalizedPosition(*Comments().scrollRect,
                                                  *Comments().content->GetGameObject().GetRectTransform(), 1.0f);
        studio.game.StepFrames(1);
        EXPECT_TRUE(Settled());
    }
    void Send(const std::string& text) {
        Comments().tField->SetText(text);
        // Counted before the tap, so that a second Send in the same case waits for its own request
        // and not for the first one.
        const size_t sent = studio.CountTo("/post-comment");
        studio.game.Tap(*Comments().bSend);
        EXPECT_TRUE(studio.StepUntil([&] { return studio.CountTo("/post-comment") > sent; }));
        EXPECT_TRUE(Settled());
    }
    // Writes straight into the database, without requests from the game. The names are `who` plus
    // a number, other0, other1 and so on, so each comment of a call has its own author; groups
    // that share a selfie need different names.
    void Others(int count, int selfie = SELFIE, const std::string& who = "other") {
        for (int i = 0; i < count; ++i) {
            Db().PostComment(who + std::to_string(i), GIRL, selfie, ENGLISH, "comment " + std::to_string(i));
        }
    }
    size_t ActiveRows() {
        size_t rows = 0;
        for (const engine::Ref<MessageBloc>& row : Comments().GetComments()) {
            rows += row && row->GetGameObject().IsActiveSelf() ? 1 : 0;
        }
        return rows;
    }

    StudioGame studio;
};

TEST(MessageBloc, TheTimeAgoOfARow) {
    constexpr int64_t NOW = 1767052800;
    GameHarness game;  // the clock is the run's
    // Pins the clock, so that the ages below are exact however long the run takes.
    engine::Device::Get().fixedUnixSeconds = NOW;
    struct Case { int64_t secondsAgo; const char* shown; };
    // Ages are cut down to whole units, never rounded up: 20 days are "2w", 100 days "3m" and 800
    // days "2y". Minutes go in steps of five, so 59 gives "55min" and 4 gives "now". A date in the
    // future, as from a clock that runs behind, is "now" as well.
    for (const Case c : {Case{0, "now"}, Case{4 * 60, "now"}, Case{-3600, "now"}, Case{7 * 60, "5min"},
                         Case{59 * 60, "55min"}, Case{61 * 60, "1h"}, Case{23 * 3600, "23h"}, Case{3 * 86400, "3d"},
                         Case{20 * 86400, "2w"}, Case{100 * 86400, "3m"}, Case{800 * 86400, "2y"}}) {
        SCOPED_TRACE(c.secondsAgo);
        EXPECT_EQ(MessageBloc::GetTimeAgo(NOW - c.secondsAgo), c.shown);
    }
}

TEST(MessageBloc, ServerDatesReadAndOthersAreRefused) {
    // The result is in Unix seconds and the date is read as UTC. Both forms are accepted, with a
    // space or with T and Z; the second example adds its 2 h, 40 min and 9 s to the same midnight.
    EXPECT_EQ(MessageBloc::ParseDate("2026-12-30 00:00:00"), 1798588800);
    EXPECT_EQ(MessageBloc::ParseDate("2026-12-30T02:40:09Z"), 1798588800 + 2 * 3600 + 40 * 60 + 9);
    EXPECT_EQ(MessageBloc::ParseDate("2024-02-29 12:00:00"), 1709208000);
    EXPECT_EQ(MessageBloc::ParseDate("1970-01-01 00:01:05"), 65);
    // The whole text has to fit the pattern and its values have to be possible: month 13, hour 25,
    // a missing time and trailing words are all refused by an empty result.
    for (const char* bad : {"", "yesterday", "2026-13-30 00:00:00", "2026-12-30", "2026-12-30 25:00:00",
                            "2026-12-30 00:00:00 trailing"}) {
        EXPECT_FALSE(MessageBloc::ParseDate(bad).has_value()) << bad;
    }
}

TEST(CommentsSection, WritingOpensAtLevelFive) {
    // The stored level 5 is the one the placeholder counts as level 6, so 4 is the last closed
    // value and 5 the first open one.
    struct Case { int level; const char* placeholder; bool open; };
    for (const Case c : {Case{4, "GIRL LEVEL 6 REQUIRED", false}, Case{5, "Add a comment...", true}}) {
        SCOPED_TRACE(c.level);
        CommentsGame g(c.level);
        g.Open();
        EXPECT_EQ(g.Comments().tPlaceholder->text, c.placeholder);
        EXPECT_EQ(g.Comments().tField->interactable, c.open);
        // The send button shows in both rows; what closes writing is the field, which takes no
        // input.
        EXPECT_TRUE(g.Comments().bSend->GetGameObject().IsActiveSelf());
        EXPECT_FALSE(g.Comments().bEdit->GetGameObject().IsActiveSelf());
    }
}

TEST(CommentsSection, PagesOfTwentyLoadAsTheListReachesItsEnd) {
    CommentsGame g;
    // Pages of 20 split these into 20, 20 and 5. The last one is short, which tells the section
    // that there is nothing more to ask for.
    g.Others(45);
    g.Others(3, SELFIE + 1);  // another selfie's comments stay out
    g.Open();
    EXPECT_EQ(g.Comments().GetComments().size(), 20u);
    g.ScrollToEnd();
    EXPECT_EQ(g.Comments().GetCurrentPage(), 1);
    EXPECT_EQ(g.Comments().GetComments().size(), 40u);
    g.ScrollToEnd();
    EXPECT_EQ(g.Comments().GetComments().size(), 45u);
    g.ScrollToEnd();  // a short page was the last
    EXPECT_EQ(g.studio.CountTo("/get-comments"), 3u);
    const auto first = engine::JsonValue::Parse(g.studio.server->RequestsTo("/get-comments").front().body);
    ASSERT_TRUE(first);
    // Compares the names in the order they were written, so a reordered body fails too. Quantity
    // and page travel as strings, unlike the numeric girl_id of a posted comment.
    EXPECT_EQ(first->Keys(), (std::vector<std::string>{"player_id", "girl_id", "selfie_id", "quantity", "page",
                                                       "language_id"}));
    EXPECT_EQ(first->Get("quantity").AsString(), "20");
    EXPECT_EQ(first->Get("page").AsString(), "0");
}

TEST(CommentsSection, ThePlayerDragsTheListBetweenItsEndsAndItsEndLoadsTheNextPage) {
    CommentsGame g;
    g.Others(25);
    g.Open();
    // The view is a plain rectangle here, not a scroll component, so the positions are read from
    // the list itself.
    engine::RectTransform& view = *g.Comments().scrollRect;
    engine::RectTransform& list = *g.Comments().content->GetGameObject().GetRectTransform();
    const auto dragUp = [&](float units) {  // canvas units, from the list's middle, over a few frames
        const float pixels = units * engine::ui::CanvasScaling::ForScreen().scale;
        const engine::Vec2 from = engine::RectTransformUtility::GetScreenCenter(view);
        engine::Input::InjectPointer(engine::PointerAction::Press, from);
        g.studio.game.StepFrames(1);
        for (int step = 1; step <= 4; ++step) {
            // The way is split into four equal moves: 600 units at a scale of 0.5 are 300 pixels,
            // reached through 75, 150 and 225.
            engine::Input::InjectPointer(engine::PointerAction::Move, {from.x, from.y + pixels * step / 4.0f});
            g.studio.game.StepFrames(1);
        }
        engine::Input::InjectPointer(engine::PointerAction::Release, {from.x, from.y + pixels});
        g.studio.game.StepFrames(1);
    };
    // The farthest the list can move: a list of 3000 units in a view of 1000 ends at 2000. Worked
    // out anew on each call, as the list grows with a new page.
    const auto end = [&] { return list.GetLocalRect().height - view.GetLocalRect().height; };
    // Keeps the drags of the table, which reach 800 at most, far from the end, where they would
    // load a page.
    ASSERT_GT(end(), 2000.0f);
    EXPECT_EQ(list.anchoredPosition.y, 0.0f);

    struct Case {
        float up;
        float y;  // where the list's top stands above the view's top afterwards
    };
    // The rows build on each other: 0 plus 600 is 600, less 250 is 350, less 900 would be below
    // zero and stops at 0, and 800 more gives 800.
    for (const Case c : {Case{600.0f, 600.0f}, Case{-250.0f, 350.0f}, Case{-900.0f, 0.0f}, Case{800.0f, 800.0f}}) {
        SCOPED_TRACE(c.up);
        dragUp(c.up);
        EXPECT_NEAR(list.anchoredPosition.y, c.y, 0.5f);  // one to one with the pointer, stopped at the top
    }
    EXPECT_TRUE(g.Settled());
    EXPECT_EQ(g.studio.CountTo("/get-comments"), 1u);  // the middle of the list asks for nothing

    // Drags until the end is reached; the limit of 12 keeps a list that will not move from looping
    // for ever.
    for (int drag = 0; drag < 12 && list.anchoredPosition.y < end() - 0.5f; ++drag) {
        dragUp(900.0f);
    }
    EXPECT_NEAR(list.anchoredPosition.y, end(), 0.5f);
    EXPECT_TRUE(g.Settled());
    EXPECT_EQ(g.studio.CountTo("/get-comments"), 2u);
    EXPECT_EQ(g.Comments().GetCurrentPage(), 1);
    EXPECT_EQ(g.Comments().GetComments().size(), 25u);

    // Without these frames the height would not yet count the five added rows, and the end
    // measured next would be too near.
    g.studio.game.StepFrames(2);  // the new rows take their places
    const float lastEnd = end();
    for (int drag = 0; drag < 6; ++drag) {
        dragUp(900.0f);
    }
    EXPECT_NEAR(list.anchoredPosition.y, lastEnd, 0.5f);  // stopped at the last row
    // The position helper must agree with the measured offset that this is the end.
    EXPECT_EQ(engine::ui::GetVerticalNormalizedPosition(view, list), 1.0f);
    EXPECT_TRUE(g.Settled());
    EXPECT_EQ(g.studio.CountTo("/get-comments"), 2u);  // a short page was the last
}

TEST(CommentsSection, APageHoldingTheOwnCommentStillLeadsToTheNext) {
    CommentsGame g;
    g.Others(10, SELFIE, "older");
    g.Db().PostComment(g.Player(), GIRL, SELFIE, ENGLISH, "mine");
    g.Others(15, SELFIE, "newer");  // the own comment sits inside the first page
    g.Open();
    // The first page holds 20 comments whichever end the list starts from, and the player's is
    // among them, so 19 rows are left.
    EXPECT_EQ(g.Comments().GetComments().size(), 19u);  // the own row is skipped, and shown apart
    ASSERT_TRUE(g.Comments().GetMyMessageBloc());
    EXPECT_EQ(g.Comments().GetMyMessageBloc()->tMessage->text, "mine");
    g.ScrollToEnd();
    // Whether a page is full depends on the 20 comments received and not on the 19 rows shown.
    // Counting rows would take this page for the last one, and the six remaining comments would
    // not load.
    EXPECT_EQ(g.studio.CountTo("/get-comments"), 2u);
    EXPECT_EQ(g.Comments().GetComments().size(), 25u);
}

TEST(CommentsSection, SendEditAndResendKeepOneOwnComment) {
    CommentsGame g;
    g.Open();
    g.Send("first words");
    // After sending, the edit button takes the place of the send button and the field is locked,
    // until a tap on edit turns this round.
    EXPECT_TRUE(g.Comments().bEdit->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(g.Comments().bSend->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(g.Comments().tField->interactable);
    ASSERT_TRUE(g.Comments().GetMyMessageBloc());
    EXPECT_EQ(g.Comments().GetMyMessageBloc()->tTime->text, "now");
    g.studio.game.Tap(*g.Comments().bEdit);
    EXPECT_TRUE(g.Comments().tField->interactable);
    EXPECT_TRUE(g.Comments().bSend->GetGameObject().IsActiveSelf());
    g.Send("second words");
    // The second sending replaces the first comment, on the screen and in the database alike; a
    // second entry in either would fail here.
    ASSERT_EQ(g.Comments().GetMyComments().size(), 1u);
    EXPECT_EQ(g.Comments().GetMyComments()[0].comment, "second words");
    const auto stored = g.Db().PlayerComments(g.Player(), GIRL, ENGLISH);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].comment, "second words");
}

// The one-line field never holds a line break: quotes, backslashes and other scripts are what can be typed.
TEST(CommentsSection, ThePostBodyCarriesQuotesBackslashesAndAnyScriptExactly) {
    CommentsGame g;
    g.Open();
    // Besides quotes and a backslash, the hex escapes give UTF-8 sequences of two, three and four
    // bytes, so a body that handles text byte by byte wrongly would show.
    const std::string text = "She said \"hi\" \\ back: h\xC3\xA9llo \xE2\x9D\xA4 \xF0\x9F\x92\x96 \xD0\xBF\xD1\x80\xD0\xB8";
    g.Send(text);
    const auto posted = g.studio.server->RequestsTo("/post-comment");
    ASSERT_EQ(posted.size(), 1u);
    const auto body = engine::JsonValue::Parse(posted[0].body);
    ASSERT_TRUE(body) << posted[0].body;
    EXPECT_EQ(body->Keys(), (std::vector<std::string>{"player_id", "girl_id", "selfie_id", "language_id", "comment"}));
    EXPECT_TRUE(body->Get("girl_id").IsNumber());
    // Compared after parsing, so the way the body escapes a character is free as long as the text
    // comes back unchanged.
    EXPECT_EQ(body->Get("comment").AsString(), text);
    EXPECT_EQ(g.Db().PlayerComments(g.Player(), GIRL, ENGLISH).at(0).comment, text);
}

TEST(CommentsSection, TheNoInternetRowShowsOnceAndGoesOnReconnection) {
    CommentsGame g;
    g.Open();
    for (int i = 0; i < 3; ++i) {
        g.studio.game.Events().TriggerEvent("onInternetError");
    }
    const engine::Ref<MessageBloc> row = g.Comments().GetErrorMessageBloc();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->tName->text, "NO INTERNET");
    EXPECT_EQ(row->tMessage->text, "Check your connection and retry");
    size_t shown = 0;
    // GetErrorMessageBloc gives one row even if several were added, so the active rows in the list
    // are counted directly. Children without a message block and inactive ones are passed over.
    for (const auto& child : g.Comments().content->GetGameObject().GetChildren()) {
        const MessageBloc* bloc = child->GetComponent<MessageBloc>();
        shown += bloc != nullptr && child->IsActiveSelf() && bloc->tName->text == "NO INTERNET" ? 1 : 0;
    }
    EXPECT_EQ(shown, 1u);
    g.studio.game.Events().TriggerEvent("onInternetOkay");
    EXPECT_FALSE(g.Comments().GetErrorMessageBloc());
    // The reference taken earlier still reaches the row, which shows that it was really hidden and
    // not merely forgotten by the section.
    EXPECT_FALSE(row->GetGameObject().IsActiveSelf());
}

TEST(CommentsSection, AFailedOwnCommentsLoadStillLoadsTheList) {
    CommentsGame g;
    g.Others(3);
    // Scripted before Open, because opening is what sends the request. The failure must neither
    // hold back the list nor leave the section marked as loading.
    g.studio.server->Script("/get-my-comments", {500, "{\"message\":\"down\"}"});
    g.Open();
    EXPECT_EQ(g.Comments().GetComments().size(), 3u);
    EXPECT_FALSE(g.Comments().IsLoading());
}

TEST(CommentsSection, UnreadableDatesAndAvatarsAreShownPlainly) {
    CommentsGame g;
    // "soon" is no date and "cat" is no icon number. The row is still shown with its text, with an
    // empty time and icon 0 in their place.
    g.studio.server->Script("/get-comments",
                            {200, R"([{"player_id":"x","player_name":"Ann","player_infos":"cat","updated_at":"soon",)"
                                  R"("comment":"hello","language_id":0,"selfie_id":1,"status":0}])"});
    g.Open();
    ASSERT_EQ(g.Comments().GetComments().size(), 1u);
    const MessageBloc& row = *g.Comments().GetComments()[0];
    EXPECT_EQ(row.tMessage->text, "hello");
    EXPECT_EQ(row.tTime->text, "");
    EXPECT_EQ(row.icon->sprite.GetName(), "USER_ICON_0");
}

TEST(CommentsSection, ARejectedOwnCommentIsMarked) {
    CommentsGame g;
    // A status of -1 marks the comment as rejected. Its selfie and language ids match those the
    // screen is opened with, so it is taken as the player's comment for this selfie.
    g.studio.server->Script("/get-my-comments",
                            {200, R"([{"player_id":"me","player_name":"Me","player_infos":"3","updated_at":)"
                                  R"("2026-12-30 00:00:00","comment":"too rude","language_id":0,"selfie_id":1,"status":-1}])"});
    g.Open();
    EXPECT_TRUE(g.Comments().bRejected->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(g.Comments().bEdit->GetGameObject().IsActiveSelf());
    // The rejected text is put back in the field, and the edit button lets the player change it.
    EXPECT_EQ(g.Comments().tField->GetText(), "too rude");
}

TEST(MenuProfil, NamesOfFiveToThirtyUnitsAreSentOthersRefused) {
    const std::string heart = "\xF0\x9F\x92\x96";  // two 16-bit units
    struct Case { std::string name; bool sent; };
    // Length is counted in 16-bit units, not in bytes or visible characters. Fifteen hearts make
    // 30 units and pass, and one letter more makes 31 and is refused. Two hearts take eight bytes
    // but count as four units, which is too short.
    const std::vector<Case> cases = {
        {"abcd", false},          {"abcde", true},
        {std::string(30, 'x'), true}, {std::string(31, 'x'), false},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", false},  // four characters in eight bytes
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true},
        {"ab" + heart + "c", true},  // five units
        {heart + heart, false},       // four units
        [&] { std::string s; for (int i = 0; i < 15; ++i) s += heart; return Case{s, true}; }(),
        [&] { std::string s = "a"; for (int i = 0; i < 15; ++i) s += heart; return Case{s, false}; }(),
        {"Quote\"Back\\slash", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each name, so the count of /change-name requests starts from zero every
        // time.
        CommentsGame g;
        MenuProfil& profile = *g.Comments().menuProfil;
        profile.Display();
        g.studio.game.StepFrames(1);
        g.studio.game.Tap(*profile.bEdit);
        profile.tInput->SetText(c.name);
        g.studio.game.Tap(*profile.bValidate);
        EXPECT_TRUE(g.Settled());
        // A refused name must not reach the server at all, so its request count stays at 0.
        EXPECT_EQ(g.studio.CountTo("/change-name"), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(g.Db().FindPlayer(g.Player())->name, c.name);
            EXPECT_EQ(profile.tName->text, c.name);
            EXPECT_TRUE(profile.bEdit->GetGameObject().IsActiveSelf());
        } else {
            EXPECT_TRUE(profile.bValidate->GetGameObject().IsActiveSelf());  // still editing
        }
    }
}

TEST(MenuProfil, FailuresChangeNothing) {
    CommentsGame g;
    MenuProfil& profile = *g.Comments().menuProfil;
    const std::string name = g.studio.Hub().playerProfile._name;
    // Both answers are scripted before anything is sent, so the name and the icon each meet a
    // failure.
    g.studio.server->Script("/change-name", {500, "{}"});
    g.studio.server->Script("/change-infos", {500, "{}"});
    profile.Display();
    g.studio.game.StepFrames(1);
    g.studio.game.Tap(*profile.bEdit);
    profile.tInput->SetText("Someone Else");
    g.studio.game.Tap(*profile.bValidate);
    profile.SelectIcon(6);
    EXPECT_TRUE(g.Settled());
    // The local name changes just when the server has accepted it. After the failure the old one
    // stays, and the menu is still in editing, so the player can try again.
    EXPECT_EQ(g.studio.Hub().playerProfile._name, name);
    EXPECT_TRUE(profile.bValidate->GetGameObject().IsActiveSelf());
    EXPECT_NE(g.studio.Hub().playerProfile.GetSpriteIndex(), 6);
    // Asks whether the key exists before reading it, since a failed change may leave nothing
    // stored under it.
    EXPECT_FALSE(g.studio.game.HasStored("SPRITE_INDEX") && g.studio.game.StoredInt("SPRITE_INDEX") == 6);
}

TEST(MenuProfil, AChosenAvatarReachesTheServerAndTheCommentsFollow) {
    CommentsGame g;
    g.Open();
    MenuProfil& profile = *g.Comments().menuProfil;
    g.studio.game.Tap(*g.Comments().bProfil);
    ASSERT_TRUE(profile.GetGameObject().IsActiveSelf());
    // Icon 7 is the eighth one, so fewer entries than that would leave nothing to choose.
    ASSERT_GE(profile.content->GetGameObject().GetChildCount(), 8u);
    profile.SelectIcon(7);
    EXPECT_TRUE(g.Settled());
    EXPECT_EQ(g.studio.game.StoredInt("SPRITE_INDEX"), 7);
    // The server keeps the icon number as text in the player's infos, while the game stores it as
    // an integer.
    EXPECT_EQ(g.Db().FindPlayer(g.Player())->infos, "7");
    EXPECT_EQ(profile.icon->sprite.GetName(), "USER_ICON_7");
    // The comments screen behind the menu follows without being opened again.
    EXPECT_EQ(g.Comments().iconUser->sprite.GetName(), "USER_ICON_7");
}

}  // namespace
