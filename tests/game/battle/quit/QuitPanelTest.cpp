/*
 * Checks what leaving a battle early does. A siege that is quit ends as lost and shows its result,
 * paying only on continue, while a contract or the tutorial pays its earnings at once and goes
 * straight to the menu. The question is opened with InitalizeQuit, taken back with Close and
 * confirmed with BTG; a scripted backend also drives it through the back key. Repeated
 * confirmations must neither pay twice nor open the result again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/quit/BattleBackKey.h"
#include "core/Backend.h"
#include "core/Engine.h"
#include "game/battle/endpanel/EndPanelFixture.h"
#include "platform/Input.h"

namespace {

using battle_test::EndPanelTest;

using QuitPanelTest = EndPanelTest;

TEST_F(QuitPanelTest, QuittingASiegeEndsItAsLostAndShowsItsResult) {
    Open(-2, false, /*online*/ false);
    Earned(700, 4);

    quit->InitalizeQuit();
    ASSERT_TRUE(quitShown());
    EXPECT_EQ(text(quit->Text_main), QuitPanel::kSiegeText);
    // Changing one's mind costs nothing.
    quit->Close();
    EXPECT_FALSE(quitShown());
    EXPECT_FALSE(w->gm->GameEnded);

    quit->InitalizeQuit();
    quit->BTG();
    EXPECT_FALSE(quitShown());
    EXPECT_TRUE(w->gm->GameEnded);
    ASSERT_TRUE(panelShown());
    EXPECT_EQ(text(panel->maintext), "SIEGE ENDED");
    EXPECT_EQ(text(panel->contractearnings), EndBattlePanelScirpt::kNoReward);
    EXPECT_EQ(text(panel->totalearnings), "700 $");
    EXPECT_EQ(w->store->PlayerMoney, kStartMoney) << "paid when the player continues";

    // Asked again once the siege is over: the result already shown stands.
    quit->InitalizeQuit();
    quit->BTG();
    // The second confirmation neither reopened the panel nor replaced its figures.
    EXPECT_EQ(panel->timesOpened, 1);

    w->engine.RunFrames(1);
    EXPECT_NE(activeScene(), LoadingSellect::kLoadingScene) << "the battle is not left yet";
    WaitForOpening();
    ASSERT_TRUE(continueButton().Click());
    // Continue pays the 700 earned plus an equal bonus, as for a siege that ended by itself.
    EXPECT_EQ(w->store->PlayerMoney, kStartMoney + 700 + 700);
}

TEST_F(QuitPanelTest, QuittingAContractOrTheTutorialSettlesWhatWasEarnedAndLeaves) {
    struct Case {
        const char* name;
        int32_t level;
        bool tutorial;
    };
    const Case cases[] = {{"contract level 3", 3, false}, {"tutorial battle", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Values other than the expected 0 and false, so that the checks after quitting do not
        // pass on what an earlier case left behind.
        LoadingSellect::sceneIndex = 7;
        LoadingSellect::loadFromName = true;
        Open(c.level, false, /*online*/ false, c.tutorial);
        Earned(500, 2);

        quit->InitalizeQuit();
        EXPECT_EQ(text(quit->Text_main), content::QuitPanelView::kContractText) << "the scene's own question";
        quit->BTG();
        quit->BTG();  // a second tap before the scene changes pays nothing more
        // Only the 500 earned is paid, where a contract ended through the result panel would add
        // the same amount again as a bonus.
        EXPECT_EQ(w->store->PlayerMoney, kStartMoney + 500) << "no bonus, no doubling";
        EXPECT_FALSE(w->store->SummerLevelStats[size_t(c.level)].unlocked) << "leaving is no win";
        EXPECT_EQ(w->store->actualelevel, 0);
        EXPECT_EQ(w->store->earned, 0);
        EXPECT_TRUE(w->store->BFB);
        EXPECT_FALSE(panelShown()) << "no result to show";

        w->engine.RunFrames(1);
        EXPECT_EQ(activeScene(), LoadingSellect::kLoadingScene);
        EXPECT_EQ(LoadingSellect::sceneIndex, 0);
        EXPECT_FALSE(LoadingSellect::loadFromName);
    }
}

}  // namespace

namespace {

// Presses the back key during the next frame's event poll, the way a window would.
class BackKeyBackend final : public engine::Backend {
public:
    // Good for one poll: the key goes down in that poll and is released in the next, so each
    // request makes a separate press and not a held key.
    bool pending = false;
    void PollEvents(engine::Engine& e) override {
        if (pending) {
            e.input().PressKey(engine::Key::Escape);
        } else {
            e.input().ReleaseKey(engine::Key::Escape);
        }
        pending = false;
    }
    void Render(engine::Engine&) override {}
};

// The back key asks like the BACK button, a second press takes the question back, and once the
// battle has ended it leaves the end-of-battle panel alone.
TEST_F(QuitPanelTest, BackKeyOpensAndClosesTheQuestionUntilTheBattleEnds) {
    Open(4, false, /*online*/ false);
    w->engine.Build([&] { w->engine.CreateGameObject("Keys").AddComponent<BattleBackKey>().quitPanel = quit; });
    auto keys = std::make_unique<BackKeyBackend>();
    // The reference is taken before the pointer moves into the engine, which then owns the
    // backend; it is how the test keeps asking for presses.
    BackKeyBackend& backend = *keys;
    w->engine.SetBackend(std::move(keys));
    const auto pressBack = [&] {
        backend.pending = true;
        // The first frame delivers the press and the second the release, without which the next
        // call would find the key still down.
        w->engine.RunFrames(2);
    };
    pressBack();
    EXPECT_TRUE(quitShown());
    pressBack();
    EXPECT_FALSE(quitShown());

    w->gm->EndGame(true);
    pressBack();
    EXPECT_FALSE(quitShown()) << "the battle is over: only the end-of-battle panel is left to answer";
    EXPECT_TRUE(panelShown());
}

}  // namespace
