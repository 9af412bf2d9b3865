#include <gtest/gtest.h>

#include <string>

#include "EndPanelFixture.h"
#include "data/PlayerRecords.h"

namespace {

using battle_test::EndPanelTest;

// The siege's end panel counts what was destroyed and says "NEW BEST!" only when that beats the
// difficulty's best; continuing keeps the new best. A contract's panel says nothing of it.
TEST_F(EndPanelTest, ASiegeSaysNewBestOnlyWhenItBeatsTheBestAndContinuingKeepsIt) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t bestBefore;  // of that level's difficulty
        int32_t kills;
        const char* shown;
        int32_t bestAfter;
    };
    const Case cases[] = {
        {"a first siege with nothing destroyed", -1, 0, 0, "Best: 0 destroyed", 0},
        {"a first siege", -1, 0, 4, EndBattlePanelScirpt::kNewBest, 4},
        {"beaten by one", -2, 5, 6, EndBattlePanelScirpt::kNewBest, 6},
        {"equalled", -2, 5, 5, "Best: 5 destroyed", 5},
        {"short of it", -3, 12, 2, "Best: 12 destroyed", 12},
        {"a contract", 3, 0, 9, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.level, false, /*online*/ false);
        Storage& st = *w->store;
        st.records.Settle(c.level, false, c.bestBefore, st.SummerLevelStats.size());
        Earned(100 * c.kills, c.kills);
        w->gm->EndGame(false);
        ASSERT_TRUE(panelShown());
        EXPECT_EQ(text(panel->enemiesdestroyed), std::to_string(c.kills));
        EXPECT_EQ(text(panel->siegebest), c.shown);
        EXPECT_EQ(panel->newBest, std::string(c.shown) == EndBattlePanelScirpt::kNewBest);
        WaitForOpening();
        ASSERT_TRUE(continueButton().Click());
        EXPECT_EQ(st.records.SiegeBest(c.level), c.bestAfter);
    }
}

}  // namespace
