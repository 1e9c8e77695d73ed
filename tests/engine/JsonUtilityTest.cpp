/*
 * Converts JSON text to typed values and back, and compares the results with exact expected ones.
 * The record types below supply the field lists: JsonFields pairs a JSON key with a member
 * pointer, and FromJson and ToJson work from that tuple. A failed parse comes back as a result
 * with an error, while a field that doesn't fit its member leaves the default in place and the
 * parse still succeeds. The fixture captures the log around each test, so the checks can also
 * count the lines that a failure writes.
 */
#include "engine/JsonUtility.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Log.hpp"

namespace {

using engine::JsonField;
using engine::JsonUtility;

// The reply default is neither empty nor null, so a test can tell a reply that was missing from
// the text from one that was read as empty.
struct Line {
    std::string text;
    std::string reply = "...";

    // The tuple order is also the order ToJson writes, and the string, not the member's name, is
    // the key looked up in the text.
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("text", &Line::text), JsonField("reply", &Line::reply));
    }
    bool operator==(const Line&) const = default;
};

// Every supported field type once, each with a default that is not the type's zero.
struct Sample {
    bool flag = true;
    int32_t count = 7;
    int64_t wide = -1;
    float ratio = 0.5f;
    double precise = 1.25;
    std::string name = "none";
    std::vector<int32_t> numbers{1, 2};
    std::vector<std::vector<std::string>> grid;
    std::map<std::string, double> revenue;
    std::map<std::string, Line> linesByKey;
    std::vector<Line> lines;
    // These values differ from Line's own defaults, which shows whether a partly given nested
    // record starts from the owner's values or from a fresh Line.
    Line line{"hello", "hi"};
    std::vector<bool> bits;

    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("flag", &Sample::flag), JsonField("count", &Sample::count), JsonField("wide", &Sample::wide),
            JsonField("ratio", &Sample::ratio), JsonField("precise", &Sample::precise),
            JsonField("name", &Sample::name), JsonField("numbers", &Sample::numbers), JsonField("grid", &Sample::grid),
            JsonField("revenue", &Sample::revenue), JsonField("linesByKey", &Sample::linesByKey),
            JsonField("lines", &Sample::lines), JsonField("line", &Sample::line), JsonField("bits", &Sample::bits));
    }
    bool operator==(const Sample&) const = default;
};

// The body of a comment sent to the server: field order is the wire order.
struct CommentRequest {
    std::string player_id;
    int32_t girl_id = 0;
    int32_t selfie_id = 0;
    int32_t language_id = 0;
    std::string comment;

    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("player_id", &CommentRequest::player_id), JsonField("girl_id", &CommentRequest::girl_id),
            JsonField("selfie_id", &CommentRequest::selfie_id), JsonField("language_id", &CommentRequest::language_id),
            JsonField("comment", &CommentRequest::comment));
    }
};

// Failures here are expected and logged, so stderr is silenced and the lines are captured instead.
// TearDown has to undo both, since the log settings are static and would carry over into later
// tests of the same program.
class JsonUtilityTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderrEnabled(false);
        engine::Log::StartCapture();
    }
    void TearDown() override {
        engine::Log::StopCapture();
        engine::Log::SetStderrEnabled(true);
    }
};

TEST_F(JsonUtilityTest, ReadsEveryFieldType) {
    const auto parsed = JsonUtility::FromJson<Sample>(R"({
        "flag": false, "count": -12, "wide": 9007199254740993, "ratio": 0.25, "precise": 2.125,
        "name": "Zo\u00e9 \"Z\"", "numbers": [], "grid": [["a"], [], ["b", "c"]],
        "revenue": {"b": 1.5, "a": 2}, "linesByKey": {"k": {"text": "t"}},
        "lines": [{"text": "one", "reply": "r1"}, {"reply": "r2"}], "line": {"text": "x"},
        "bits": [true, false, true]
    })");
    ASSERT_TRUE(parsed.Ok()) << parsed.Error();
    const Sample& s = *parsed;
    EXPECT_FALSE(s.flag);
    EXPECT_EQ(s.count, -12);
    // This is 2^53 + 1; a reader that went through a double would yield 9007199254740992.
    EXPECT_EQ(s.wide, 9007199254740993);  // past a double's exact range
    EXPECT_EQ(s.ratio, 0.25f);
    EXPECT_EQ(s.precise, 2.125);
    EXPECT_EQ(s.name, "Zo\xc3\xa9 \"Z\"");
    EXPECT_TRUE(s.numbers.empty()) << "an empty list replaces the default";
    EXPECT_EQ(s.grid, (std::vector<std::vector<std::string>>{{"a"}, {}, {"b", "c"}}));
    // The map sorts by key, so the document's order of b before a is gone, and the whole number 2
    // is accepted for a double.
    EXPECT_EQ(s.revenue, (std::map<std::string, double>{{"a", 2.0}, {"b", 1.5}}));
    EXPECT_EQ(s.linesByKey.at("k"), (Line{"t", "..."}));
    // New elements start from Line's own defaults: the second one has no text and gets the empty
    // string, not a value from the element before it.
    EXPECT_EQ(s.lines, (std::vector<Line>{{"one", "r1"}, {"", "r2"}}));
    EXPECT_EQ(s.line, (Line{"x", "hi"})) << "a nested field missing from the text keeps its owner's default";
    EXPECT_EQ(s.bits, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(engine::Log::CapturedContains("JsonUtility"));
}

// A field that can't be used is skipped without failing the parse. In the last text 2147483648 is
// one more than int32_t holds, and 1e300 is too large for both int64_t and float.
TEST_F(JsonUtilityTest, MissingUnknownAndWrongKindFieldsKeepDefaults) {
    const Sample defaults;
    const char* texts[] = {
        "{}",
        R"({"unknown": 1, "nested": {"flag": false}, "Count": 3})",  // keys match exactly
        R"({"flag": 1, "count": "5", "wide": 1.5, "ratio": "x", "precise": null, "name": 5, "numbers": {},
            "grid": "a", "revenue": [], "linesByKey": 3, "lines": {}, "line": [], "bits": true})",
        R"({"count": 2147483648, "wide": 1e300, "ratio": 1e300})",  // numbers that do not fit
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto parsed = JsonUtility::FromJson<Sample>(text);
        ASSERT_TRUE(parsed.Ok()) << parsed.Error();
        EXPECT_EQ(*parsed, defaults);
    }
}

// Unlike a record's field, a bad element has no earlier value to keep, so it becomes a default one
// and holds its position: [1, "two", 3.5, 4] gives 1, 0, 0, 4 and the list's length stays four.
TEST_F(JsonUtilityTest, ElementsOfTheWrongKindBecomeDefaultElements) {
    const auto parsed = JsonUtility::FromJson<Sample>(
        R"({"numbers": [1, "two", 3.5, 4], "lines": [5, {"text": "ok"}], "revenue": {"a": "x", "b": 2}})");
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed->numbers, (std::vector<int32_t>{1, 0, 0, 4}));
    EXPECT_EQ(parsed->lines, (std::vector<Line>{{"", "..."}, {"ok", "..."}}));
    EXPECT_EQ(parsed->revenue, (std::map<std::string, double>{{"a", 0.0}, {"b", 2.0}}));
}

TEST_F(JsonUtilityTest, MalformedTextOrAnotherRootKindIsALoggedError) {
    // The texts fail for two reasons: some aren't one complete JSON document, while [{}], null and
    // "text" are valid JSON whose root isn't the object a record needs.
    for (const char* text : {"", "{", "{\"count\": 1,}", "[{}]", "null", "\"text\"", "{\"count\": 1} {}"}) {
        SCOPED_TRACE(text);
        // A new capture for each text keeps the count of one below from including lines of earlier
        // passes.
        engine::Log::StartCapture();
        const auto parsed = JsonUtility::FromJson<Sample>(text);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_TRUE(engine::Log::CapturedContains("JsonUtility: ")) << "one log line per failure";
        EXPECT_EQ(engine::Log::Captured().size(), 1u);
    }
}

TEST_F(JsonUtilityTest, RootsNeedNotBeRecords) {
    EXPECT_EQ(JsonUtility::FromJson<std::vector<int32_t>>("[3, 1]").ValueOr({}), (std::vector<int32_t>{3, 1}));
    EXPECT_EQ((JsonUtility::FromJson<std::map<std::string, std::string>>(R"({"k": "v"})").ValueOr({})),
              (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_EQ(JsonUtility::FromJson<int32_t>("42").ValueOr(0), 42);
    // An empty object isn't taken for an empty list: the root's kind has to match the requested
    // type.
    EXPECT_FALSE(JsonUtility::FromJson<std::vector<int32_t>>("{}").Ok());
    EXPECT_EQ(JsonUtility::ToJson(std::vector<std::string>{"a", "b"}), R"(["a","b"])");
}

TEST_F(JsonUtilityTest, WritesFieldsInDeclarationOrderWithEscapedText) {
    // Covers what needs escaping (quote, newline, backslash) next to what must pass through
    // unchanged (the slash and the four UTF-8 bytes of the emoji). The zero selfie_id is still
    // written.
    const CommentRequest request{"p\"1", 3, 0, 17, "so cute \xf0\x9f\x98\x8d\n\"really\" \\o/"};
    EXPECT_EQ(JsonUtility::ToJson(request), R"({"player_id":"p\"1","girl_id":3,"selfie_id":0,"language_id":17,)"
                                            "\"comment\":\"so cute \xf0\x9f\x98\x8d\\n\\\"really\\\" \\\\o/\"}");
    EXPECT_EQ(JsonUtility::ToJson(Line{}), R"({"text":"","reply":"..."})");
}

TEST_F(JsonUtilityTest, WrittenRecordsReadBackEqual) {
    Sample sample;
    sample.flag = false;
    sample.count = std::numeric_limits<int32_t>::min();
    sample.wide = std::numeric_limits<int64_t>::max();
    sample.ratio = 0.1f;
    sample.precise = 1.0 / 3.0;
    sample.name = "tab\there \x01";
    sample.grid = {{"x", ""}, {}};
    sample.revenue = {{"interstitial", 0.0123}, {"banner", 1e-7}};
    sample.linesByKey = {{"z", {"a", "b"}}, {"", {}}};
    sample.lines = {{"1", "2"}};
    sample.bits = {false};
    const std::string text = JsonUtility::ToJson(sample);
    // The float must be printed as a float: widened to double first, 0.1f would come out as
    // 0.10000000149011612. The comma in the search text makes sure the number ends after 0.1.
    EXPECT_NE(text.find("\"ratio\":0.1,"), std::string::npos) << text;
    const auto back = JsonUtility::FromJson<Sample>(text);
    ASSERT_TRUE(back.Ok()) << back.Error();
    // The comparison is exact, so 1.0 / 3.0 and 1e-7 must be written with enough digits to give
    // the same bits back, and the empty map key must survive as well.
    EXPECT_EQ(*back, sample);
}

}  // namespace
