/*
 * Exercises the JSON value on its own, without typed records: parsing, navigation, typed reads,
 * building and dumping. Parse returns a result that carries either a value or an error text. From
 * there on nothing fails: a missing part reads as null, a wrong kind gives the caller's fallback,
 * and a write to the wrong kind is logged and ignored. Dump output is compared as exact text, so
 * member order, escapes and number formatting are all fixed by these tests.
 */
#include "engine/JsonUtility.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Log.hpp"

namespace {

using engine::JsonKind;
using engine::JsonValue;

// A helper that returns a value can't use ASSERT, so a failed parse is recorded and the test goes
// on with a null value. Reads on null give fallbacks, so the checks that follow fail instead of
// crashing.
JsonValue MustParse(std::string_view text) {
    engine::Result<JsonValue> parsed = JsonValue::Parse(text);
    EXPECT_TRUE(parsed.Ok()) << text << ": " << (parsed ? "" : parsed.Error());
    return parsed.ValueOr(JsonValue{});
}

TEST(JsonValue, MalformedTextIsAnErrorResult) {
    const std::string deep(100000, '[');
    const std::string deepInString = "[\"" + std::string(1000, '[') + "\"]";  // brackets in a string do not nest
    // The brackets are balanced, so depth alone is the reason to reject this text. The last check
    // accepts the same shape at exactly MAXIMUM_DEPTH, which fixes the limit from both sides.
    const std::string tooDeep =
        std::string(JsonValue::MAXIMUM_DEPTH + 1, '[') + std::string(JsonValue::MAXIMUM_DEPTH + 1, ']');
    // The text with an explicit length of 8 keeps a NUL byte after the seven characters of the
    // object; without the length the constructor would stop at the NUL and the text would be
    // valid.
    for (const std::string& text :
         {std::string(""), std::string("   "), std::string("{"), std::string("[1,]"), std::string("{\"a\":}"),
          std::string("{\"a\" 1}"), std::string("nul"), std::string("{\"a\":1} x"), std::string("'a'"),
          std::string("{a:1}"), std::string("[\"\xff\"]"), std::string("1e400"), std::string("NaN"),
          std::string("\"\\u12\""), std::string("[1] // note"), std::string("{\"a\":1}\0", 8), deep, tooDeep}) {
        // Shortened because one of the texts is 100000 characters long.
        SCOPED_TRACE(text.substr(0, 20));
        const engine::Result<JsonValue> parsed = JsonValue::Parse(text);
        ASSERT_FALSE(parsed.Ok());
        EXPECT_FALSE(parsed.Error().empty());
    }
    EXPECT_TRUE(JsonValue::Parse(deepInString).Ok());
    EXPECT_TRUE(
        JsonValue::Parse(std::string(JsonValue::MAXIMUM_DEPTH, '[') + std::string(JsonValue::MAXIMUM_DEPTH, ']')).Ok());
}

TEST(JsonValue, NavigatesAndNeverFailsOnMissingParts) {
    const JsonValue root = MustParse(R"({"zeta":1,"alpha":[10,"x",null,{"k":true}],"mid":{"s":"t"},"n":null})");
    EXPECT_TRUE(root.IsObject());
    EXPECT_EQ(root.Size(), 4u);
    EXPECT_EQ(root.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid", "n"})) << "document order";
    EXPECT_TRUE(root.Has("n"));
    // Get answers null both for a key that holds null and for a key that isn't there; only Has
    // tells them apart.
    EXPECT_TRUE(root.Get("n").IsNull());
    EXPECT_FALSE(root.Has("missing"));
    EXPECT_TRUE(root.Get("missing").IsNull());
    // Each step on null gives null again, so a long path can be read without checks in between.
    EXPECT_TRUE(root.Get("missing").Get("deeper").At(3).IsNull());

    const JsonValue alpha = root.Get("alpha");
    ASSERT_TRUE(alpha.IsArray());
    EXPECT_EQ(alpha.Size(), 4u);
    EXPECT_EQ(alpha.At(0).AsInt(), 10);
    EXPECT_EQ(alpha.At(1).AsString(), "x");
    EXPECT_TRUE(alpha.At(2).IsNull());
    EXPECT_TRUE(alpha.At(3).Get("k").AsBool());
    EXPECT_TRUE(alpha.At(4).IsNull());
    // The largest index catches a bounds check that adds to the index or narrows it to a signed
    // type.
    EXPECT_TRUE(alpha.At(std::numeric_limits<size_t>::max()).IsNull());
    EXPECT_TRUE(alpha.Get("k").IsNull()) << "an array has no keys";
    EXPECT_FALSE(alpha.Has("0"));
    EXPECT_TRUE(root.At(0).IsNull()) << "an object has no indices";
    EXPECT_EQ(root.Get("mid").Get("s").Size(), 0u);

    const auto members = root.Members();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[2].first, "mid");
    EXPECT_EQ(members[2].second.Get("s").AsString(), "t");
}

TEST(JsonValue, TypedReadsGiveTheFallbackForTheWrongKind) {
    const JsonValue v = MustParse(
        R"({"int":-7,"whole":3.0,"half":3.5,"text":"3","big":2147483648,"low":-2147483648,)"
        R"("i64":9223372036854775807,"u64":9223372036854775808,"e19":1e19,"huge":1e39,"t":true,"one":1,"obj":{}})");
    EXPECT_EQ(v.Get("int").AsInt(99), -7);
    // 3.0 has no fraction and counts as an integer, while 3.5 isn't rounded and gives the
    // fallback.
    EXPECT_EQ(v.Get("whole").AsInt(99), 3);
    EXPECT_EQ(v.Get("half").AsInt(99), 99);
    EXPECT_EQ(v.Get("text").AsInt(99), 99);
    // 2147483648 is one above the int32_t maximum, so AsInt gives the fallback instead of wrapping
    // to a negative number; AsInt64 below reads the same member exactly.
    EXPECT_EQ(v.Get("big").AsInt(99), 99);
    EXPECT_EQ(v.Get("low").AsInt(99), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(v.Get("big").AsInt64(99), 2147483648);
    EXPECT_EQ(v.Get("i64").AsInt64(99), std::numeric_limits<int64_t>::max());
    // 9223372036854775808 is 2^63, one above the int64_t maximum.
    EXPECT_EQ(v.Get("u64").AsInt64(99), 99);
    EXPECT_EQ(v.Get("e19").AsInt64(99), 99);
    EXPECT_EQ(v.Get("t").AsInt(99), 99);
    EXPECT_FLOAT_EQ(v.Get("half").AsFloat(9.0f), 3.5f);
    EXPECT_FLOAT_EQ(v.Get("int").AsFloat(9.0f), -7.0f);
    EXPECT_FLOAT_EQ(v.Get("huge").AsFloat(9.0f), 9.0f) << "beyond float";
    // 1e39 is above the float maximum of about 3.4e38 but well within a double, so the same member
    // is readable here and not as a float.
    EXPECT_DOUBLE_EQ(v.Get("huge").AsDouble(9.0), 1e39);
    EXPECT_DOUBLE_EQ(v.Get("text").AsDouble(9.0), 9.0);
    EXPECT_TRUE(v.Get("t").AsBool(false));
    EXPECT_FALSE(v.Get("one").AsBool(false)) << "numbers are not booleans";
    EXPECT_EQ(v.Get("text").AsString("fb"), "3");
    EXPECT_EQ(v.Get("int").AsString("fb"), "fb");
    EXPECT_EQ(v.Get("obj").AsString("fb"), "fb");
    EXPECT_EQ(v.Get("missing").AsInt(5), 5);
}

TEST(JsonValue, DumpEscapesTextIntoValidJson) {
    JsonValue body = JsonValue::MakeObject();
    body.SetString("quote", "say \"hi\"\\ now");
    body.SetString("lines", "a\nb\tc\r\x01");
    body.SetString("accent", "caf\xc3\xa9 \xe4\xbd\xa0");
    // Neither byte is valid UTF-8 here: 0xff never is, and 0xc3 starts a sequence that doesn't
    // continue. Dump replaces each with U+FFFD, the bytes ef bf bd, so the output stays valid.
    body.SetString("broken", "ab\xff\xc3");
    body.SetString("</script>", "");
    const std::string text = body.Dump();
    EXPECT_EQ(text,
              "{\"quote\":\"say \\\"hi\\\"\\\\ now\",\"lines\":\"a\\nb\\tc\\r\\u0001\","
              "\"accent\":\"caf\xc3\xa9 \xe4\xbd\xa0\",\"broken\":\"ab\xef\xbf\xbd\xef\xbf\xbd\",\"</script>\":\"\"}");
    const JsonValue back = MustParse(text);
    EXPECT_EQ(back.Get("quote").AsString(), "say \"hi\"\\ now");
    EXPECT_EQ(back.Get("lines").AsString(), "a\nb\tc\r\x01");
}

TEST(JsonValue, BuildsInInsertionOrder) {
    JsonValue root;  // null turns into what is first asked of it
    root.Set("b", JsonValue::MakeInt(-3));
    root.Set("a", JsonValue::MakeFloat(0.1f));
    root.Set("c", JsonValue::MakeBool(false));
    root.Set("b", JsonValue::MakeDouble(2.5));  // a replaced key keeps its place
    JsonValue list;
    list.Push(JsonValue::MakeString("x"));
    list.Push(JsonValue{});
    list.Push(JsonValue::MakeArray());
    // JSON has no NaN, so it's written as null, the same as the empty value pushed above.
    list.Push(JsonValue::MakeDouble(std::nan("")));
    root.Set("list", list);
    root.Set("empty", JsonValue::MakeObject());
    root.Set("max", JsonValue::MakeInt(std::numeric_limits<int64_t>::min()));
    EXPECT_EQ(root.Dump(),
              R"({"b":2.5,"a":0.1,"c":false,"list":["x",null,[],null],"empty":{},"max":-9223372036854775808})");
    EXPECT_EQ(JsonValue{}.Dump(), "null");
    // 16777217 is 2^24 + 1, which a float can't hold, so the literal is already 16777216 before
    // Dump sees it. The trailing .0 keeps the number recognisable as a float.
    EXPECT_EQ(JsonValue::MakeFloat(16777217.0f).Dump(), "16777216.0");
    EXPECT_FLOAT_EQ(MustParse(JsonValue::MakeFloat(3.14159f).Dump()).AsFloat(), 3.14159f);
}

TEST(JsonValue, SetAndPushOnTheWrongKindLogAndChangeNothing) {
    engine::Log::SetStderrEnabled(false);
    engine::Log::StartCapture();
    JsonValue array = JsonValue::MakeArray();
    array.Set("k", JsonValue::MakeInt(1));
    JsonValue text = JsonValue::MakeString("s");
    text.Push(JsonValue::MakeInt(1));
    const std::vector<std::string> lines = engine::Log::StopCapture();
    // Stderr comes back before the checks, because a failed ASSERT returns from the test and would
    // otherwise leave it off.
    engine::Log::SetStderrEnabled(true);
    EXPECT_EQ(array.Dump(), "[]");
    EXPECT_EQ(text.Dump(), "\"s\"");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"k\""), std::string::npos) << lines[0];
}

TEST(JsonValue, CopiesAndPartsAreIndependentValues) {
    JsonValue document = MustParse(R"({"a":{"x":1},"b":[1,2]})");
    JsonValue part = document.Get("a");
    JsonValue copy = document;

    part.Set("y", JsonValue::MakeInt(2));
    EXPECT_EQ(part.Dump(), R"({"x":1,"y":2})");
    EXPECT_EQ(document.Dump(), R"({"a":{"x":1},"b":[1,2]})");

    document.Get("b").Push(JsonValue::MakeInt(3));  // a temporary part: the document stays as it was
    document.Set("a", JsonValue::MakeInt(0));
    EXPECT_EQ(document.Dump(), R"({"a":0,"b":[1,2]})");
    EXPECT_EQ(copy.Dump(), R"({"a":{"x":1},"b":[1,2]})");
    EXPECT_EQ(part.Get("x").AsInt(), 1);

    // The argument's content is taken before the key is added, so self holds the earlier document
    // and not a cycle. That is why self still shows b as [1,2] after the next line replaces the
    // outer b.
    copy.Set("self", copy);
    copy.Set("b", copy.Get("a"));
    EXPECT_EQ(copy.Dump(), R"({"a":{"x":1},"b":{"x":1},"self":{"a":{"x":1},"b":[1,2]}})");
}

}  // namespace
