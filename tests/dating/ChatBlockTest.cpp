/*
 * Checks a chat bubble from the outside: how it sizes itself to its message, which side of the
 * column it takes, how long it shows the typing dots and when it carries the seen mark. The first
 * three cases take a bubble from the pool under the phone's content and call Launch on it
 * directly, so they see the bubble without a conversation. The last one plays through the phone's
 * own choices, because the seen mark depends on the bubbles that come after.
 */
#include "dating/ChatBlock.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dating/ChatPhone.hpp"
#include "engine/GameObject.hpp"
#include "engine/RectTransform.hpp"
#include "engine/Time.hpp"
#include "engine/text/TextMeasure.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/AssetsManager.hpp"
#include "tests/dating/PhoneGame.hpp"

namespace {

constexpr double FRAME = 1.0 / 60.0;
constexpr float TOLERANCE = 0.01f;  // canvas units

// A bubble of the phone's pool, in the phone's column, as the phone takes one.
ChatBlock& NewBubble(PhoneGame& phone) {
    engine::GameObject* object =
        BrisqBehaviour::assetsManager()->GetPoolElement("UI", "PhoneChatBlock", phone.Phone().content.Get(), true);
    return *object->GetComponent<ChatBlock>();
}

// Puts the bubble's parts and the column in one space, so that their edges can be subtracted from
// each other.
engine::Rect CanvasRect(const engine::Component& c) { return c.GetGameObject().GetRectTransform()->GetCanvasRect(); }

TEST(ChatBlock, TheBubbleFitsItsTextUpToTheWidestBubble) {
    struct Case {
        engine::SystemLanguage language;
        const char* message;
        bool wraps;
    };
    const Case cases[] = {
        {engine::SystemLanguage::English, "Hi!", false},
        {engine::SystemLanguage::English, "See you at the bakery!", false},
        {engine::SystemLanguage::Arabic, "حسنًا، إلى اللقاء!", false},
        {engine::SystemLanguage::English,
         "Busy and sweet, my favourite kind of day, with a tray of croissants fresh out of the oven.", true},
        {engine::SystemLanguage::Japanese, "こんにちは！街で一番おいしいケーキを作るのは君だって聞いたよ。", true},
        {engine::SystemLanguage::Arabic, "مرحبًا! أخبرني أحدهم أنكِ تصنعين أفضل الكعك في المدينة.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        GameHarness::Options options;
        options.language = c.language;
        // The language is an option of the game's construction, so each message needs a phone of
        // its own.
        PhoneGame phone(options);
        for (const bool isHer : {true, false}) {
            ChatBlock& bubble = NewBubble(phone);
            bubble.Launch(c.message, isHer);
            engine::Text& text = *bubble.tMessage.front();
            const engine::Vec2 textSize = text.GetRectTransform()->sizeDelta;
            // Measured with no width limit, this is the size the message would have if it never
            // broke, the yardstick for both outcomes below.
            const engine::Vec2 oneLine = text.GetPreferredSize(engine::text::UNBOUNDED_WIDTH);
            // The bubble is the text plus fixed margins: a text of 300 by 40 gives a bubble of 400
            // by 90.
            EXPECT_EQ(bubble.GetGameObject().GetRectTransform()->sizeDelta,
                      (engine::Vec2{textSize.x + 100.0f, textSize.y + 50.0f}));
            EXPECT_EQ(bubble.background->GetRectTransform()->sizeDelta,
                      bubble.GetGameObject().GetRectTransform()->sizeDelta);
            if (c.wraps) {
                // Wrapped text may not pass 700 units, and must still be wider than 500, so
                // breaking far too early fails as well. The 1.9 asks for a second line while
                // leaving a little slack in its height.
                EXPECT_LE(textSize.x, 700.0f);
                EXPECT_GT(textSize.x, 500.0f);
                EXPECT_GE(textSize.y, 1.9f * oneLine.y);
            } else {
                EXPECT_EQ(textSize, oneLine);
            }
            // drawn in its rectangle, the text breaks where it was measured: it needs its height, no more
            EXPECT_FLOAT_EQ(text.GetPreferredHeight(), textSize.y);
            EXPECT_EQ(text.color, isHer ? ChatBlock::COLOR_DARK_GREY : engine::Color::White());
            EXPECT_EQ(bubble.background->color, isHer ? ChatBlock::COLOR_GREY : ChatBlock::COLOR_BLUE);
        }
    }
}

TEST(ChatBlock, HersSitsOnTheLeftAndThePlayersOnTheRight) {
    PhoneGame phone;
    // Read once, before the bubbles are launched: just its x and width are used below, so a change
    // in the column's height would not matter.
    const engine::Rect column = phone.Phone().content->GetCanvasRect();
    for (const bool isHer : {true, false}) {
        SCOPED_TRACE(isHer);
        ChatBlock& bubble = NewBubble(phone);
        bubble.Launch("A message of a few words to place.", isHer);
        const engine::Rect back = CanvasRect(*bubble.background);
        const engine::Rect typing = bubble.typing->GetCanvasRect();
        const engine::Rect view = bubble.view->GetCanvasRect();
        if (isHer) {
            EXPECT_NEAR(back.x - column.x, ChatBlock::SIDE_PADDING, TOLERANCE);
            EXPECT_NEAR(typing.x - column.x, ChatBlock::SIDE_PADDING, TOLERANCE);
            const engine::Rect like = bubble.like->GetCanvasRect();
            // The y of a canvas rectangle is its bottom edge, so this compares the middle of the
            // like mark with the bottom of the bubble. The next check measures the mark from the
            // column's left edge, not from the bubble's, which is why SIDE_PADDING does not appear
            // in it.
            EXPECT_NEAR(like.y + like.height / 2.0f, back.y - ChatBlock::LIKE_V_PADDING, TOLERANCE);
            EXPECT_NEAR(like.x - column.x, back.width - ChatBlock::LIKE_PADDING, TOLERANCE);
        } else {
            // The gap on the right is the column's right edge minus the bubble's, each being x
            // plus width.
            EXPECT_NEAR(column.x + column.width - (back.x + back.width), ChatBlock::SIDE_PADDING, TOLERANCE);
            EXPECT_NEAR(column.x + column.width - (typing.x + typing.width), ChatBlock::SIDE_PADDING, TOLERANCE);
            EXPECT_NEAR(column.x + column.width - (view.x + view.width), ChatBlock::VIEW_PADDING, TOLERANCE);
            EXPECT_NEAR(view.y, back.y, TOLERANCE);  // level with the bubble's bottom
        }
        EXPECT_NEAR(back.y + back.height / 2.0f, CanvasRect(bubble).y + CanvasRect(bubble).height / 2.0f, TOLERANCE);
    }
}

TEST(ChatBlock, HerBubbleTypesForASecondOfGameTimeAndAReusedOneStartsAgain) {
    PhoneGame phone;
    ChatBlock& bubble = NewBubble(phone);
    bubble.Launch("First", true);
    EXPECT_TRUE(bubble.IsTyping());
    EXPECT_FALSE(bubble.background->GetGameObject().IsActiveSelf());  // her text waits behind the dots
    // Had the first launch's timer survived, it would end the typing TYPING_DELAY minus 0.6 s
    // after the second launch, well before the check that the dots still show.
    phone.game.StepSeconds(0.6);
    bubble.Launch("Again", true);  // the first launch's end of typing must not cut this one short
    phone.game.StepSeconds(ChatPhone::TYPING_DELAY - 3 * FRAME);
    EXPECT_TRUE(bubble.IsTyping());
    // Steps from three frames before the end of typing to three frames after it, so the change is
    // pinned to a window of six frames.
    phone.game.StepSeconds(6 * FRAME);
    EXPECT_FALSE(bubble.IsTyping());
    EXPECT_TRUE(bubble.background->GetGameObject().IsActiveSelf());

    // Leaves a like mark and a running typing wait on the bubble; launching it as the player's has
    // to clear both.
    bubble.Like();
    bubble.Launch("Typing, then the player's", true);
    bubble.Launch("Mine", false);
    EXPECT_FALSE(bubble.IsTyping());
    EXPECT_FALSE(bubble.like->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(bubble.view->GetGameObject().IsActiveSelf());
    // Long enough for the abandoned typing wait to run out, which must not touch what is now the
    // player's bubble.
    phone.game.StepSeconds(2.0);
    EXPECT_FALSE(bubble.IsTyping());
    EXPECT_EQ(bubble.background->color, ChatBlock::COLOR_BLUE);

    bubble.Launch("Held", true);
    // With the scale at 0 the frames go on but game time does not, so the dots stay for these 3 s.
    // Afterwards the full delay is still needed.
    engine::Time::SetTimeScale(0.0f);
    phone.game.StepSeconds(3.0);
    EXPECT_TRUE(bubble.IsTyping());
    engine::Time::SetTimeScale(1.0f);
    phone.game.StepSeconds(ChatPhone::TYPING_DELAY + 3 * FRAME);
    EXPECT_FALSE(bubble.IsTyping());
}

TEST(ChatBlock, OnlyTheNewestBubbleShowsTheSeenMarkAndOnlyWhenItIsThePlayers) {
    PhoneGame phone;
    auto seen = [&phone] {
        std::vector<bool> marks;
        for (const PhoneGame::Bubble& b : phone.Bubbles()) {
            marks.push_back(b.seen);
        }
        return marks;
    };
    // Who starts varies from chat to chat, so chats are left and reopened until the choices show
    // after a single frame, which means the player starts. The assertion after the loop stops the
    // case if no attempt got there.
    for (int attempt = 0; attempt < 32 && !phone.ChoicesShown(); ++attempt) {
        phone.Phone().Leave();
        phone.Phone().OpenChat(3, 1);
        phone.game.StepFrames(1);
    }
    ASSERT_TRUE(phone.ChoicesShown());
    phone.game.Tap(*phone.Phone().btnChoiceFlirty);
    EXPECT_EQ(seen(), std::vector<bool>{true});
    ASSERT_TRUE(phone.StepUntilChoices());
    // Her reply is now the newest bubble: the player's line loses its mark and hers does not get
    // one.
    EXPECT_EQ(seen(), (std::vector<bool>{false, false}));
    phone.game.Tap(*phone.Phone().btnChoiceNormal);
    EXPECT_EQ(seen(), (std::vector<bool>{false, false, true}));
    ASSERT_TRUE(phone.StepUntilChoices());
    EXPECT_EQ(seen(), (std::vector<bool>{false, false, false, false}));
}

}  // namespace
