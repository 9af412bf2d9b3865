/*
 * Checks how engine::LogValue renders untrusted text for the log: printable characters and
 * well-formed UTF-8 pass unchanged, while control characters, backslashes and broken byte
 * sequences become visible escapes.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/LogValue.h"

namespace {

TEST(LogValueTest, ControlCharactersAndBytesThatAreNotTextAreEscaped) {
    struct Case {
        std::string value;
        std::string logged;
    };
    // Bad UTF-8 is escaped byte by byte. The nul row gives its length, 8, because a bare literal
    // would end at the zero byte.
    const Case cases[] = {
        {"T-34-85", "T-34-85"},
        {"ad\n[error] forged", "ad\\n[error] forged"},
        {"a\rb\tc", "a\\rb\\tc"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"\x1b[2Jclear", "\\x1b[2Jclear"},
        {"del\x7f", "del\\x7f"},
        {"back\\slash", "back\\\\slash"},
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},
        {"\xff\xfe", "\\xff\\xfe"},
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"\xc2\x85next line", "\\xc2\\x85next line"},
        {"\xe2\x80\xa8separator", "\\xe2\\x80\\xa8separator"},
        {"\xc0\xaf overlong", "\\xc0\\xaf overlong"},
        {"\xed\xa0\x80 surrogate", "\\xed\\xa0\\x80 surrogate"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::LogValue(c.value), c.logged) << c.logged;
    }
}

}  // namespace
