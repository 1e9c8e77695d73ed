/*
 * Measures text of four scripts at one font size and checks how the size reacts to the width it
 * may fill. The unwrapped size of a line comes first, and the other widths and expected heights
 * are derived from it. A text widget must agree with the free function, and without a platform the
 * measure is zero.
 */
#include "engine/text/TextMeasure.hpp"

#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "tests/support/HeadlessEngineTest.hpp"

namespace {

// GoogleTest does not let TEST and TEST_F share a suite name, so the test without a platform has a
// suite of its own.
struct TextMeasure : HeadlessEngineTest {};

TEST_F(TextMeasure, LinesBreakAtTheWidthInEveryScript) {
    struct Case {
        engine::Font font;
        const char* text;
    };
    const Case cases[] = {
        {{"Noto Sans", "en"}, "Lemon tart, sweet and a little sour, just like me."},
        {{"Noto Sans CJK JP", "ja"}, "レモンタルト。甘くてちょっと酸っぱい。私みたいでしょ。"},
        {{"Noto Sans Arabic", "ar"}, "تارت الليمون. حلو وحامض قليلاً، تمامًا مثلي."},
        {{"Noto Sans Thai", "th"}, "ทาร์ตมะนาว หวานและเปรี้ยวนิดหน่อย เหมือนฉันเลย"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Vec2 line = engine::text::MeasureText(c.text, c.font, 50.0f, engine::text::UNBOUNDED_WIDTH);
        ASSERT_GT(line.x, 300.0f) << "the Noto fonts come with fonts-noto-core and fonts-noto-cjk";
        EXPECT_EQ(engine::text::MeasureText(c.text, c.font, 50.0f, line.x * 2.0f), line);
        EXPECT_EQ(engine::text::MeasureText(c.text, c.font, 50.0f, line.x), line);  // a box that wide holds it
        // A width of zero does not break the text after each character: it measures like an
        // unbounded line, to within one percent.
        EXPECT_NEAR(engine::text::MeasureText(c.text, c.font, 50.0f, 0.0f).x, line.x, 0.01f * line.x);

        // At 0.4 of its length the text needs at least 1 / 0.4 = 2.5 lines, so three in practice.
        // The height check allows one unit for rounding.
        const float width = line.x * 0.4f;
        const engine::Vec2 wrapped = engine::text::MeasureText(c.text, c.font, 50.0f, width);
        EXPECT_LE(wrapped.x, width);
        EXPECT_GE(wrapped.y, 3.0f * line.y - 1.0f);

        // a text widget measures the same, whatever its rectangle
        engine::Text text;
        text.text = c.text;
        text.font = c.font;
        text.fontSize = 50.0f;
        EXPECT_EQ(text.GetPreferredSize(width), wrapped);
        EXPECT_EQ(text.GetPreferredSize(engine::text::UNBOUNDED_WIDTH), line);
    }
}

TEST(TextMeasureWithoutPlatform, MeasuresNothing) {
    EXPECT_EQ(engine::text::MeasureText("Hello", {"Noto Sans", "en"}, 50.0f, 0.0f), engine::Vec2{});
}

}  // namespace
