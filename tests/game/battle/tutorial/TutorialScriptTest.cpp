/*
 * Plays a tutorial battle through its twelve overlay phases and compares what shows with a table
 * written out by hand. Fire raises one battle trigger, ExpectPhase checks the world against one
 * row of kPhases, and TapThrough taps on for as long as the overlay moves to a further phase by
 * itself. The script's counter fase ties these together, since it decides which phase comes next.
 * The tests cover the order of phases, the stopped clock, triggers that come too often, and what
 * closing the last phase changes in the store. Each run starts with two engine frames, because the
 * battle begins only once frames run.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "TutorialWorld.h"

namespace {

using battle_test::TutorialWorld;

// What each phase leaves on screen: the pieces shown and the three text places, written out here
// letter for letter (the game's own spelling included) rather than taken from the game's table.
struct ShownPhase {
    const char* pieces;
    std::array<const char*, 3> texts;
};

// Indexed by phase number from 0, so the order of the rows is itself part of what is tested. The
// text places hold an empty string where a phase writes nothing.
const ShownPhase kPhases[12] = {
    {"Gray", {"Welcome in the tutorial! tap on screen to continue forward", "", ""}},
    {"GrayUp", {"", "On bottom of the screen you will see your team of tanks", ""}},
    {"GrayDown", {"", "", "On the top of the screen you will see the enemies team of tanks."}},
    {"Gray Tank",
     {"",
      "Each tank have 6 statisctics which determine tank perfromance\r\nDAMAGE\r\nPRECISION\r\nRELOAD "
      "TIME\r\nPENETRATION\r\nARMOR\r\nHEALTH",
      ""}},
    {"Gray Crits",
     {"", "During battle, tanks can get critical hits, which will be displayed under their health bar.", ""}},
    {"GrayDown",
     {"", "",
      "Your tank reloaded!, It's time to take your first shot, you must be excited! All you have to do is tap on one "
      "of the opposing tanks."}},
    {"GrayUp", {"", "Great!, now you have to choose how you want to take this enemies' armor out of action!", ""}},
    {"GrayUp",
     {"",
      "For now you have only two options, but as you progress you will be able to equip your crew with stronger "
      "abilities to take out enemies before they get a clue what happend",
      ""}},
    {"Gray Shoot",
     {"",
      "And you propably didn't notice yet, on each attack option there is three icons, which determines the chances "
      "and damage of hitting the enemy tank.",
      ""}},
    {"GrayDown",
     {"", "",
      "Oh yea! Look how he's burning, great view. But that's not the end, you need to take them all out! They have "
      "some reserves, so that won't be easy, but hey, it's only stupid AI right? He can't beat you!"}},
    {"GrayUp",
     {"",
      "Okay, they're stronger in this region than we expected, but we cannot lose our first battle! Im sending you "
      "reinforcments!",
      ""}},
    {"Gray",
     {"That was close, but we did it! We completed the tutorial! Flawless Victory! Now lets head back to your garage",
      "", ""}},
};

// Checks everything a phase leaves visible, with phase counted from 0. A phase outside 0 to 11
// would read past the table, so callers must stop at the last row.
void ExpectPhase(TutorialWorld& w, int phase, const std::string& where) {
    // Many tests and loops come through here, so the trace says which trigger and phase a failed
    // line belongs to.
    SCOPED_TRACE(where + ", phase " + std::to_string(phase));
    const ShownPhase& p = kPhases[phase];
    EXPECT_TRUE(w.OverlayShown());
    EXPECT_EQ(w.TimeScale(), 0.f) << "game time stands still while a phase shows";
    // The counter already points at the next phase while one shows: with phase 0 on screen it is
    // 1, with phase 11 it is 12.
    EXPECT_EQ(w.script->fase, phase + 1);
    EXPECT_EQ(w.PiecesShown(), p.pieces);
    EXPECT_EQ(w.Texts(), (std::array<std::string, 3>{p.texts[0], p.texts[1], p.texts[2]}));
    // The flag has to stay false for phases 0 to 8 and, once phase 9 has set it, remain true
    // through 10 and 11.
    EXPECT_EQ(w.script->yas, phase >= 9) << "set by the burning phase";
}

enum class Trigger { Start, FirstTurn, ShotMenu, FirstKill, DownToOne, EndGame };

const char* NameOf(Trigger t) {
    switch (t) {
        case Trigger::Start:
            return "battle start";
        case Trigger::FirstTurn:
            return "first player turn";
        case Trigger::ShotMenu:
            return "first shot menu";
        case Trigger::FirstKill:
            return "first kill";
        case Trigger::DownToOne:
            return "down to one tank";
        case Trigger::EndGame:
            return "end of the battle";
    }
    return "?";
}

// Raises the trigger through the world's helpers and returns with the overlay still untapped, so
// the caller can check the phase before it closes.
void Fire(TutorialWorld& w, Trigger t) {
    switch (t) {
        case Trigger::Start:
            w.world.engine.RunFrames(2);
            return;
        case Trigger::FirstTurn:
            w.FirstPlayerTurn();
            return;
        case Trigger::ShotMenu:
            w.OpenShotMenu();
            return;
        case Trigger::FirstKill:
            w.KillEnemy();
            return;
        case Trigger::DownToOne:
            w.DownToOnePlayerTank();
            return;
        case Trigger::EndGame:
            w.EndGame();
            return;
    }
}

// Taps while the overlay goes on by itself; returns the last phase shown.
int TapThrough(TutorialWorld& w, int phase, const std::string& where) {
    // Starting from phase 6, the first tap shows 7, the second shows 8 and the third hides the
    // overlay, so 8 is returned.
    for (;;) {
        w.Tap();
        // The counter stays at 12 after phase 11 is closed, so the loop ends there whether or not
        // the overlay is still up, and row 12, which does not exist, is not asked for.
        if (w.script->fase == 12 || !w.OverlayShown()) return phase;
        ExpectPhase(w, ++phase, where + ", tapped on");
    }
}

// One order in which a battle can raise its triggers; each is played in a world of its own.
struct Sequence {
    const char* name;
    // Each trigger with the first phase it shows; taps show the phases that follow at once.
    std::vector<std::pair<Trigger, int>> steps;
};

// The phase shown depends on how many came before, not on which trigger fired. In the third
// sequence, for example, dropping to one tank comes first and shows phase 5, which the first
// player turn shows in the others.
TEST(TutorialScript, PhasesComeInOrderWhateverTheTrigger) {
    const Sequence sequences[] = {
        {"as the battle usually goes",
         {{Trigger::Start, 0},
          {Trigger::FirstTurn, 5},
          {Trigger::ShotMenu, 6},
          {Trigger::FirstKill, 9},
          {Trigger::DownToOne, 10},
          {Trigger::EndGame, 11}}},
        {"down to one tank before any kill",
         {{Trigger::Start, 0},
          {Trigger::FirstTurn, 5},
          {Trigger::ShotMenu, 6},
          {Trigger::DownToOne, 9},
          {Trigger::FirstKill, 10},
          {Trigger::EndGame, 11}}},
        {"down to one tank before the first turn",
         {{Trigger::Start, 0},
          {Trigger::DownToOne, 5},
          {Trigger::FirstTurn, 6},
          {Trigger::ShotMenu, 9},
          {Trigger::FirstKill, 10},
          {Trigger::EndGame, 11}}},
        {"the battle ends twice",
         {{Trigger::Start, 0},
          {Trigger::FirstTurn, 5},
          {Trigger::ShotMenu, 6},
          {Trigger::FirstKill, 9},
          {Trigger::EndGame, 10},
          {Trigger::EndGame, 11}}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.name);
        TutorialWorld w;
        // Starts at -1 so that the first step, phase 0, passes the same shown + 1 check as the
        // later ones.
        int shown = -1;
        for (const auto& [trigger, phase] : s.steps) {
            const std::string where = NameOf(trigger);
            EXPECT_FALSE(w.OverlayShown()) << where << ": nothing shows before the trigger";
            EXPECT_EQ(w.TimeScale(), 1.f) << where;
            Fire(w, trigger);
            // Checks the table above rather than the game: after the shot menu the taps end on
            // phase 8, so the next step has to name 9.
            EXPECT_EQ(phase, shown + 1) << where << ": the table itself must go in order";
            ExpectPhase(w, phase, where);
            shown = TapThrough(w, phase, where);
        }
        // Reaching 11 shows that the triggers and taps together covered the whole table and left
        // no phase out.
        ASSERT_EQ(shown, 11);
        EXPECT_EQ(w.script->fase, 12);
    }
}

TEST(TutorialScript, TimeStaysStoppedThroughTheOpeningUntilPhaseFourCloses) {
    TutorialWorld w;
    w.world.engine.RunFrames(2);
    TankScript& tank = w.world.Player(0);
    for (int phase = 0; phase <= 4; ++phase) {
        ExpectPhase(w, phase, "the opening");
        // Both clocks are read anew for each phase and compared exactly, because with time stopped
        // 30 frames must not move them at all.
        const double fixedTime = w.world.engine.time().fixedTime();
        const float reload = tank._ReloadTime;
        w.world.engine.RunFrames(30);
        EXPECT_EQ(w.world.engine.time().fixedTime(), fixedTime) << "phase " << phase << ": no physics step runs";
        EXPECT_EQ(tank._ReloadTime, reload) << "phase " << phase << ": the reload clocks wait";
        // Five taps in all: four lead on to phases 1 to 4, and the fifth closes the overlay.
        w.Tap();
    }
    EXPECT_FALSE(w.OverlayShown());
    EXPECT_EQ(w.TimeScale(), 1.f);
    // The tank was handed over with a reload time of 1000, so 30 frames shorten the clock without
    // finishing it, and no player turn begins here.
    const float reload = tank._ReloadTime;
    w.world.engine.RunFrames(30);
    EXPECT_LT(tank._ReloadTime, reload) << "the clock starts when phase 4 is closed";
}

// The first opening shows phases 6 to 8 and leaves the counter at 9. Later openings must not move
// it, or the first kill would no longer get phase 9.
TEST(TutorialScript, LaterShotMenuOpeningsShowNoPhase) {
    TutorialWorld w;
    Fire(w, Trigger::Start);
    TapThrough(w, 0, "opening");
    Fire(w, Trigger::FirstTurn);
    TapThrough(w, 5, "first turn");
    Fire(w, Trigger::ShotMenu);
    EXPECT_EQ(TapThrough(w, 6, "first shot menu"), 8);
    for (int opening = 2; opening <= 3; ++opening) {
        w.OpenShotMenu();
        EXPECT_FALSE(w.OverlayShown()) << "opening " << opening;
        EXPECT_EQ(w.TimeScale(), 1.f) << "opening " << opening;
        EXPECT_EQ(w.script->fase, 9) << "opening " << opening;
    }
}

// Runs the battle up to the last phase, shown and not yet tapped.
void RunToLastPhase(TutorialWorld& w) {
    for (Trigger t : {Trigger::Start, Trigger::FirstTurn, Trigger::ShotMenu, Trigger::FirstKill, Trigger::DownToOne}) {
        Fire(w, t);
        // Right after a trigger the phase on screen is one below the counter, so tapping begins at
        // 0 after the start and at 10 after the drop to one tank.
        TapThrough(w, w.script->fase - 1, NameOf(t));
    }
    w.EndGame();
    ExpectPhase(w, 11, "end of the battle");
}

TEST(TutorialScript, TriggersAfterTheLastPhaseShowTheOverlayWithNothingNewAndATapHidesIt) {
    TutorialWorld w;
    RunToLastPhase(w);
    for (int late = 1; late <= 2; ++late) {
        SCOPED_TRACE("late trigger " + std::to_string(late));
        w.EndGame();
        EXPECT_TRUE(w.OverlayShown());
        EXPECT_EQ(w.TimeScale(), 0.f);
        EXPECT_EQ(w.script->fase, 12 + late);
        // Phase 11 was not tapped away before the first late trigger, so its piece is still up in
        // that pass; by the second pass none is left.
        EXPECT_EQ(w.PiecesShown(), late == 1 ? "Gray" : "") << "no piece shown or hidden by it";
        EXPECT_EQ(w.Texts()[0], kPhases[11].texts[0]) << "no text written";
        w.Tap();
        EXPECT_FALSE(w.OverlayShown());
        EXPECT_EQ(w.TimeScale(), 1.f);
        // Leaving a scene takes effect at the end of a frame, so one has to run before the check
        // that the same battle is still in place.
        w.world.engine.RunFrames(1);
        EXPECT_EQ(GameManager::instance, w.world.gm) << "the battle goes on";
        EXPECT_FALSE(w.world.store->SecondPhaseTut);
    }
}

TEST(TutorialScript, ClosingTheLastPhaseSetsTheFlagsAndLoadsTheMenuWithoutSettling) {
    TutorialWorld w;
    Storage& st = *w.world.store;
    st.PlayerMoney = 5500;
    // These start out different from what is expected afterwards, so the 0 and false below show
    // that closing the phase wrote them.
    LoadingSellect::sceneIndex = 3;
    LoadingSellect::loadFromName = true;
    RunToLastPhase(w);
    // Both counters must be above zero before the tap, or finding them at zero afterwards would
    // prove nothing.
    EXPECT_GT(st.earned, 0) << "the kills were counted";
    EXPECT_GT(st.destroyed, 0);
    w.Tap();
    EXPECT_TRUE(st.SecondPhaseTut);
    EXPECT_TRUE(st.garagetut);
    EXPECT_EQ(w.TimeScale(), 1.f);
    EXPECT_EQ(LoadingSellect::sceneIndex, 0);
    EXPECT_FALSE(LoadingSellect::loadFromName);
    EXPECT_EQ(st.PlayerMoney, 5500) << "no earnings settled";
    EXPECT_EQ(st.earned, 0) << "nor carried into the next battle's settlement";
    EXPECT_EQ(st.destroyed, 0);
    EXPECT_FALSE(st.BFB);
    // The store and the loading settings are checked before this frame, because the battle scene
    // is left at its end.
    w.world.engine.RunFrames(1);
    EXPECT_EQ(w.world.engine.scenes().GetActiveScene().name(), LoadingSellect::kLoadingScene);
}

}  // namespace
