// The shot menu can be closed without firing, and nothing is fired at a target the player cannot
// see chosen.
#include <gtest/gtest.h>

#include <string>

#include "ShootMenuWorld.h"
#include "battle/quit/BattleBackKey.h"
#include "battle/quit/QuitPanel.h"
#include "shell/NotificationFullScreen.h"
#include "shell/NotificationFullScreenClose.h"
#include "support/KeyFeed.h"

namespace {

using battle_test::ShootMenuWorld;

// False both for a Ref whose object is gone and for an object hidden by an inactive parent.
bool Shown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}

// The shot menu's world with the battle's back key and a quit question to open.
struct CancelWorld {
    ShootMenuWorld w;
    QuitPanel* quit = nullptr;
    testing_support::KeyFeed* keys = nullptr;
    TankScript* ready = nullptr;
    int shotsOrdered = 0;
    engine::Connection counter;

    CancelWorld() {
        w.world.engine.Build([&] {
            engine::GameObject& q = w.world.engine.CreateGameObject("QuitPanel");
            quit = &q.AddComponent<QuitPanel>();
            // The panel starts hidden, so a test that finds it shown knows the back key opened it.
            q.SetActive(false);
            w.world.engine.CreateGameObject("Keys").AddComponent<BattleBackKey>().quitPanel = quit;
        });
        keys = &testing_support::KeyFeed::Install(w.world.engine);
        ready = &w.RunToPlayerTurn();
        // Counting starts only once the player's turn has come, so shots ordered on the way there
        // are left out.
        counter = ready->ShotOrdered.Connect([this](uint8_t, int32_t, bool, const std::string&) { ++shotsOrdered; });
    }
    // The handler writes through this, so it is cut off before the members go. For the same reason
    // a CancelWorld must stay where it was built.
    ~CancelWorld() { counter.Disconnect(); }

    void Back() { keys->Tap(w.world.engine, engine::Key::Escape); }
    bool AnyMarked() const {
        for (const TankSelectionScript* t : w.targets) {
            if (t->IsSelected()) return true;
        }
        return false;
    }
    // Still the player's turn to choose, nothing fired.
    void ExpectStillChoosing(const std::string& what) const {
        // A closed menu alone is not enough: the mark must be cleared, the director's shot flag
        // unset and the same tank still ready, so that the player can choose again.
        EXPECT_FALSE(w.MenuShown()) << what;
        EXPECT_FALSE(AnyMarked()) << what << ": the selection is cleared";
        EXPECT_EQ(shotsOrdered, 0) << what;
        EXPECT_FALSE(w.world.gm->shooted) << what;
        EXPECT_EQ(w.world.gm->ReadyTank.get(), ready) << what;
        for (const TankSelectionScript* t : w.targets) {
            EXPECT_TRUE(Shown(t->TankSelectButton)) << what << ": the targets are still offered";
        }
    }
};

TEST(ShootMenuCancel, ASecondTapOrTheBackKeyClosesTheMenuAndTheChoiceGoesOn) {
    for (const bool byKey : {false, true}) {
        const std::string what = byKey ? "back key" : "second tap";
        // Each way of closing gets a new world, so the shot counted at the end is the only one of
        // its battle.
        CancelWorld c;
        ASSERT_TRUE(c.w.TapTarget(1));
        ASSERT_TRUE(c.w.MenuShown()) << what;
        if (byKey) {
            c.Back();
        } else {
            ASSERT_TRUE(c.w.TapTarget(1));
        }
        c.ExpectStillChoosing(what);
        EXPECT_FALSE(Shown(c.quit->gameObject())) << what << ": closing the menu asks nothing about leaving";

        // The choice goes on: another target, and its shot.
        ASSERT_TRUE(c.w.TapTarget(2)) << what;
        EXPECT_TRUE(c.w.MenuShown()) << what;
        EXPECT_TRUE(c.w.targets[2]->IsSelected()) << what;
        // Only this press on the new target orders a shot; a count of one shows that the closed
        // choice left none behind.
        ASSERT_TRUE(c.w.Press(c.w.menu->SS_button)) << what;
        EXPECT_EQ(c.shotsOrdered, 1) << what;
    }
}

TEST(ShootMenuCancel, TheBackKeyAsksAboutLeavingOnlyWhenNoMenuIsOpen) {
    CancelWorld c;
    // Each press acts on one thing: with no menu open it shows or hides the quit question, with a
    // menu open it closes that and leaves the question for the next press.
    c.Back();
    EXPECT_TRUE(Shown(c.quit->gameObject())) << "nothing open: the key asks before leaving";
    c.Back();
    EXPECT_FALSE(Shown(c.quit->gameObject())) << "and takes the question back";

    ASSERT_TRUE(c.w.TapTarget(0));
    c.Back();
    EXPECT_FALSE(c.w.MenuShown());
    EXPECT_FALSE(Shown(c.quit->gameObject())) << "the first press only closed the menu";
    c.Back();
    EXPECT_TRUE(Shown(c.quit->gameObject()));
}

TEST(ShootMenuCancel, NothingIsFiredAtATargetThatIsNoLongerMarked) {
    struct Case {
        const char* what;
        void (*lose)(CancelWorld&);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer. A loss of 100000
    // is meant to exceed the enemy's hit points many times over, which destroys it at one stroke.
    const Case cases[] = {
        {"mark cleared", [](CancelWorld& c) { c.w.world.gm->CloseOtherSelection(); }},
        {"target destroyed", [](CancelWorld& c) { c.w.world.Enemy(1).DecraseHP(100000); }},
    };
    for (const Case& k : cases) {
        CancelWorld c;
        ASSERT_TRUE(c.w.TapTarget(1));
        k.lose(c);
        // Asked in the same frame, before the menu has noticed: still refused.
        c.w.menu->SafeShootRequest();
        c.w.menu->PreciseShootRequest();
        EXPECT_EQ(c.shotsOrdered, 0) << k.what;
        EXPECT_FALSE(c.w.world.gm->shooted) << k.what;
        EXPECT_FALSE(c.w.MenuShown()) << k.what << ": the menu closed";
    }
    // Left alone, the menu closes itself in the next frame.
    CancelWorld c;
    ASSERT_TRUE(c.w.TapTarget(0));
    c.w.world.Enemy(0).DecraseHP(100000);
    c.w.world.engine.RunFrames(1);
    EXPECT_FALSE(c.w.MenuShown()) << "its target is gone";
}

TEST(ShootMenuCancel, AMessageOpenOverTheBattleTakesTheBackKeyFirst) {
    CancelWorld c;
    engine::Engine& e = c.w.world.engine;
    engine::GameObject* panel = nullptr;
    // Made after the battle's back key, so the key reaches the battle first in each frame.
    e.Build([&] {
        engine::GameObject& view = e.CreateGameObject("FullScreen");
        view.SetTag(NotificationFullScreen::kViewTag);
        // The panel is a child of the view, so hiding it leaves the view and its closing script
        // active.
        panel = &e.CreateGameObject("Panel", &view);
        view.AddComponent<NotificationFullScreenClose>().Panel = *panel;
    });
    ASSERT_TRUE(c.w.TapTarget(1));
    panel->SetActive(true);
    // With a time scale of 0 game time stands still, so the message has to close on key and frame
    // alone.
    e.time().SetTimeScale(0);
    c.Back();
    EXPECT_FALSE(panel->activeSelf()) << "the message closed";
    EXPECT_TRUE(c.w.MenuShown()) << "and nothing else did on that press";
    EXPECT_FALSE(Shown(c.quit->gameObject()));
    // The message used up the first press although the battle's key script came first in the
    // frame; the menu gets its turn only when no message is open.
    c.Back();
    EXPECT_FALSE(c.w.MenuShown()) << "the next press is the battle's";
}

}  // namespace
