/*
 * Ends battles in many ways and checks when the end-of-battle panel offers a button to the
 * following contract, and that leaving through it pays the same as leaving through continue. Each
 * table row opens a battle with Open, books earnings with Earned, ends it and waits with
 * WaitForOpening, because neither button takes a press before the panel has slid in. The payment
 * check compares rows with each other, so the order of its table matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "EndPanelFixture.h"
#include "ui/UiStyle.h"

namespace {

using battle_test::EndPanelTest;

TEST_F(EndPanelTest, NextContractIsOfferedOnlyAfterAWonContractThatHasANextLevel) {
    struct Case {
        const char* name;
        int32_t level;
        bool nextUnlocked;
        bool win;
        bool tutorial;
        int32_t leadsTo;  // 0: not offered
    };
    const Case cases[] = {
        {"won, the next level opens now", 3, false, true, false, 4},
        {"won again, the next level open before", 3, true, true, false, 4},
        {"won the second-to-last level", 29, false, true, false, 30},
        {"lost", 3, false, false, false, 0},
        {"lost a level won before", 3, true, false, false, 0},
        {"siege", -2, false, false, false, 0},
        {"the last level", 30, false, true, false, 0},
        {"tutorial", 3, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.level, c.nextUnlocked, /*online*/ false);
        Earned(900, 3);
        if (c.tutorial) {
            // The tutorial battle has its own ending; were the panel opened in it, it would not offer one.
            w->store->Tutorial = true;
            // This row skips EndGame, so the win flag is set by hand and the panel is opened
            // directly with the figures Earned booked and level 3's reward of 2000. With a win in
            // place, only the tutorial flag is left to explain why nothing is offered.
            w->store->win = true;
            panel->Initializepanel(BattleOutcome::ContractCompleted, 3, 900, 2000);
        } else {
            w->gm->EndGame(c.win);
        }
        ASSERT_TRUE(panelShown());
        engine::Button& next = *panel->NextContractButton;
        EXPECT_EQ(panel->nextContractLevel(), c.leadsTo);
        EXPECT_EQ(next.gameObject().activeInHierarchy(), c.leadsTo > 0);
        EXPECT_TRUE(continueButton().gameObject().activeInHierarchy());
        // One frame is far short of the slide-in, so a button that became usable as soon as it was
        // shown would be caught here.
        w->engine.RunFrames(1);
        EXPECT_FALSE(next.interactable) << "not before the panel has slid in";
        WaitForOpening();
        EXPECT_EQ(next.interactable, c.leadsTo > 0) << "usable together with continue";
        EXPECT_TRUE(continueButton().interactable);

        // Offered, it stands beside continue on the foot and is the call to action; otherwise
        // continue has the foot to itself.
        const engine::RectF go = continueButton().rect();
        EXPECT_GE(go.h, engine::UiStyle::kMinButtonHeight);
        EXPECT_EQ(continueButton().label()->rect().w, go.w) << "the label follows its button";
        EXPECT_GE(continueButton().label()->shownFontSize(), engine::UiStyle::kButtonTextSize);
        if (c.leadsTo > 0) {
            const engine::RectF n = next.rect();
            EXPECT_EQ(n.y, go.y);
            EXPECT_EQ(n.h, go.h);
            // The gap between the two buttons is at least one grid step, measured from continue's
            // right edge.
            EXPECT_GE(n.x, go.x + go.w + engine::UiStyle::kGrid);
            EXPECT_GT(n.w, go.w);
            EXPECT_GE(next.label()->shownFontSize(), engine::UiStyle::kButtonTextSize);
            // Continue gives up its primary colours while the next contract is offered, so only
            // one button on the foot calls for attention.
            EXPECT_EQ(continueButton().colors.normal, engine::Button::Secondary().normal);
        } else {
            EXPECT_GE(go.w, 700.f);
            EXPECT_EQ(continueButton().colors.normal, engine::Button::Primary().normal);
        }
    }
}

// NEXT CONTRACT pays exactly what continue pays and leaves for the menu scene the same way; only
// it asks the menu for the next contract's preparation, and the battle is settled once.
TEST_F(EndPanelTest, NextContractSettlesAsContinueDoesAndAsksForTheNextPreparation) {
    struct Way {
        const char* name;
        bool next;
        bool doubled;
    };
    const Way ways[] = {{"continue", false, false},
                        {"next contract", true, false},
                        {"continue, doubled", false, true},
                        {"next contract, doubled", true, true}};
    // Indexed by doubled: 0 for plain, 1 for doubled. Each continue row fills its slot and the
    // next-contract row after it compares against it, so continue must come first; -1 matches no
    // payment if the order is broken.
    int32_t paidByContinue[2] = {-1, -1};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // Only the doubled rows play a video, so only they are opened online.
        Open(3, false, /*online*/ way.doubled);
        Earned(900, 3);
        w->gm->EndGame(true);
        if (way.doubled) {
            WatchVideo();
            RunCountUp();
        }
        WaitForOpening();
        // Read after the count-up, so the difference holds only what the press itself pays.
        const int32_t before = w->store->PlayerMoney;
        engine::Button& pressed = way.next ? *panel->NextContractButton : continueButton();
        engine::Button& other = way.next ? continueButton() : *panel->NextContractButton;
        ASSERT_TRUE(pressed.Click());
        const int32_t paid = w->store->PlayerMoney - before;
        EXPECT_FALSE(other.Click()) << "settled once";
        EXPECT_FALSE(pressed.Click());
        EXPECT_EQ(w->store->PlayerMoney - before, paid);

        int32_t& byContinue = paidByContinue[way.doubled ? 1 : 0];
        if (way.next) {
            EXPECT_EQ(paid, byContinue);
        } else {
            byContinue = paid;
        }
        // Plain: 900 earned, 900 bonus and the 2000 reward make 3800. Doubled: another 900 makes
        // 4700.
        EXPECT_EQ(paid, 900 + 900 + (way.doubled ? 900 : 0) + 2000);
        // The entry at index 3 tells whether level 4 is open: the list is indexed from zero while
        // levels count from one.
        EXPECT_TRUE(w->store->SummerLevelStats[3].unlocked);
        EXPECT_TRUE(w->store->BFB);
        EXPECT_EQ(w->store->earned, 0);
        EXPECT_EQ(w->store->nextContract, way.next ? 4 : 0);

        w->engine.RunFrames(1);
        EXPECT_EQ(activeScene(), LoadingSellect::kLoadingScene);
        EXPECT_EQ(LoadingSellect::sceneIndex, 0);
        EXPECT_FALSE(LoadingSellect::loadFromName);
        EXPECT_EQ(LoadingSellect::delay, 0);
    }
}

}  // namespace
