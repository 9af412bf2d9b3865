/*
 * Covers the everyday behaviour of the Prefs store: typed set and get, defaults, replacing,
 * deleting, and what a second store finds on the same file. Set and delete calls change only the
 * store in memory; Save puts them on disk, and a newly constructed Prefs loads them from there.
 * Most tests therefore change one store, save it, and repeat their questions on a reloaded one.
 * One test also parses the saved JSON to pin down its layout.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/PlatformFixtures.h"
#include "platform/Prefs.h"

using namespace std::string_literals;
using engine::Log;
using engine::Prefs;
using platform_test::LogCapture;
using platform_test::ReadBytes;
using platform_test::TempFolder;

namespace {

struct PrefsTest : ::testing::Test {
    Log log;
    LogCapture logged{log};
    TempFolder dir;
    std::filesystem::path file = dir / Prefs::kFileName;

    // Builds a separate store that knows only what is on disk, so changes made since the last Save
    // are not in it.
    Prefs Reloaded() { return Prefs(log, file); }
};

// Values that a careless text conversion would alter: the sign of negative zero, the smallest
// denormal, both ends of the range and the infinities. 16777217 is 2^24 + 1, which a float can't
// hold, so the entry is really 16777216.
const float kFloats[] = {0.1f,
                         1.0f,
                         -0.0f,
                         3.14159274f,
                         1e-30f,
                         std::numeric_limits<float>::denorm_min(),
                         std::numeric_limits<float>::max(),
                         std::numeric_limits<float>::lowest(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(),
                         16777217.0f};

// The s suffix on the entry with an embedded NUL matters: as a plain literal it would end after
// "nul". Bytes that are not UTF-8 are included because JSON text can't carry them directly.
const std::string kStrings[] = {"",
                                "hi",
                                "a|b/c|d/e",
                                "\u00dcberfl\u00fcgel \u5766\u514b \U0001F680",
                                "nul\0inside"s,
                                "\xFF\xFE not utf-8 \xC0\x80",
                                "\"quoted\" \\ back\nslash\ttab",
                                std::string(5000, 'x')};

}  // namespace

TEST_F(PrefsTest, EveryTypeComesBackExactlyFromANewStoreOnTheSameFile) {
    {
        Prefs p(log, file);
        p.SetInt("money", 5500);
        p.SetInt("min", std::numeric_limits<int32_t>::min());
        p.SetInt("max", std::numeric_limits<int32_t>::max());
        for (size_t i = 0; i < std::size(kFloats); ++i) p.SetFloat("f" + std::to_string(i), kFloats[i]);
        // Kept out of the table because the table is compared bit for bit, while for NaN the test
        // asks only that some NaN comes back.
        p.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        for (size_t i = 0; i < std::size(kStrings); ++i) p.SetString("s" + std::to_string(i), kStrings[i]);
        p.SetString("key|with/odd \xE2\x82\xAC", "v");
        // A key that is not UTF-8 and ends in a NUL; the s suffix keeps that last byte as part of
        // the key.
        p.SetInt("\xFF raw key\0"s, 7);
        ASSERT_TRUE(p.Save());
    }
    Prefs p = Reloaded();
    EXPECT_EQ(p.GetInt("money"), 5500);
    EXPECT_EQ(p.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(p.GetInt("max"), std::numeric_limits<int32_t>::max());
    for (size_t i = 0; i < std::size(kFloats); ++i) {
        // Bits are compared because == would accept 0.0 for -0.0. The default of 42 is not in the
        // table, so a lost key can't pass as a match.
        EXPECT_EQ(std::bit_cast<uint32_t>(p.GetFloat("f" + std::to_string(i), 42.f)),
                  std::bit_cast<uint32_t>(kFloats[i]))
            << "float " << kFloats[i];
    }
    EXPECT_TRUE(std::isnan(p.GetFloat("nan")));
    for (size_t i = 0; i < std::size(kStrings); ++i) {
        EXPECT_EQ(p.GetString("s" + std::to_string(i), "?"), kStrings[i]) << "string " << i;
    }
    EXPECT_EQ(p.GetString("key|with/odd \xE2\x82\xAC"), "v");
    EXPECT_EQ(p.GetInt("\xFF raw key\0"s), 7);
    // Looks at entries of every level, so even a warning during the save or the reload fails the
    // test.
    EXPECT_TRUE(logged.entries.empty());
}

TEST_F(PrefsTest, FileKeepsEachValueTypeSoWholeFloatsStayFloats) {
    Prefs p(log, file);
    p.SetInt("money", 5500);
    p.SetFloat("one", 1.0f);
    p.SetFloat("x", 0.1f);
    p.SetString("s", "hi");
    ASSERT_TRUE(p.Save());

    auto doc = nlohmann::json::parse(ReadBytes(file));
    EXPECT_EQ(doc["version"], 1);
    const auto& values = doc["values"];
    // Each value is an object whose one member names its type, as in "money": {"int": 5500}; the
    // reader learns the type from that name.
    EXPECT_TRUE(values["money"]["int"].is_number_integer());
    EXPECT_EQ(values["money"]["int"], 5500);
    // The number has to be written with a fraction or exponent, as 1.0, or the JSON library would
    // take it for an integer.
    EXPECT_TRUE(values["one"]["float"].is_number_float());
    // 0.1f widened to double is about 0.10000000149, which differs from the double 0.1. Equality
    // therefore shows that the file holds the short text 0.1.
    EXPECT_EQ(values["x"]["float"].get<double>(), 0.1) << "written as the short decimal a person reads";
    EXPECT_EQ(values["s"]["string"], "hi");

    Prefs again = Reloaded();
    EXPECT_EQ(again.GetInt("one", -1), -1) << "a float never reads back as an int";
    EXPECT_EQ(again.GetFloat("one"), 1.0f);
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
    Prefs p(log, file);
    p.SetInt("i", 3);
    p.SetFloat("f", 2.5f);
    p.SetString("s", "text");
    ASSERT_TRUE(p.Save());
    // Run on the store that was filled and again on a reloaded one, so both must answer alike.
    auto check = [](const Prefs& store) {
        EXPECT_EQ(store.GetInt("missing", -4), -4);
        EXPECT_EQ(store.GetFloat("missing", 9.5f), 9.5f);
        EXPECT_EQ(store.GetString("missing", "none"), "none");
        EXPECT_EQ(store.GetInt("missing"), 0);
        EXPECT_EQ(store.GetFloat("missing"), 0.f);
        EXPECT_EQ(store.GetString("missing"), "");

        // Types are not converted into each other: the float 2.5 asked for as an int gives the
        // default -1, not 2.
        EXPECT_EQ(store.GetInt("f", -1), -1);
        EXPECT_EQ(store.GetInt("s", -1), -1);
        EXPECT_EQ(store.GetFloat("i", -1.f), -1.f);
        EXPECT_EQ(store.GetFloat("s", -1.f), -1.f);
        EXPECT_EQ(store.GetString("i", "d"), "d");
        EXPECT_EQ(store.GetString("f", "d"), "d");
        EXPECT_TRUE(store.HasKey("i") && store.HasKey("f") && store.HasKey("s"));
        EXPECT_EQ(store.GetInt("i"), 3) << "asking with the wrong type changes nothing";

        // Find shows the kind a key holds, for readers that accept another kind.
        EXPECT_EQ(store.Find("missing"), nullptr);
        // Must be an ASSERT, since the next line dereferences the pointer; on failure it leaves
        // only this lambda, not the test.
        ASSERT_NE(store.Find("f"), nullptr);
        EXPECT_EQ(std::get<float>(*store.Find("f")), 2.5f);
        EXPECT_TRUE(std::holds_alternative<int32_t>(*store.Find("i")));
        EXPECT_TRUE(std::holds_alternative<std::string>(*store.Find("s")));
    };
    check(p);
    check(Reloaded());
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheValue) {
    Prefs p(log, file);
    p.SetInt("k", 5);
    p.SetString("k", "now text");
    // A key holds one value of one type, so after SetString the former int is gone and the int
    // getter falls back to its default.
    EXPECT_EQ(p.GetInt("k", -1), -1);
    EXPECT_EQ(p.GetString("k"), "now text");
    p.SetFloat("k", 0.75f);
    EXPECT_EQ(p.GetString("k", "gone"), "gone");
    ASSERT_TRUE(p.Save());
    Prefs again = Reloaded();
    EXPECT_EQ(again.GetFloat("k"), 0.75f);
    EXPECT_EQ(again.GetInt("k", -1), -1);
}

TEST_F(PrefsTest, DeletedKeysAreGoneAndStayGoneAfterSaving) {
    Prefs p(log, file);
    EXPECT_FALSE(p.HasKey("a"));
    p.SetInt("a", 1);
    p.SetString("b", "2");
    p.SetFloat("c", 3);
    EXPECT_TRUE(p.HasKey("a"));
    p.DeleteKey("a");
    // Deleting a key that isn't there is allowed and does nothing.
    p.DeleteKey("never there");
    EXPECT_FALSE(p.HasKey("a"));
    EXPECT_EQ(p.GetInt("a", 9), 9);
    ASSERT_TRUE(p.Save());
    {
        Prefs again = Reloaded();
        EXPECT_FALSE(again.HasKey("a"));
        EXPECT_TRUE(again.HasKey("b"));
        EXPECT_TRUE(again.HasKey("c"));
    }
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("b") || p.HasKey("c"));
    // The now empty store still has to be written out; otherwise the reload would find "b" and "c"
    // from the earlier save.
    ASSERT_TRUE(p.Save());
    Prefs again = Reloaded();
    EXPECT_FALSE(again.HasKey("b") || again.HasKey("c"));
}

TEST_F(PrefsTest, NoFileMeansAnEmptyStoreAndSaveMakesMissingFolders) {
    const auto nested = dir / "a" / "b" / Prefs::kFileName;
    Prefs p(log, nested);
    EXPECT_FALSE(p.HasKey("money"));
    // Has to come before the Save, which creates the folders "a" and "b" along with the file.
    EXPECT_FALSE(std::filesystem::exists(nested)) << "reading alone writes nothing";
    p.SetInt("money", 12);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(Prefs(log, nested).GetInt("money"), 12);
    EXPECT_TRUE(logged.entries.empty());
}
