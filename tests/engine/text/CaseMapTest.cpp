/*
 * Checks upper- and lower-casing of UTF-8 text under the rules of a given language, comparing the
 * exact bytes that come back. Tables of input, language code and expected output run through
 * ToLower and ToUpper. They cover letters whose mapping depends on the language or on their place
 * in a word, scripts without case, unknown language codes and malformed bytes.
 */
#include "engine/text/CaseMap.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* text;
    const char* language;
    const char* mapped;
};

TEST(CaseMap, ToLowerFollowsTheLanguage) {
    // The same "I" gives a dotless ı in Turkish and a plain i in English, so the language must
    // reach the mapping. Scripts without case come back unchanged.
    for (const Case& c : {
             Case{"HELLO World", "en", "hello world"},
             Case{"I", "tr", "ı"},
             Case{"İZMİR ISPARTA", "tr", "izmir ısparta"},
             Case{"ÇAĞRI", "tr", "çağrı"},
             Case{"LIKE", "tr", "lıke"},  // why translation keys are lower-cased with "en"
             Case{"I", "en", "i"},
             Case{"İ", "en", "i\xcc\x87"},        // i and a combining dot above, outside Turkish
             Case{"ΣΑΣ ΟΔΟΣ", "en", "σας οδος"},  // final sigma at the end of each word
             Case{"STRASSE Straße", "de", "strasse straße"},
             Case{"ÀÉÎÕÜ", "fr", "àéîõü"},
             Case{"ПРИВЕТ", "ru", "привет"},
             Case{"TIẾNG VIỆT", "vi", "tiếng việt"},
             Case{"ＡＢＣ", "ja", "ａｂｃ"},
             Case{"こんにちは 你好 สวัสดี مرحبا नमस्ते 안녕", "ko", "こんにちは 你好 สวัสดี مرحبا नमस्ते 안녕"},
             Case{"", "en", ""},
         }) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.language);
        EXPECT_EQ(engine::text::ToLower(c.text, c.language), c.mapped);
    }
}

TEST(CaseMap, ToUpperFollowsTheLanguage) {
    // The result can have more letters than the input: ß becomes SS and the single ligature
    // character in "ﬁn" becomes F and I. An empty or unknown code still maps plain letters.
    for (const Case& c : {
             Case{"straße", "de", "STRASSE"},
             Case{"istanbul ılık", "tr", "İSTANBUL ILIK"},
             Case{"istanbul", "en", "ISTANBUL"},
             Case{"istanbul", "az", "İSTANBUL"},  // a code outside the game's list still reaches ICU
             Case{"ﬁn", "en", "FIN"},
             Case{"άλφα", "en", "ΆΛΦΑ"},
             Case{"άλφα", "el", "ΑΛΦΑ"},  // Greek drops the accents in capitals
             Case{"ação", "br", "AÇÃO"},
             Case{"ação", "pt", "AÇÃO"},
             Case{"привет", "ru", "ПРИВЕТ"},
             Case{"tiếng việt", "vi", "TIẾNG VIỆT"},
             Case{"ｂ 繁體", "zh-Hant", "Ｂ 繁體"},
             Case{"b 简体", "zh-Hans", "B 简体"},
             Case{"select your language", "ar", "SELECT YOUR LANGUAGE"},
             Case{"i", "xx-unknown", "I"},
             Case{"i", "", "I"},
         }) {
        SCOPED_TRACE(testing::Message() << c.text << " in " << c.language);
        EXPECT_EQ(engine::text::ToUpper(c.text, c.language), c.mapped);
    }
}

TEST(CaseMap, BytesThatAreNotUtf8PassThrough) {
    for (const Case& c : {
             // The literal is split because a hex escape takes as many hex digits as follow:
             // written in one piece, "def" would be read as part of \xff.
             Case{"abc\xff"
                  "def",
                  "en",
                  "ABC\xff"
                  "DEF"},
             Case{"a\xc0\xafz", "en", "A\xc0\xafZ"},        // an overlong slash
             Case{"\xed\xa0\x80x", "en", "\xed\xa0\x80X"},  // an encoded surrogate
             Case{"\x80i", "tr", "\x80İ"},                  // a lone continuation byte
             Case{"ok\xe2\x82", "en", "OK\xe2\x82"},        // cut in the middle of a character
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::text::ToUpper(c.text, c.language), c.mapped);
    }
    // The lengths are given explicitly, since a string view made from a plain literal would end at
    // the NUL and the B after it would go untested.
    EXPECT_EQ(engine::text::ToLower(std::string_view("A\0B", 3), "en"), std::string_view("a\0b", 3));
    // The four-character code is cut to "tr", so the Turkish dotted capital comes out.
    EXPECT_EQ(engine::text::ToUpper("i", std::string_view("tr\0x", 4)), "İ") << "a NUL ends the code";
}

}  // namespace
