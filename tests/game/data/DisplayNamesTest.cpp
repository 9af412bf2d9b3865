// The display-name table: every kind of the catalogue has its proper name, the stored names stay
// as they are.
#include <gtest/gtest.h>

#include <string>

#include "ContentPaths.h"
#include "data/DisplayNames.h"
#include "data/Names.h"

namespace {

TEST(DisplayNamesTest, EveryCatalogueKindHasADisplayNameThatDiffersAtMostInSpellingOrCapitals) {
    const auto catalogue = data_test::RealCatalogue();
    ASSERT_FALSE(catalogue->kinds.empty());
    for (const TankKind& kind : catalogue->kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(HasDisplayName(kind.name)) << "a kind the table does not know shows as stored";
        const std::string shown = DisplayName(kind.name);
        EXPECT_FALSE(shown.empty());
        // No stored name in lower case is left: the table gives each its capitals.
        EXPECT_NE(shown, Names::Lower(shown)) << "a name shown all in lower case";
    }
}

TEST(DisplayNamesTest, KindsStoredInLowerCaseOrMisspeltShowTheirProperNames) {
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"t-34-85", "T-34-85"},
        {"m4a3e8", "M4A3E8"},
        {"Tiger", "Tiger"},
        {"M36 Jakcson", "M36 Jackson"},
        {"M24 Chaffe", "M24 Chaffee"},
        // Found ignoring the stored letter case, as catalogue lookups are.
        {"T-34-85", "T-34-85"},
        {"TIGER", "Tiger"},
        {"m36 jakcson", "M36 Jackson"},
        // A name the table does not know shows as it is stored.
        {"Maus", "Maus"},
        {"", ""},
    };
    for (const Case& c : cases) {
        std::string stored = c.stored;
        EXPECT_EQ(DisplayName(stored), c.shown) << c.stored;
        EXPECT_EQ(stored, c.stored) << "showing a name leaves the stored one as it was";
    }
}

}  // namespace
