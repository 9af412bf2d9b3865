#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "platform/PrefsFormat.h"

using engine::PrefsFormat;
using nlohmann::json;

namespace {

// Whether the JSON library takes the bytes as text (the writer must agree on every string).
bool LibraryTakesAsText(const std::string& bytes) {
    try {
        (void)json(bytes).dump();
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

// Bytes that stress the text rules: quotes, escapes, control bytes, DEL, multi-byte characters
// and the near misses of UTF-8 (overlong, surrogate, past U+10FFFF, cut short, stray).
const char* const kPieces[] = {
    "money",
    "\"",
    "\\",
    "/",
    "\b",
    "\f",
    "\n",
    "\r",
    "\t",
    "\x01",
    "\x1f",
    "\x7f",
    " ",
    "T-34|85/1",
    "\xc3\xa9",          // é
    "\xe2\x96\xb6",      // ▶
    "\xf0\x9f\x98\x80",  // an emoji, four bytes
    "\xf4\x8f\xbf\xbf",  // U+10FFFF, the last one
    "\xc0\x80",
    "\xc1\xbf",
    "\xe0\x80\x80",
    "\xe0\x9f\xbf",
    "\xed\xa0\x80",
    "\xed\x9f\xbf",
    "\xf0\x80\x80\x80",
    "\xf0\x8f\xbf\xbf",
    "\xf4\x90\x80\x80",
    "\xf5\x80\x80\x80",
    "\xff",
    "\x80",
    "\xc3",
    "\xe2\x96",
    "\xf0\x9f\x98",
};

std::string RandomText(std::mt19937& random, int pieces) {
    std::string out;
    std::uniform_int_distribution<size_t> pick(0, std::size(kPieces) - 1);
    for (int i = 0; i < pieces; ++i) out += kPieces[pick(random)];
    return out;
}

PrefsFormat::Values RandomValues(std::mt19937& random) {
    PrefsFormat::Values values;
    std::uniform_int_distribution<int> count(0, 12), pieces(0, 3), kind(0, 3);
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
        const std::string key = RandomText(random, pieces(random));
        switch (kind(random)) {
            case 0:
                values[key] = static_cast<int32_t>(random());
                break;
            case 1: {
                // Any bits; the file keeps one NaN.
                const float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
                values[key] = std::isnan(f) ? std::numeric_limits<float>::quiet_NaN() : f;
                break;
            }
            case 2:
                values[key] = static_cast<float>(static_cast<int>(random() % 2001) - 1000) / 8.f;
                break;
            default:
                values[key] = RandomText(random, pieces(random));
                break;
        }
    }
    return values;
}

}  // namespace

// The file's text is written directly rather than through the JSON library; it must still be
// byte for byte what the library lays out, sort every key where the library would take it, and
// read back to the very same values.
TEST(PrefsFormatTextTest, TheWrittenTextIsTheLibrarysLayoutAndReadsBackExactly) {
    std::mt19937 random(20261225);
    for (int round = 0; round < 3000; ++round) {
        const PrefsFormat::Values values = RandomValues(random);
        const std::string text = PrefsFormat::Write(values);
        SCOPED_TRACE(text);
        const json doc = json::parse(text);
        ASSERT_EQ(doc.dump(2) + "\n", text);

        size_t asText = 0;
        for (const auto& [key, value] : values) {
            if (!LibraryTakesAsText(key)) continue;
            ++asText;
            ASSERT_TRUE(doc["values"].contains(key));
            if (const auto* s = std::get_if<std::string>(&value)) {
                EXPECT_EQ(doc["values"][key].contains("string"), LibraryTakesAsText(*s));
            }
        }
        EXPECT_EQ(doc["values"].size(), asText);
        EXPECT_EQ(doc.contains("byteKeys") ? doc["byteKeys"].size() : 0u, values.size() - asText);

        PrefsFormat::Values back;
        std::string why;
        ASSERT_TRUE(PrefsFormat::Read(text, back, why)) << why;
        EXPECT_EQ(PrefsFormat::Digest(back), PrefsFormat::Digest(values));
        EXPECT_EQ(back.size(), values.size());
    }
}
