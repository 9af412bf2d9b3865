/*
 * Compares what the end-of-battle panel says with what leaving it pays, for won, replayed, lost
 * and siege battles, with and without doubling. A battle is opened, given earnings and ended; the
 * panel's texts are read, a video may double the earnings through a visible count-up, and continue
 * then settles the money and loads the menu. The total and the settlement line are different sums:
 * the total leaves out the bonus that continuing adds. Further tests cover the banner colour, the
 * count-up frame by frame, a battle with no earnings, and presses that come too early, twice or
 * during the count-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "EndPanelFixture.h"
#include "ui/Image.h"
#include "ui/UiStyle.h"

namespace {

using battle_test::EndPanelTest;

// One battle with the texts and the payment expected from it. The expected values are written out
// as literals or plain sums, so a mistake in the panel's arithmetic cannot repeat itself in the
// test.
struct StatementCase {
    const char* name;
    int32_t level;
    bool nextUnlocked;  // the level after it was open before the battle
    bool win;
    int32_t destroyEarnings;
    int32_t kills;
    bool doubled;
    // What the panel shows.
    const char* title;
    // "0 $" stands for a reward that could still be won but was missed; "NO REWARD" for a battle
    // that had none to give, such as a replay, a siege or the last level.
    const char* contract;
    // Earnings, doubled if the video was watched, plus the contract reward, but without the bonus.
    // First win: 900 + 2000 = 2900; doubled: 1800 + 2000 = 3800.
    const char* total;  // after any count-up
    // What continuing pays, and whether the next level is open afterwards.
    int32_t moneyGained;
    // For a lost level this repeats nextUnlocked: losing neither opens the next level nor closes
    // one that was open.
    bool nextUnlockedAfter;
};

// The ladder pays 500 x Level + 500: level 3 pays 2000, level 29 15000, level 30 15500.
TEST_F(EndPanelTest, StatementAndSettlementForEveryOutcome) {
    const StatementCase cases[] = {
        {"first win", 3, false, true, 900, 3, false, "CONTRACT COMPLETED", "2000 $", "2900 $", 900 + 900 + 2000, true},
        {"first win, doubled", 3, false, true, 900, 3, true, "CONTRACT COMPLETED", "2000 $", "3800 $",
         900 + 900 + 900 + 2000, true},
        {"replay", 3, true, true, 900, 3, false, "CONTRACT COMPLETED", "NO REWARD", "900 $", 900 + 900, true},
        {"replay, doubled", 3, true, true, 900, 3, true, "CONTRACT COMPLETED", "NO REWARD", "1800 $", 900 * 3, true},
        {"lost", 5, false, false, 300, 1, false, "CONTRACT FAILED", "0 $", "300 $", 300 + 300, false},
        {"lost, doubled", 5, false, false, 300, 1, true, "CONTRACT FAILED", "0 $", "600 $", 300 * 3, false},
        {"lost a level completed before", 5, true, false, 300, 1, false, "CONTRACT FAILED", "NO REWARD", "300 $",
         300 + 300, true},
        {"siege", -2, false, false, 700, 4, false, "SIEGE ENDED", "NO REWARD", "700 $", 700 + 700, false},
        {"siege, doubled", -2, false, false, 700, 4, true, "SIEGE ENDED", "NO REWARD", "1400 $", 700 * 3, false},
        {"first win of the second-to-last level", 29, false, true, 900, 3, false, "CONTRACT COMPLETED", "15000 $",
         "15900 $", 900 + 900 + 15000, true},
        // The last level has no next one to open, so the settlement pays no reward for it, and
        // the panel promises none although the director offered one.
        {"the last level", 30, false, true, 900, 3, false, "CONTRACT COMPLETED", "NO REWARD", "900 $", 900 + 900,
         false},
    };
    for (const StatementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.level, c.nextUnlocked);
        Earned(c.destroyEarnings, c.kills);
        w->gm->EndGame(c.win);
        ASSERT_TRUE(panelShown());

        EXPECT_EQ(text(panel->maintext), c.title);
        EXPECT_EQ(text(panel->enemiesdestroyed), std::to_string(c.kills));
        const std::string destroy = std::to_string(c.destroyEarnings) + " $";
        EXPECT_EQ(text(panel->enemiesearnings), destroy);
        EXPECT_EQ(text(panel->contractearnings), c.contract);
        // The bonus equals the destroy earnings whatever the outcome, and the video does not
        // change this line's expected value because it is read before any doubling.
        EXPECT_EQ(text(panel->premiumbonus), "+ " + destroy) << "shown apart from the total";
        EXPECT_EQ(text(panel->doubleMoneyBtnText), content::EndPanelView::kDoubleText);
        EXPECT_EQ(text(panel->contractearningsCaption),
                  c.level < 0 ? EndBattlePanelScirpt::kSiegeRow : EndBattlePanelScirpt::kContractRow);
        const std::string added = "+ " + std::to_string(c.moneyGained) + " $";

        if (c.doubled) {
            // Doubling adds the destroy earnings once more, so the amount before the video is the
            // final one less that share. First win, doubled: 4700 - 900 = 3800.
            EXPECT_EQ(text(panel->settlementearnings), "+ " + std::to_string(c.moneyGained - c.destroyEarnings) + " $")
                << "before the video: what continuing would add now";
            WatchVideo();
            RunCountUp();
            EXPECT_EQ(text(panel->doubleMoneyBtnText), EndBattlePanelScirpt::kDoubled);
        }
        // From here on both kinds of row are checked alike: the doubled ones have finished
        // counting, the others show what they opened with.
        EXPECT_EQ(text(panel->totalearnings), c.total);
        EXPECT_EQ(text(panel->settlementearnings), added) << "exactly what continuing adds";
        w->engine.RunFrames(1);
        const engine::GameObject* hint = w->engine.Find("EndCanvas/EndPanel/Frame/DoubleHint");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->GetComponent<engine::Label>()->text,
                  c.doubled ? content::EndPanelView::kDoubledHint : content::EndPanelView::kDoubleHint);

        WaitForOpening();
        const int32_t before = w->store->PlayerMoney;
        ASSERT_TRUE(continueButton().Click());
        EXPECT_EQ(w->store->PlayerMoney - before, c.moneyGained);
        // Index c.level holds the entry of the level after it, so level 29 checks level 30's
        // entry. Sieges have negative levels and level 30 has no successor, so neither may be used
        // as an index here.
        if (c.level >= 0 && c.level < 30) {
            EXPECT_EQ(w->store->SummerLevelStats[size_t(c.level)].unlocked, c.nextUnlockedAfter);
        }
        EXPECT_EQ(w->store->earned, 0) << "the hand-off is cleared";
        EXPECT_TRUE(w->store->BFB);

        // The scene changes only when the next frame runs, which is why the money and the store
        // are checked before it.
        w->engine.RunFrames(1);
        EXPECT_EQ(activeScene(), LoadingSellect::kLoadingScene);
        EXPECT_EQ(LoadingSellect::sceneIndex, 0);
        EXPECT_FALSE(LoadingSellect::loadFromName);
        EXPECT_EQ(LoadingSellect::delay, 0);
    }
}

// The title is overwritten with the winning text in every row. A banner coloured by reading the
// title would turn to the winning colour for the lost battle and the siege, so those two rows are
// the ones that can catch it.
TEST_F(EndPanelTest, TheBannerTakesTheOutcomesColourWhateverTheTitleReads) {
    struct Case {
        const char* name;
        int32_t level;
        bool win;
        engine::Color banner;
    };
    const Case cases[] = {
        {"won", 3, true, engine::UiStyle::kGood.WithAlpha(0.3f)},
        {"lost", 5, false, engine::UiStyle::kBad.WithAlpha(0.3f)},
        {"siege", -2, false, engine::UiStyle::kPanelEdge.WithAlpha(0.9f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.level, false, /*online*/ false);
        w->gm->EndGame(c.win);
        // A title changed by hand does not change what the banner says about the battle.
        panel->maintext->text = "CONTRACT COMPLETED";
        // The frame gives the banner a chance to react to the changed title before its colour is
        // read.
        w->engine.RunFrames(1);
        const engine::GameObject* banner = w->engine.Find("EndCanvas/EndPanel/Frame/Banner");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->GetComponent<engine::Image>()->color, c.banner);
    }
}

// The line under the total counts up with it, never past what the settlement pays, and ends on it.
TEST_F(EndPanelTest, TheSettlementLineCountsUpWithTheTotal) {
    Open(3, false);
    Earned(900, 3);
    w->gm->EndGame(true);
    EXPECT_EQ(text(panel->settlementearnings), "+ 3800 $");
    WatchVideo();
    // Starts at the amount shown before doubling, 900 + 900 + 2000, so the first step may not fall
    // below it either.
    int32_t last = 3800;
    int steps = 0;
    // The limit of 500 frames keeps a count-up that never finishes from hanging the test; the
    // final text check then fails instead.
    while (panel->EnableUpdate && steps < 500) {
        w->engine.RunFrames(1);
        ++steps;
        const std::string shown = text(panel->settlementearnings);
        ASSERT_EQ(shown.rfind("+ ", 0), 0u) << shown;
        // Dropping "+ " leaves text such as "3800 $", and stoi stops at the space.
        const int32_t value = std::stoi(shown.substr(2));
        EXPECT_GE(value, last) << "it only counts up";
        EXPECT_LE(value, 4700);
        // Step by step with the total: it stays the bonus and the reward above it.
        const int32_t total = std::stoi(text(panel->totalearnings));
        // The gap is the bonus of 900, since the total already holds the reward: 2900 against 3800
        // at the start, 3800 against 4700 at the end.
        EXPECT_EQ(value, total + 900) << "total " << total;
        last = value;
    }
    EXPECT_GT(steps, 10) << "counted, not jumped";
    EXPECT_EQ(text(panel->settlementearnings), "+ 4700 $");
    WaitForOpening();
    const int32_t before = w->store->PlayerMoney;
    ASSERT_TRUE(continueButton().Click());
    EXPECT_EQ(w->store->PlayerMoney - before, 4700);
}

// A lost battle without earnings leaves the double button with nothing to work on, so it is
// disabled and says why. Settling would add 0, and the line still shows that amount instead of
// staying empty.
TEST_F(EndPanelTest, WithNothingDestroyedThereIsNothingToDouble) {
    Open(5, false);
    Earned(0, 0);
    w->gm->EndGame(false);
    EXPECT_EQ(text(panel->doubleMoneyBtnText), EndBattlePanelScirpt::kNothingToDouble);
    EXPECT_FALSE(doubleButton().interactable);
    EXPECT_FALSE(doubleButton().Click());
    // Called past the disabled button, so the panel itself has to refuse as well.
    panel->DoubleMoney();
    EXPECT_FALSE(video().isShowing()) << "no video for nothing";
    EXPECT_EQ(text(panel->settlementearnings), "+ 0 $");
    w->engine.RunFrames(1);
    const engine::GameObject* hint = w->engine.Find("EndCanvas/EndPanel/Frame/DoubleHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetComponent<engine::Label>()->text, content::EndPanelView::kNothingHint);
}

TEST_F(EndPanelTest, ContinueTakesTapsOnceThePanelHasSlidInAndSettlesOnce) {
    Open(3, false, /*online*/ false);
    Earned(900, 3);
    w->gm->EndGame(true);
    // No frame has run since EndGame, so this press comes at the very start of the slide-in; the
    // next one comes 0.1 seconds into it.
    EXPECT_FALSE(continueButton().Click()) << "the result is seen before the player can leave";
    w->engine.RunFor(0.1f);
    EXPECT_FALSE(continueButton().Click());
    WaitForOpening();
    EXPECT_TRUE(continueButton().interactable);

    const int32_t before = w->store->PlayerMoney;
    ASSERT_TRUE(continueButton().Click());
    // A second press before the scene changes (a double tap, or a call from elsewhere) pays nothing.
    EXPECT_FALSE(continueButton().Click());
    // This goes round the button, so paying once must be ensured by the panel and not just by a
    // disabled button.
    panel->BTG();
    EXPECT_EQ(w->store->PlayerMoney - before, 900 + 900 + 2000);
}

// The count-up is only a display: once the video has been watched the doubled earnings are due,
// and leaving early pays 900 * 3 + 2000 = 4700. The two assertions before the press make sure the
// test really is in that state, still counting but already open to taps.
TEST_F(EndPanelTest, ContinueDuringTheCountUpPaysTheDoubledEarnings) {
    Open(3, false);
    Earned(900, 3);
    w->gm->EndGame(true);
    WatchVideo();
    ASSERT_TRUE(panel->EnableUpdate) << "still counting";
    ASSERT_TRUE(continueButton().interactable) << "the panel slid in while the video played";
    const int32_t before = w->store->PlayerMoney;
    ASSERT_TRUE(continueButton().Click());
    EXPECT_EQ(w->store->PlayerMoney - before, 900 * 3 + 2000);
}

}  // namespace
