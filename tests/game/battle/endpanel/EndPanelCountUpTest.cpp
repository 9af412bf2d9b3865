#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EndPanelFixture.h"

namespace {

using battle_test::EndPanelTest;

// Counting from the shown total up to it plus the destroy earnings once more, after the video paid.
TEST_F(EndPanelTest, TheDoubledTotalCountsUpAndEndsOnTheExactTarget) {
    struct Case {
        int32_t destroyEarnings, contractReward;
        int32_t target;  // shown total + destroy earnings
        int32_t firstShown;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {0, 1, 1, 1},
        {3, 1, 7, 5},
        {49, 1, 99, 51},  // a hundredth of the target is 0: a step of 1 still gets there
        {50, 0, 100, 51},
        {345, 655, 1345, 1013},
        {900, 2000, 3800, 2938},  // steps of 38
        {1'000'000'000, 100'000'000, 2'100'000'000, 1'121'000'000},
    };
    // A siege leaves the contract reward as it is handed over.
    Open(-1, false, /*online*/ false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        panel->Initializepanel("CONTRACT COMPLETED", 0, c.destroyEarnings, c.contractReward);
        const int32_t start = c.destroyEarnings + c.contractReward;
        EXPECT_EQ(text(panel->totalearnings), EndBattlePanelScirpt::Amount(start));
        panel->HandleUserEarnedReward();

        const std::vector<std::string> shown = RunCountUp();
        ASSERT_FALSE(shown.empty());
        EXPECT_FALSE(panel->EnableUpdate);
        EXPECT_EQ(panel->actualvalue, c.target);
        EXPECT_EQ(shown.back(), EndBattlePanelScirpt::Amount(c.target));
        EXPECT_EQ(shown.front(), EndBattlePanelScirpt::Amount(c.firstShown));
        EXPECT_LE(shown.size(), 100u) << "never slower than a hundredth of the target a frame";
        // Each frame adds to the last; the total never passes the target.
        int32_t last = start;
        for (const std::string& s : shown) {
            const int32_t value = std::stoi(s);
            EXPECT_GE(value, last);
            EXPECT_LE(value, c.target);
            last = value;
        }
        w->engine.RunFrames(3);
        EXPECT_EQ(text(panel->totalearnings), EndBattlePanelScirpt::Amount(c.target)) << "stays put";
    }
}

TEST_F(EndPanelTest, TheTotalStaysAsShownUntilTheVideoPays) {
    Open(3, false, /*online*/ false);
    Earned(900, 3);
    w->gm->EndGame(true);
    w->engine.RunFrames(30);
    EXPECT_EQ(text(panel->totalearnings), "2900 $");
    EXPECT_FALSE(panel->EnableUpdate);
}

}  // namespace
