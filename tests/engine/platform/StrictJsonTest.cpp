/*
 * Checks a JSON parser that is stricter than nlohmann's: it refuses repeated keys, numbers out of
 * range, deep nesting and anything after the document, and says where the fault lies. Parse fills
 * the output and an error, from which PathText and Problem make the texts compared here. Accepted
 * input must give the same value as nlohmann's own parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/StrictJson.h"

using engine::StrictJson;
using Fault = StrictJson::Fault;
using nlohmann::json;

namespace {

// A null path means the path isn't checked, as for syntax faults. An empty path is a real
// expectation: it is what a repeated empty key at the top level gives.
struct RefusedCase {
    std::string text;
    Fault fault;
    const char* path;
    const char* problem;
};

TEST(StrictJsonTest, RefusesWhatNlohmannWouldTakeOrThrowOnAndSaysWhere) {
    // For a number the column is that of its last character: 1e400 fills columns 35 to 39, so 39
    // is reported. Texts with a NUL are built with an explicit length, since a plain C string
    // would end there.
    const RefusedCase cases[] = {
        {R"({"version":1,"values":{},"values":{}})", Fault::DuplicateKey, "values", "key given twice"},
        {R"({"values":{"money":{"int":1},"money":{"int":2}}})", Fault::DuplicateKey, "values.money", "key given twice"},
        {R"({"a":[{"b":1},{"c":{"d":1,"d":1}}]})", Fault::DuplicateKey, "a[1].c.d", "key given twice"},
        {R"({"":1,"":2})", Fault::DuplicateKey, "", "key given twice"},
        {R"({"tanks":[{"name":"T-50","Damage":1e400}]})", Fault::NumberOutOfRange, "tanks[0].Damage",
         "the number 1e400 is out of range (line 1, column 39)"},
        {"[1,\n -2e999]", Fault::NumberOutOfRange, "[1]", "the number -2e999 is out of range (line 2, column 7)"},
        {std::string(StrictJson::kMaxDepth + 1, '['), Fault::TooDeep,
         "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
         "[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]",
         "nested deeper than 64 levels"},
        {R"({"a":1} {"b":2})", Fault::Syntax, nullptr, "not valid JSON (line 1, column 9)"},
        {"", Fault::Syntax, nullptr, "not valid JSON (line 1, column 1)"},
        {"{\"a\":\"\xff\"}", Fault::Syntax, nullptr, "not valid JSON (line 1, column 7)"},
        // nlohmann's reader stops at a NUL byte as at the end of the text.
        {std::string("{\"a\":1}\0garbage", 15), Fault::Syntax, nullptr, "not valid JSON (line 1, column 8)"},
        {std::string("[1,\n2]\n\0", 8), Fault::Syntax, nullptr, "not valid JSON (line 3, column 1)"},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.text);
        json out;
        StrictJson::Error error;
        EXPECT_FALSE(StrictJson::Parse(c.text, out, error));
        EXPECT_EQ(error.fault, c.fault);
        if (c.path) {
            EXPECT_EQ(StrictJson::PathText(error.path), c.path);
        }
        EXPECT_EQ(error.Problem(), c.problem);
    }
}

TEST(StrictJsonTest, WhatWasReadBeforeTheFaultNamesTheEntry) {
    json out;
    StrictJson::Error error;
    ASSERT_FALSE(StrictJson::Parse(R"({"tanks":[{"name":"T-50"},{"name":"KV-1","tier":1,"tier":2}]})", out, error));
    EXPECT_EQ(StrictJson::PathText(error.path), "tanks[1].tier");
    // The output keeps what was read before the fault, so a caller can name the faulty entry in
    // its message.
    EXPECT_EQ(out["tanks"][1]["name"], "KV-1");
    EXPECT_EQ(out["tanks"][1]["tier"], 1) << "the first of the two is what was read";
}

TEST(StrictJsonTest, AcceptsWhatNlohmannReadsTheSameWay) {
    // The third text repeats "a" at different depths and in neighbouring objects; a key is a
    // duplicate only within one object. 18446744073709551615 is the largest unsigned 64-bit value.
    for (const std::string text : {R"({"version":1,"values":{"money":{"int":5500},"x":{"float":0.5}}})",
                                   R"([1, -2, 3.5, 18446744073709551615, 1e300, true, false, null, "\u00e9"])",
                                   R"({"a":{"a":{"a":1}},"b":[{"a":1},{"a":2}]})", R"("plain")", "  7  "}) {
        SCOPED_TRACE(text);
        json out;
        StrictJson::Error error;
        ASSERT_TRUE(StrictJson::Parse(text, out, error)) << error.Problem();
        EXPECT_EQ(out, json::parse(text));
        EXPECT_EQ(error.fault, Fault::None);
    }
    json deep;
    StrictJson::Error error;
    // Exactly the allowed depth passes; one bracket more is refused in the first test.
    EXPECT_TRUE(StrictJson::Parse(std::string(StrictJson::kMaxDepth, '[') + std::string(StrictJson::kMaxDepth, ']'),
                                  deep, error));
}

}  // namespace
