/*
 * Checks the JSON helpers that read documents whose shape cannot be relied on. Parsing gives a
 * fallback in place of an error, member() and element() give null for whatever is not there, and
 * to_int(), to_bool() and to_text() turn a value into a plain type or a fallback. The calls can
 * therefore be chained without checks in between. Writing is covered too: member order, UTF-8 and
 * invalid bytes.
 */
#include "engine/platform/json.h"

#include <gtest/gtest.h>

#include <climits>

using engine::Json;

// The keys are deliberately out of alphabetical order, in the outer object and in the inner one,
// so a container that sorts its keys would fail here.
TEST(Json, ParseKeepsMemberOrder) {
    const Json j = engine::parse_json(R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":2,"a":1}})");
    ASSERT_TRUE(j.is_object());
    EXPECT_EQ(engine::dump_json(j), R"({"zeta":1,"alpha":[true,null,"x"],"mid":{"b":2,"a":1}})");
}

TEST(Json, MalformedOrTruncatedTextGivesTheFallback) {
    // An empty array differs from the default null fallback, and checking that it is empty shows
    // that no half-read elements leak out of texts such as "[1,2,]".
    const Json fallback = Json::array();
    const char* bad[] = {
        "",
        "   ",
        "[",
        R"([{"msg":"Hi","mid":1},{"msg":"Yo")",
        R"({"a":1,})",
        "{'a':1}",
        "[1,2,]",
        "nul",
        "[1] trailing",
        "\"unterminated",
        "[\"\xff\xfe\"]",  // invalid UTF-8
        "{\"a\":NaN}",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        const Json j = engine::parse_json(text, fallback);
        EXPECT_TRUE(j.is_array());
        EXPECT_TRUE(j.empty());
    }
    EXPECT_TRUE(engine::parse_json("{").is_null()) << "default fallback is null";
}

TEST(Json, DeepNestingGivesTheFallbackInsteadOfExhaustingTheStack) {
    // The brackets balance, so the text is well-formed and only its depth can be the reason to
    // refuse it. The test fixes no exact limit: 50 levels must pass and 100000 must not.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_EQ(engine::parse_json(deep, Json("fallback")), Json("fallback"));
    // Brackets inside strings do not count, and ordinary nesting is fine.
    const std::string in_text = "[\"" + std::string(5000, '[') + "\"]";
    EXPECT_TRUE(engine::parse_json(in_text).is_array());
    const std::string fifty = std::string(50, '[') + std::string(50, ']');
    EXPECT_TRUE(engine::parse_json(fifty).is_array());
    // An escaped quote does not end the string early.
    EXPECT_EQ(engine::parse_json(R"(["a\"[[[", 1])").size(), 2u);
}

TEST(Json, ToIntReadsNumbersAndNumericText) {
    struct Case {
        const char* doc;
        int expected;
    };
    // Fractions are cut towards zero, so -3.99 gives -3, and values out of range stop at the
    // nearest int limit. This also holds for numbers in text, where 1e-999 becomes 0 and 1e999
    // becomes INT_MAX. 18446744073709551615 is the largest unsigned 64-bit value, which a cast to
    // a signed type would turn into -1.
    const Case cases[] = {
        {"12", 12},
        {"-7", -7},
        {"3.99", 3},
        {"-3.99", -3},
        {"1e3", 1000},
        {"\"12\"", 12},
        {"\" 7\"", 7},
        {"\"-15 \"", -15},
        {"\"+4\"", 4},
        {"\"2.9\"", 2},
        {"\"1e-999\"", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"18446744073709551615", INT_MAX},
        {"1e300", INT_MAX},
        {"-1e300", INT_MIN},
        {"\"99999999999999999999999\"", INT_MAX},
        {"\"-99999999999999999999999\"", INT_MIN},
        {"\"1e999\"", INT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        // None of the expected results is -1, so a value that was not understood cannot pass
        // unnoticed.
        EXPECT_EQ(engine::to_int(engine::parse_json(c.doc), -1), c.expected);
    }
}

TEST(Json, ToIntGivesTheFallbackForEverythingElse) {
    // Text must be a number as a whole, apart from outer spaces: "12abc" does not count as 12.
    // Hex, "nan" and "inf" are refused although strtod() would take them, and a JSON true is not
    // read as 1.
    const char* docs[] = {"null",       "true",      "false",       "[]",    "[1]",   "{}",    "\"\"",  "\"  \"",
                          "\"12abc\"", "\"abc\"", "\"0x10\"", "\"nan\"", "\"inf\"", "\"+-3\"", "\"- 3\"", "\"1 2\""};
    for (const char* doc : docs) {
        SCOPED_TRACE(doc);
        EXPECT_EQ(engine::to_int(engine::parse_json(doc), -20), -20);
    }
}

TEST(Json, ToBool) {
    struct Case {
        const char* doc;
        bool fallback;
        bool expected;
    };
    // Where a value is understood, the fallback is the opposite of the expected result, so it
    // cannot be mistaken for an answer. 0.5 counts as true, which means that the number is not cut
    // to an int first. Text is matched by exact spelling: "True" is known, while "TRUE" gives the
    // fallback.
    const Case cases[] = {
        {"true", false, true},       {"false", true, false},      {"1", false, true},
        {"0", true, false},          {"-3", false, true},         {"0.0", true, false},
        {"0.5", false, true},        {"\"true\"", false, true},   {"\"True\"", false, true},
        {"\"1\"", false, true},      {"\"false\"", true, false},  {"\"False\"", true, false},
        {"\"0\"", true, false},      {"\"yes\"", true, true},     {"\"TRUE\"", false, false},
        {"null", true, true},        {"[]", true, true},          {"{}", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        EXPECT_EQ(engine::to_bool(engine::parse_json(c.doc), c.fallback), c.expected);
    }
}

TEST(Json, ToText) {
    struct Case {
        const char* doc;
        const char* expected;
    };
    // An empty string is a value and stays empty. Null, arrays and objects have no plain text form
    // and give the fallback.
    const Case cases[] = {
        {"\"no\"", "no"}, {"\"\"", ""},     {"15", "15"},         {"-2", "-2"},
        {"1.5", "1.5"},   {"true", "true"}, {"false", "false"},   {"\"日本\"", "日本"},
        {"null", "fb"},   {"[1]", "fb"},    {"{\"a\":1}", "fb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.doc);
        EXPECT_EQ(engine::to_text(engine::parse_json(c.doc), "fb"), c.expected);
    }
}

TEST(Json, MemberAndElementNeverThrow) {
    const Json doc = engine::parse_json(R"({"msg":[{"from":"mivra","mid":"12"},{"sent":"no"}],"n":null})");
    EXPECT_EQ(engine::to_int(engine::member(engine::element(engine::member(doc, "msg"), 0), "mid")), 12);
    EXPECT_EQ(engine::to_text(engine::member(engine::element(engine::member(doc, "msg"), 1), "sent")), "no");

    // Each of these is a null, whatever the shape of what it was asked of.
    EXPECT_TRUE(engine::member(doc, "absent").is_null());
    EXPECT_TRUE(engine::member(doc, "n").is_null());
    EXPECT_TRUE(engine::element(engine::member(doc, "msg"), 2).is_null());
    // The largest possible index; a bounds check that added one to it would wrap around to zero
    // and let it through.
    EXPECT_TRUE(engine::element(engine::member(doc, "msg"), static_cast<std::size_t>(-1)).is_null());
    EXPECT_TRUE(engine::element(doc, 0).is_null()) << "an object is not an array";
    EXPECT_TRUE(engine::member(engine::member(doc, "msg"), "from").is_null()) << "an array is not an object";
    EXPECT_TRUE(engine::member(Json(5), "x").is_null());
    EXPECT_TRUE(engine::element(Json("text"), 0).is_null());
    EXPECT_TRUE(engine::member(engine::element(Json(), 3), "deeper").is_null());
}

TEST(Json, DumpIsCompactKeepsUtf8AndReplacesInvalidBytes) {
    Json j = Json::object();
    j["from"] = "mivra";
    j["msg"] = "Привет, ça va? 🂡";
    j["list"] = Json::array({1, 2});
    EXPECT_EQ(engine::dump_json(j), R"({"from":"mivra","msg":"Привет, ça va? 🂡","list":[1,2]})");

    // The byte 0xff cannot occur in UTF-8. It is written as U+FFFD, the three bytes EF BF BD, and
    // the text around it is kept.
    Json bad = Json::array({std::string("ok\xff"), "fine"});
    std::string out;
    EXPECT_NO_THROW(out = engine::dump_json(bad));
    EXPECT_EQ(out, "[\"ok\xEF\xBF\xBD\",\"fine\"]");
    EXPECT_EQ(engine::dump_json(Json()), "null");

    // Text with quotes and control characters survives a round trip.
    const Json tricky = Json::array({"a\"b\\c\n\t\x01"});
    EXPECT_EQ(engine::parse_json(engine::dump_json(tricky)), tricky);
}
