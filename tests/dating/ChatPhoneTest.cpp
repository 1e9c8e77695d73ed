/*
 * Plays whole conversations on the phone and checks what shows and when: who opens, the choices,
 * her replies, the like that ends the chat, leaving and scrolling back. The cases step the game
 * frame by frame and tap the phone's real buttons, then read the bubbles and choices it shows.
 * Waits are checked from both sides, once just before they end and once just after. Since the
 * starter varies, most cases first reopen chats until the player is the one to begin. Some cases
 * stop game time to tell the waits that follow it from those that run in real time.
 */
#include "dating/ChatPhone.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/RectTransform.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasScaling.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "tests/dating/PhoneGame.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr double MARGIN = 3 * FRAME;  // waits end on the first frame past them

// Which texts the player saw, oldest first.
std::vector<std::string> Texts(PhoneGame& phone) {
    std::vector<std::string> texts;
    for (const PhoneGame::Bubble& b : phone.Bubbles()) {
        texts.push_back(b.text);
    }
    return texts;
}

// Opens chats until one starts the asked way: her opener first, or the player's choices at once.
bool OpenUntil(PhoneGame& phone, bool playerStarts, int girl = 3) {
    // One frame is enough to tell the starters apart, because her opener has to wait START_DELAY
    // while the player's choices come at once. On success the chat stays open with that one frame
    // already played, which callers that measure time must count. On failure the last chat has
    // been left.
    for (int attempt = 0; attempt < 32; ++attempt) {
        phone.Phone().OpenChat(girl, 1);
        phone.game.StepFrames(1);
        if (phone.ChoicesShown() == playerStarts) {
            return true;
        }
        phone.Phone().Leave();
    }
    return false;
}

TEST(ChatPhone, BothStartersOccurAndHerOpenerWaitsItsTime) {
    PhoneGame phone;
    const ChatLevel& level = phone.Level(3, 1);
    int playerStarts = 0;
    // With 40 chats the player must start more than 8 and fewer than 32 of them: wide enough for
    // chance, narrow enough to catch a starter that hardly ever occurs.
    constexpr int CHATS = 40;
    for (int i = 0; i < CHATS; ++i) {
        phone.Phone().OpenChat(3, 1);
        phone.game.StepFrames(1);
        if (phone.ChoicesShown()) {
            ++playerStarts;
            EXPECT_TRUE(phone.Bubbles().empty());  // no opener, no wait
            EXPECT_EQ(phone.Phone().tChoiceFlirty->text, level.opening.whenWeStart.flirty.text);
            EXPECT_EQ(phone.Phone().tChoiceNormal->text, level.opening.whenWeStart.normal.text);
        }
        phone.Phone().Leave();
    }
    EXPECT_GT(playerStarts, CHATS / 5);
    EXPECT_LT(playerStarts, CHATS - CHATS / 5);

    ASSERT_TRUE(OpenUntil(phone, false));
    // OpenUntil has already played one frame of the wait, so it is taken off. This stops one
    // MARGIN before her opener is due, and the next step goes one MARGIN past it.
    phone.game.StepSeconds(ChatPhone::START_DELAY - FRAME - MARGIN);
    EXPECT_TRUE(phone.Bubbles().empty());
    phone.game.StepSeconds(2 * MARGIN);
    ASSERT_EQ(Texts(phone), std::vector<std::string>{level.herOpener});
    EXPECT_TRUE(phone.Bubbles().front().hers);
    // The clock stands one MARGIN past the opener here, so taking off two of them stops one MARGIN
    // before the choices are due. They come after her typing and a time for reading.
    phone.game.StepSeconds(ChatPhone::TYPING_DELAY + ChatPhone::READING_DELAY - 2 * MARGIN);
    EXPECT_FALSE(phone.ChoicesShown());
    phone.game.StepSeconds(2 * MARGIN);
    EXPECT_TRUE(phone.ChoicesShown());
    EXPECT_EQ(phone.Phone().tChoiceFlirty->text, level.opening.whenSheStarts.flirty.text);
}

TEST(ChatPhone, ARoundShowsTheChosenLineAndItsReplyOnTime) {
    struct Case {
        bool flirty;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.flirty);
        PhoneGame phone;
        const ChatLevel& level = phone.Level(3, 1);
        ASSERT_TRUE(OpenUntil(phone, true));
        const ChatLine& chosen = c.flirty ? level.opening.whenWeStart.flirty : level.opening.whenWeStart.normal;
        const ChatLine& other = c.flirty ? level.opening.whenWeStart.normal : level.opening.whenWeStart.flirty;
        phone.game.Tap(c.flirty ? *phone.Phone().btnChoiceFlirty : *phone.Phone().btnChoiceNormal);

        // The player's own line comes at once and without typing dots, and the choices go away
        // with the tap.
        ASSERT_EQ(Texts(phone), std::vector<std::string>{chosen.text});
        EXPECT_FALSE(phone.Bubbles()[0].hers);
        EXPECT_FALSE(phone.Bubbles()[0].typing);
        EXPECT_FALSE(phone.ChoicesShown());
        // reception, reading and her typing wait before her bubble comes
        const double untilHer = ChatPhone::RECEPTION_DELAY + ChatPhone::READING_DELAY + ChatPhone::TYPING_DELAY;
        // All times from here on count from the tap. This stops one MARGIN before her bubble is
        // due, and the two margins below carry the clock to one MARGIN after it.
        phone.game.StepSeconds(untilHer - MARGIN);
        EXPECT_EQ(phone.Bubbles().size(), 1u);
        phone.game.StepSeconds(2 * MARGIN);
        ASSERT_EQ(phone.Bubbles().size(), 2u);
        EXPECT_TRUE(phone.Bubbles()[1].hers);
        EXPECT_TRUE(phone.Bubbles()[1].typing);
        // Her bubble has been typing for one MARGIN already, so a whole TYPING_DELAY more ends
        // just past the change from dots to text.
        phone.game.StepSeconds(ChatPhone::TYPING_DELAY);
        EXPECT_FALSE(phone.Bubbles()[1].typing);
        EXPECT_EQ(Texts(phone), (std::vector<std::string>{chosen.text, chosen.reply}));

        // the round takes 5.8 s after the tap; then the first round of the level offers its lines
        phone.game.StepSeconds(5.8 - untilHer - ChatPhone::TYPING_DELAY - 2 * MARGIN);
        // The steps since the tap add up to 5.8 s less one MARGIN, so the next choices must not be
        // there yet.
        EXPECT_FALSE(phone.ChoicesShown());
        phone.game.StepSeconds(2 * MARGIN);
        EXPECT_TRUE(phone.ChoicesShown());
        EXPECT_EQ(phone.Phone().tChoiceFlirty->text, level.rounds.at(0).flirty.text);
        // The line that was not chosen must leave no trace, neither as the player's text nor
        // through its reply.
        for (const std::string& text : Texts(phone)) {
            EXPECT_NE(text, other.text);
            EXPECT_NE(text, other.reply);
        }
    }
}

TEST(ChatPhone, TheConversationStandsStillWhileGameTimeDoes) {
    PhoneGame phone;
    ASSERT_TRUE(OpenUntil(phone, true));
    phone.game.Tap(*phone.Phone().btnChoiceFlirty);
    engine::Time::SetTimeScale(0.0f);
    // Ten seconds would be plenty for her reply if the conversation ran in real time. Once game
    // time moves again, 3 s are enough to bring it, so the wait was held and not lost.
    phone.game.StepSeconds(10.0);
    EXPECT_EQ(phone.Bubbles().size(), 1u);
    engine::Time::SetTimeScale(1.0f);
    phone.game.StepSeconds(3.0);
    EXPECT_EQ(phone.Bubbles().size(), 2u);
}

// Plays every round with the flirty line, up to the like button.
void PlayToTheLike(PhoneGame& phone, int girl = 3) {
    // A failed ASSERT leaves just this helper, and the calling case goes on from there.
    ASSERT_TRUE(OpenUntil(phone, true, girl));
    // The opening is answered like a round, hence the one added to the level's own rounds.
    const size_t rounds = phone.Level(girl, 1).rounds.size() + 1;
    for (size_t i = 0; i < rounds; ++i) {
        ASSERT_TRUE(phone.StepUntilChoices());
        phone.game.Tap(*phone.Phone().btnChoiceFlirty);
    }
    // Past the 5.8 s that the last round takes, so her last reply is shown and the like button is
    // up.
    phone.game.StepSeconds(6.0);
}

TEST(ChatPhone, TheLikeEndsTheChatInRealTimeAndClosesThePhone) {
    struct Case {
        bool stopTimeAfterLike;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.stopTimeAfterLike);
        PhoneGame phone;
        int ended = 0;
        phone.game.Subscribe("onChatEnd", [&ended] { ++ended; });
        PlayToTheLike(phone);
        ChatPhone& p = phone.Phone();
        ASSERT_TRUE(p.bLike->GetGameObject().IsActiveSelf());
        // While the like button shows, the elements of the footer are hidden; they come back when
        // the phone closes, ready for the next chat.
        for (const engine::Ref<engine::GameObject>& footer : p.footerElements) {
            EXPECT_FALSE(footer->IsActiveSelf());
        }
        EXPECT_FALSE(phone.ChoicesShown());

        phone.game.Tap(*p.bLike);
        // The like goes to the newest bubble, which is her last reply.
        EXPECT_TRUE(phone.Bubbles().back().liked);
        EXPECT_TRUE(phone.Bubbles().back().hers);
        EXPECT_FALSE(p.bLike->GetGameObject().IsActiveSelf());
        if (c.stopTimeAfterLike) {
            // the 1.5 s wait runs in real time; the pulse that follows holds with the game
            engine::Time::SetTimeScale(0.0f);
            // Five seconds cover the real-time wait of 1.5 s many times over, yet the end is not
            // announced, because the pulse has not moved. After that just the 0.75 s of the pulse
            // are left to play.
            phone.game.StepSeconds(5.0);
            EXPECT_EQ(ended, 0);
            engine::Time::SetTimeScale(1.0f);
            phone.game.StepSeconds(0.75 - MARGIN);
        } else {
            // With time running, the wait and the pulse add up to 2.25 s. Both branches stop one
            // MARGIN short of the end, so the checks below hold for either.
            phone.game.StepSeconds(1.5 + 0.75 - MARGIN);
        }
        EXPECT_EQ(ended, 0);
        phone.game.StepSeconds(2 * MARGIN);
        EXPECT_EQ(ended, 1);
        // The phone stays open for 3 s after onChatEnd. One MARGIN of them has passed, so this
        // stops one MARGIN before the closing.
        phone.game.StepSeconds(3.0 - 2 * MARGIN);
        EXPECT_TRUE(phone.IsOpen());
        phone.game.StepSeconds(2 * MARGIN);
        EXPECT_FALSE(phone.IsOpen());
        for (const engine::Ref<engine::GameObject>& footer : p.footerElements) {
            EXPECT_TRUE(footer->IsActiveSelf());
        }
        // The closing itself must not announce the end a second time.
        EXPECT_EQ(ended, 1);
    }
}

TEST(ChatPhone, TheClosingRunsWhileGameTimeStandsStill) {
    PhoneGame phone;
    PlayToTheLike(phone);
    phone.game.Tap(*phone.Phone().bLike);
    // The end comes 2.25 s after the like, so a quarter of a second of the closing wait is gone
    // when time stops. The 3.1 s below finish it, though no game time passes.
    phone.game.StepSeconds(2.5);  // the chat has ended
    engine::Time::SetTimeScale(0.0f);
    phone.game.StepSeconds(3.1);
    EXPECT_FALSE(phone.IsOpen());
    engine::Time::SetTimeScale(1.0f);
}

TEST(ChatPhone, ChoiceButtonsKeepNoStaleHandlers) {
    PhoneGame phone;
    ChatPhone& p = phone.Phone();
    p.btnChoiceFlirty->onClick.Add(engine::MakeHandler<>([] {}));  // left by someone else
    // Repeated chats would show handlers piling up: with two on a button, a single tap would send
    // two lines.
    for (int chat = 0; chat < 3; ++chat) {
        SCOPED_TRACE(chat);
        ASSERT_TRUE(OpenUntil(phone, true));
        EXPECT_EQ(p.btnChoiceFlirty->onClick.Count(), 1u);
        EXPECT_EQ(p.btnChoiceNormal->onClick.Count(), 1u);
        phone.game.Tap(*p.btnChoiceNormal);
        // The tap was on the other button, so answering clears both of them, not just the one
        // used.
        EXPECT_EQ(p.btnChoiceFlirty->onClick.Count(), 0u);
        ASSERT_TRUE(phone.StepUntilChoices());
        EXPECT_EQ(p.btnChoiceFlirty->onClick.Count(), 1u);
        phone.game.Tap(*p.btnChoiceFlirty);
        EXPECT_EQ(Texts(phone).size(), 3u);  // one line of the player's per tap, and her reply
        p.Leave();
    }
}

TEST(ChatPhone, TheContactedGirlShowsWithHerOwnChat) {
    PhoneGame phone;
    ASSERT_TRUE(OpenUntil(phone, true, 7));
    ChatPhone& p = phone.Phone();
    EXPECT_EQ(p.tChoiceFlirty->text, phone.Level(7, 1).opening.whenWeStart.flirty.text);
    // Makes sure the text is hers and not that of girl 0, whose file stands in when a girl has
    // none.
    EXPECT_NE(p.tChoiceFlirty->text, phone.Level(0, 1).opening.whenWeStart.flirty.text);
    const engine::Sprite portrait = BrisqBehaviour::assetsManager()->GetSprite("GIRL_7");
    for (const engine::Ref<engine::Image>& image : p.iAvatar) {
        EXPECT_EQ(image->sprite.GetName(), portrait.GetName());
    }
    for (const engine::Ref<engine::Text>& name : p.tName) {
        EXPECT_EQ(name->text, BrisqBehaviour::assetsManager()->GetGirl(7)->name);
    }
}

TEST(ChatPhone, ThePlayerCanLeaveMidChatAndComeBack) {
    PhoneGame phone;
    ASSERT_TRUE(OpenUntil(phone, true));
    phone.game.Tap(*phone.Phone().btnChoiceFlirty);
    phone.game.Tap(*phone.Phone().bBack);
    EXPECT_FALSE(phone.IsOpen());
    // Longer than a whole round, so a reply still waiting from the left chat would have had time
    // to appear or to reopen the phone.
    phone.game.StepSeconds(8.0);  // nothing of the left chat comes back
    EXPECT_FALSE(phone.IsOpen());
    ASSERT_TRUE(OpenUntil(phone, true));
    // The bubble of the first visit must be gone before the new chat shows anything.
    EXPECT_TRUE(phone.Bubbles().empty());
}

TEST(ChatPhone, ThePlayerDragsBackThroughTheChatAndTheNextLineShowsTheNewest) {
    PhoneGame phone;
    ChatPhone& p = phone.Phone();
    ASSERT_TRUE(OpenUntil(phone, true));
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(phone.StepUntilChoices());
        phone.game.Tap(*p.btnChoiceFlirty);
    }
    ASSERT_TRUE(phone.StepUntilChoices());
    engine::RectTransform& view = *p.scrollRect->GetGameObject().GetRectTransform();
    // The drag below moves 200 units. With less hidden content than that, the list would stop
    // early and the position check would mean nothing.
    ASSERT_GT(p.content->GetLocalRect().height, view.GetLocalRect().height + 200.0f);
    // In this scroll view 0 is the bottom, where the newest line is.
    EXPECT_EQ(p.scrollRect->GetVerticalNormalizedPosition(), 0.0f);

    // Pointer positions are in screen pixels, so canvas units are multiplied by the scale: at a
    // scale of 0.5, 200 units are 100 pixels.
    const float pixels = 200.0f * engine::ui::CanvasScaling::ForScreen().scale;
    const engine::Vec2 from = engine::RectTransformUtility::GetScreenCenter(view);
    // Press, move and release get a frame each, so the game sees a drag in progress and not one
    // event that begins and ends together.
    engine::Input::InjectPointer(engine::PointerAction::Press, from);
    phone.game.StepFrames(1);
    engine::Input::InjectPointer(engine::PointerAction::Move, {from.x, from.y - pixels});
    phone.game.StepFrames(1);
    engine::Input::InjectPointer(engine::PointerAction::Release, {from.x, from.y - pixels});
    phone.game.StepFrames(1);
    EXPECT_NEAR(p.content->anchoredPosition.y, -200.0f, 0.5f);  // older lines came down into view
    EXPECT_TRUE(phone.ChoicesShown());                            // a drag is no choice

    phone.game.Tap(*p.btnChoiceNormal);
    // Sending a line takes the list back to the newest bubble, even though the player had scrolled
    // away.
    EXPECT_EQ(p.scrollRect->GetVerticalNormalizedPosition(), 0.0f);
}

}  // namespace
