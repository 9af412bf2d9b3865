/*
 * Exercises the shot menu and the target buttons in a battle set up by ShootMenuWorld. A typical
 * test runs the clock to the player's turn, writes the stats it needs into the ready tank and the
 * target, taps a target and then reads the menu or presses one of its buttons. Stats go in before
 * the tap because opening the menu is what captures them. Each test, and each pass of a loop that
 * uses up a turn, builds its own world so that no mark, cooldown or fired shot carries over.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ShootMenuWorld.h"
#include "battle/director/TutorialOverlay.h"
#include "battle/tank/ShotResult.h"
#include "game/battle/DrawScript.h"
#include "support/PerkIdPrint.h"

namespace {

using battle_test::ShootMenuWorld;

// Asks for activeInHierarchy, so an object under a hidden parent counts as not shown, and so does
// an empty reference.
bool Shown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}

// Reads the mark's own flag rather than its visibility: a mark left set under a hidden parent
// would otherwise pass unnoticed and reappear with the parent.
bool MarkShown(const TankSelectionScript* t) {
    return t->tankSelectedImg->activeSelf();
}

// The state expected whenever no choice is open to the player: before a turn, after an order and
// under autoplay. The text names the situation in failure messages.
void ExpectMenuAndTargetsHidden(const ShootMenuWorld& w, const std::string& what) {
    EXPECT_FALSE(w.MenuShown()) << what;
    for (const TankSelectionScript* t : w.targets) {
        EXPECT_FALSE(Shown(t->TankSelectButton)) << what << ": target buttons hidden";
        EXPECT_FALSE(MarkShown(t)) << what << ": no target left marked";
    }
}

TEST(ShootMenuSelection, NothingShowsUntilAPlayerTankIsReadyAndATapThenDoesNothing) {
    ShootMenuWorld w;
    ExpectMenuAndTargetsHidden(w, "at the start");
    // activeSelf checks that each button is switched off itself, not merely out of sight because
    // the panel is.
    for (const auto* b : {&w.menu->SS_button, &w.menu->PS_button, &w.menu->perk1_button, &w.menu->perk2_button}) {
        EXPECT_FALSE((*b)->activeSelf()) << (*b)->name() << " hidden with the panel";
    }
    ASSERT_FALSE(w.world.gm->ReadyTank);
    // Calls the handler directly because the target button is hidden at this point; the handler
    // itself must ignore a tap while there is no ready tank.
    w.targets[0]->SwitchButtonStatus();
    EXPECT_FALSE(w.MenuShown()) << "no tank is ready";
    EXPECT_FALSE(MarkShown(w.targets[0]));
}

// Follows one turn through three taps: open on target 0, move to target 1, then tap target 1 again
// to close.
TEST(ShootMenuSelection, ATapOpensTheMenuForThatTankAndMovesTheMark) {
    ShootMenuWorld w(PerkId::Smoke, PerkId::Focus);
    TankScript& ready = w.RunToPlayerTurn();
    for (const TankSelectionScript* t : w.targets) {
        EXPECT_TRUE(Shown(t->TankSelectButton)) << "the player picks a target";
    }
    // One perk ready and one waiting give both label forms: the bare name at 0, the name with the
    // turns in brackets otherwise.
    ready.perk1cooldown = 0;
    ready.perk2cooldown = 2;
    TankScript& first = w.world.Enemy(0);
    TankScript& second = w.world.Enemy(1);
    // Against penetration 100, armour 60 fills the penetration gauge and armour 250 leaves it at
    // 0.3, so a gauge that was not refilled on the second tap would show.
    first.Armor = 60;
    second.Armor = 250;
    ready.Penetration = 100;

    ASSERT_TRUE(w.TapTarget(0));
    EXPECT_TRUE(w.MenuShown());
    for (const auto* b : {&w.menu->SS_button, &w.menu->PS_button, &w.menu->perk1_button, &w.menu->perk2_button}) {
        EXPECT_TRUE(Shown(*b)) << (*b)->name();
    }
    EXPECT_EQ(w.menu->target.get(), &first);
    EXPECT_EQ(w.menu->targetarmor, 60);
    EXPECT_EQ(w.menu->p1, PerkId::Smoke);
    EXPECT_EQ(w.menu->p2, PerkId::Focus);
    EXPECT_EQ(ShootMenuWorld::LabelOf(w.menu->perk1_button), "Smoke");
    EXPECT_EQ(ShootMenuWorld::LabelOf(w.menu->perk2_button), "Focus (2)") << "the ready tank's cooldowns";
    EXPECT_EQ(w.menu->safeShootPEN_Fill->fillAmount, 1.0f);
    EXPECT_TRUE(MarkShown(w.targets[0]));
    EXPECT_FALSE(MarkShown(w.targets[1]));

    ASSERT_TRUE(w.TapTarget(1));
    EXPECT_EQ(w.menu->target.get(), &second) << "refilled for the new target";
    EXPECT_EQ(w.menu->targetarmor, 250);
    EXPECT_EQ(w.menu->safeShootPEN_Fill->fillAmount, 0.3f);
    EXPECT_FALSE(MarkShown(w.targets[0])) << "the mark moved";
    EXPECT_TRUE(MarkShown(w.targets[1]));

    ASSERT_TRUE(w.TapTarget(1));
    EXPECT_FALSE(MarkShown(w.targets[1])) << "a second tap clears the mark";
    EXPECT_FALSE(w.MenuShown()) << "and closes the menu: no menu without a marked target";
    for (const TankSelectionScript* t : w.targets) EXPECT_TRUE(Shown(t->TankSelectButton)) << "targets still offered";
}

// The menu keeps the armour it read when it opened, and the shot must be worked out with that
// value even if the tank's own armour changes afterwards.
TEST(ShootMenuSelection, EachButtonOrdersItsShotWithTheArmourSeenAtOpeningAndHides) {
    // Pointers to members let the same steps run on either button, each in a fresh world because
    // ordering a shot ends the choice.
    for (auto field : {&ShootMenuScript::SS_button, &ShootMenuScript::PS_button}) {
        ShootMenuWorld w;
        TankScript& ready = w.RunToPlayerTurn();
        ready.Precision = 100;
        ready.Penetration = 100;
        TankScript& target = w.world.Enemy(2);
        target.Armor = 80;
        ASSERT_TRUE(w.TapTarget(2));
        target.Armor = 500;  // thicker since: the shot still uses what the menu was opened with

        // Stays empty until the signal fires, which tells a shot that was never ordered from any
        // result value.
        std::optional<uint8_t> ordered;
        auto conn = ready.ShotOrdered.Connect([&](uint8_t r, int32_t, bool, const std::string&) { ordered = r; });
        // Hit draw, penetration draw, damage draw, then no critical.
        battle_test::Install(w.world.engine.random(), {0, 100, 90, 50}, true);
        const engine::Ref<engine::GameObject>& button = w.menu->*field;
        const std::string name = button->name();
        ASSERT_TRUE(w.Press(button)) << name;
        ASSERT_TRUE(ordered) << name << " ordered no shot";
        // The penetration draw of 100 beats the remembered 80 and gives a hit; compared with the
        // current 500 it would not go through.
        EXPECT_EQ(*ordered, ToByte(ShotResult::Hit)) << name << ": 100 goes through 80, not 500";
        EXPECT_TRUE(w.world.gm->shooted);
        ExpectMenuAndTargetsHidden(w, name);
    }
}

// Each slot must trigger its own perk and leave the other alone, which swapped handlers would
// break.
TEST(ShootMenuSelection, PerkButtonsRequestTheirOwnPerk) {
    for (int slot : {1, 2}) {
        ShootMenuWorld w(PerkId::Smoke, PerkId::Focus);
        TankScript& ready = w.RunToPlayerTurn();
        // With both cooldowns at 0 either button can be pressed, and a value above 0 afterwards
        // can only come from using that perk.
        ready.perk1cooldown = 0;
        ready.perk2cooldown = 0;
        ASSERT_TRUE(w.TapTarget(0));
        ASSERT_TRUE(w.Press(slot == 1 ? w.menu->perk1_button : w.menu->perk2_button));
        const std::string what = "slot " + std::to_string(slot);
        EXPECT_EQ(ready.smokethrowed, slot == 1) << what << ": smoke";
        EXPECT_EQ(ready.focus, slot == 2) << what << ": focus";
        EXPECT_EQ(ready.perk1cooldown > 0, slot == 1) << what << ": only the perk used waits";
        EXPECT_EQ(ready.perk2cooldown > 0, slot == 2) << what;
        ExpectMenuAndTargetsHidden(w, what);
    }
}

// Covers two separate reasons for refusing a press: a perk with nothing to do and a perk still
// waiting. Neither may use up the turn or close the menu.
TEST(ShootMenuSelection, ButtonsThatCannotBeUsedTakeNoPress) {
    ShootMenuWorld w(PerkId::FieldRepair, PerkId::Smoke);
    TankScript& ready = w.RunToPlayerTurn();
    ready.perk1cooldown = 0;  // but the tank is unhurt
    ready.perk2cooldown = 3;
    ASSERT_TRUE(w.TapTarget(0));
    EXPECT_FALSE(w.Press(w.menu->perk1_button)) << "a repair at full health";
    EXPECT_FALSE(w.Press(w.menu->perk2_button)) << "a perk on cooldown";
    EXPECT_FALSE(w.world.gm->shooted);
    EXPECT_TRUE(w.MenuShown());
}

TEST(ShootMenuSelection, AutoplayTakingTheTurnHidesTheMenu) {
    ShootMenuWorld w;
    w.RunToPlayerTurn();
    ASSERT_TRUE(w.TapTarget(1));
    // No frame runs between this call and the checks, so the shot and the hiding must both happen
    // inside it.
    w.world.gm->SetAutoplay();
    EXPECT_TRUE(w.world.gm->shooted) << "the computer plays the turn at once";
    ExpectMenuAndTargetsHidden(w, "under autoplay");
}

// Three taps on different targets fill the menu three times, yet the overlay must be initialized
// once in a tutorial and not at all in an ordinary battle.
TEST(ShootMenuSelection, TheTutorialIsToldOnlyAtTheFirstOpening) {
    for (bool tutorial : {false, true}) {
        ShootMenuWorld w;
        TutorialOverlay* overlay = nullptr;
        w.world.engine.Build(
            [&] { overlay = &w.world.engine.CreateGameObject("Tutorialino").AddComponent<TutorialOverlay>(); });
        w.menu->tutorialino = overlay->gameObject();
        w.RunToPlayerTurn();
        // Set before the first tap, since the opening is when the menu decides whether to tell the
        // overlay.
        w.world.store->Tutorial = tutorial;
        ASSERT_TRUE(w.TapTarget(0));
        ASSERT_TRUE(w.TapTarget(1));
        ASSERT_TRUE(w.TapTarget(2));
        EXPECT_EQ(overlay->timesInitialized, tutorial ? 1 : 0) << (tutorial ? "tutorial" : "ordinary battle");
        EXPECT_EQ(w.menu->t1, tutorial);
    }
}

TEST(ShootMenuSelection, ASecondMenuRemovesItself) {
    ShootMenuWorld w;
    ShootMenuScript* second = nullptr;
    w.world.engine.Build([&] { second = &w.world.engine.CreateGameObject("Another").AddComponent<ShootMenuScript>(); });
    EXPECT_EQ(ShootMenuScript::instance, w.menu);
    EXPECT_TRUE(second->gameObject().destroyRequested());
    // Lets the requested destruction go through: the second menu's removal must not clear or
    // replace the instance that points to the first. The second pointer is not used after this.
    w.world.engine.RunFrames(1);
    EXPECT_EQ(ShootMenuScript::instance, w.menu);
}

}  // namespace
