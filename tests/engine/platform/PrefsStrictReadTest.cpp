/*
 * Checks that PrefsFormat::Read refuses text the writer would not produce, and that Prefs then
 * treats such a file as damaged. One table of texts and expected reasons drives two tests: the
 * first calls the reader directly, the second puts each text on disk and opens a store on it. The
 * remaining tests cover the other side, that written values read back equal, and the form in which
 * key names from a bad file reach the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PlatformFixtures.h"
#include "platform/Prefs.h"
#include "platform/PrefsFormat.h"

using engine::Log;
using engine::Prefs;
using engine::PrefsFormat;
using platform_test::LogCapture;
using platform_test::ReadBytes;
using platform_test::TempFolder;
using platform_test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::SizeIs;

namespace {

// A file only the writer's own output passes: each of these was taken before, silently.
struct RefusedFile {
    std::string text;
    // Compared whole with the reader's message in the first test and looked for inside the log
    // line in the second, so rewording a message means changing it here too.
    const char* why;
};

// Left open on purpose: the outer object's closing brace is missing, so each entry can append
// another member and close it. It must stay above kRefused, which uses it while being initialised.
const std::string kHead = R"({"version":1,"values":{"money":{"int":5500}})";

// For numbers out of range the reported column is that of the number's last character: in the
// 1e400 case the digits fill columns 37 to 41, and the message says 41.
const RefusedFile kRefused[] = {
    // A second "values" object would have replaced the whole profile.
    {R"({"version":1,"values":{"money":{"int":5500},"name0":{"string":"T-50"}},"values":{"money":{"int":1}}})",
     "the key \"values\" is given twice"},
    {R"({"version":1,"values":{"money":{"int":5500},"money":{"int":99999999}}})",
     "the key \"values.money\" is given twice"},
    {R"({"version":1,"version":1,"values":{}})", "the key \"version\" is given twice"},
    {R"({"version":1,"values":{"money":{"int":5500,"int":1}}})", "the key \"values.money.int\" is given twice"},
    {R"({"version":1,"values":{},"byteKeys":[{"key":"ff","int":1,"key":"fe"}]})",
     "the key \"byteKeys[0].key\" is given twice"},
    // byteKeys holds only keys that are not UTF-8: anything else would override "values".
    {kHead + R"(,"byteKeys":[{"key":"6d6f6e6579","int":1}]})",
     "entry 0 of \"byteKeys\" holds a key that is UTF-8 text (\"money\"), which belongs in \"values\""},
    {kHead + R"(,"byteKeys":[{"key":"","int":1}]})",
     "entry 0 of \"byteKeys\" holds a key that is UTF-8 text (\"\"), which belongs in \"values\""},
    {kHead + R"(,"byteKeys":[{"key":"ff","int":1},{"key":"ff","int":2}]})",
     "entry 1 of \"byteKeys\" repeats an earlier key"},
    {kHead + R"(,"byteKeys":[{"key":"FF","int":1}]})", "bad entry 0 of \"byteKeys\""},
    {kHead + R"(,"byteKeys":[{"key":"ff","int":1,"float":2}]})", "bad entry 0 of \"byteKeys\""},
    // "bytes" holds only what "string" cannot.
    {R"({"version":1,"values":{"s":{"bytes":"6869"}}})", "bad value for key \"s\""},
    {R"({"version":1,"values":{"s":{"bytes":"FF"}}})", "bad value for key \"s\""},
    {kHead + R"(,"extra":{}})", "unknown member \"extra\""},
    {R"({"version":1,"values":{"x":{"float":1e400}}})", "the number 1e400 is out of range (line 1, column 41)"},
    {R"({"version":1,"values":{"x":{"int":-1e999}}})", "the number -1e999 is out of range (line 1, column 40)"},
};

TEST(PrefsStrictReadTest, EachFileOnlyTheWriterWouldNotWriteIsRefusedWithItsReason) {
    for (const RefusedFile& c : kRefused) {
        SCOPED_TRACE(c.text);
        // Starts with a value that is in none of the texts, so a reader that cleared or partly
        // filled its output before failing would be caught.
        PrefsFormat::Values values{{"kept", 7}};
        std::string why;
        EXPECT_FALSE(PrefsFormat::Read(c.text, values, why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(values, (PrefsFormat::Values{{"kept", 7}})) << "a refused file changes nothing";
    }
}

TEST(PrefsStrictReadTest, ARefusedProfileIsKeptAsideWholeAndNothingOfItIsTaken) {
    for (const RefusedFile& c : kRefused) {
        SCOPED_TRACE(c.text);
        Log log;
        LogCapture logged(log);
        TempFolder dir;
        const auto file = dir / Prefs::kFileName;
        WriteBytes(file, c.text);

        Prefs prefs(log, file);
        // Many of the texts hold a well-formed "money" before the faulty part; finding it here
        // would mean that a refused file was partly loaded.
        EXPECT_FALSE(prefs.HasKey("money"));
        ASSERT_THAT(dir.Names(), ElementsAre(MatchesRegex("prefs\\.json\\.corrupt-[0-9]{8}-[0-9]{6}")));
        EXPECT_EQ(ReadBytes(dir / dir.Names()[0]), c.text);
        ASSERT_THAT(logged.Errors(), SizeIs(1));
        EXPECT_THAT(logged.Errors()[0], HasSubstr(c.why));
    }
}

TEST(PrefsStrictReadTest, WhatTheWriterWritesReadsBackTheSame) {
    // Mixes keys and strings that are UTF-8 with ones that are not, so the "string", "bytes",
    // "values" and "byteKeys" forms are all used. NaN must stay out of this list: it never equals
    // itself, and the comparison at the end would fail.
    const PrefsFormat::Values values{{"money", 5500},
                                     {"", std::string("empty key")},
                                     {"\xff\xfe", 3},
                                     {"\x80", std::string("\xc3")},
                                     {"s", std::string("\xff")},
                                     {"f", 0.1f}};
    PrefsFormat::Values back;
    std::string why;
    ASSERT_TRUE(PrefsFormat::Read(PrefsFormat::Write(values), back, why)) << why;
    EXPECT_EQ(back, values);
}

// A bad file's key names come from the file: the error about it stays one line.
TEST(PrefsStrictReadTest, KeyNamesOfABadFileCannotForgeALogLine) {
    Log log;
    LogCapture logged(log);
    TempFolder dir;
    const auto file = dir / Prefs::kFileName;
    WriteBytes(file, R"({"version":1,"values":{"a\n[error] forged\u001b[2J":{"int":"x"}}})");
    Prefs prefs(log, file);
    ASSERT_THAT(logged.Errors(), SizeIs(1));
    // The message must show both as visible text, a backslash followed by "n" or "x1b", instead of
    // the characters themselves.
    EXPECT_THAT(logged.Errors()[0], HasSubstr("bad value for key \"a\\n[error] forged\\x1b[2J\""));
    EXPECT_EQ(logged.Errors()[0].find_first_of("\n\r\x1b"), std::string::npos);
}

}  // namespace
