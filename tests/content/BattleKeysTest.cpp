// The battle played with keys: the number keys fire the shot menu's shots and perks, A and S work
// the top bar, Space pauses without pressing the focused target, and the tutorial's phases close
// on Return and Space as on a tap; each key presses its button as a tap would, and only when a
// tap could.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "battle/director/GameManager.h"
#include "battle/quit/PausePanel.h"
#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/tank/TankScript.h"
#include "battle/tutorial/TutorialScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "data/Tank.h"
#include "platform/Input.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/UiFocus.h"
#include "ui/UiInput.h"

namespace {

using engine::Key;

const char* const kShotButtons[] = {"Canvas/ShootPanel/SS_button", "Canvas/ShootPanel/PS_button",
                                    "Canvas/ShootPanel/PerkBtn1", "Canvas/ShootPanel/PerkBtn2"};

struct KeyBattle {
    std::unique_ptr<engine::Engine> engine;
    testing_support::KeyFeed* keys = nullptr;
    engine::UiFocus* focus = nullptr;
    std::map<std::string, int> clicks;

    // Contract 1 (or the tutorial) with three starting tanks carrying a stunning shell and a smoke.
    KeyBattle(const content::GameContent& content, bool tutorial) {
        engine::EngineOptions o = testing_support::QuietOptions("battle-keys");
        o.seed = 3;
        engine = std::make_unique<engine::Engine>(o);
        keys = &testing_support::KeyFeed::Install(*engine);
        content.Register(*engine);
        content::BuildServices(*engine, content);
        engine::UiInput::Ensure(*engine);
        focus = &engine::UiFocus::Ensure(*engine);
        engine->RunFrame(0);
        Storage& st = *Storage::instance;
        TankList team = content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames());
        for (auto& t : team) {
            t->perk1 = "stunning_shell";
            t->perk2 = "smoke";
        }
        if (tutorial) {
            content::BattleHandOff::TutorialHandOff(st, team);
            engine->scenes().LoadScene(SceneTable::Index(SceneId::TutorialBattle));
        } else {
            content::BattleHandOff::HandOff(st, 1, team);
            engine->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
        }
        engine->RunFrames(2);
    }
    void Count(const std::string& path) {
        engine::GameObject* o = engine->Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->AddListener([this, path] { ++clicks[path]; });
    }
    void WaitForTurn() {
        for (int i = 0; i < 20000 && !engine->Find("Target/TankSelectButton"); ++i) {
            engine->RunFrame(engine->options().frameTime);
        }
        ASSERT_NE(engine->Find("Target/TankSelectButton"), nullptr);
    }
    void Key(engine::Key k) { keys->Tap(*engine, k); }
    bool MenuOpen() const { return ShootMenuScript::instance && ShootMenuScript::instance->MenuOpen(); }
    bool Paused() {
        engine::GameObject* p = engine->Find("PausePanel");
        return p && p->GetComponent<PausePanel>()->Shown();
    }
};

class BattleKeysTest : public ::testing::Test {
protected:
    content::GameContent content = content::LoadGameContent();
};

TEST_F(BattleKeysTest, NumberKeysPressTheOpenShotMenusButtonsAsATapWould) {
    struct Case {
        engine::Key key;
        const char* pressed;  // nullptr: nothing
        bool perksReady;
    };
    const Case cases[] = {
        {Key::Num1, kShotButtons[0], false},
        {Key::Num2, kShotButtons[1], false},
        {Key::Num3, kShotButtons[2], true},
        {Key::Num4, kShotButtons[3], true},
        // A resting perk's button is greyed: its key does nothing, as a tap on it would.
        {Key::Num3, nullptr, false},
        {Key::Num4, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed ? c.pressed : "a resting perk");
        KeyBattle b(content, false);
        b.WaitForTurn();
        b.Key(c.key);
        EXPECT_FALSE(b.MenuOpen()) << "no menu open: nothing to fire";
        EXPECT_NE(b.engine->Find("Target/TankSelectButton"), nullptr) << "the turn still waits";
        TankScript* ready = GameManager::instance->ReadyTank.get();
        ASSERT_NE(ready, nullptr);
        if (c.perksReady) ready->perk1cooldown = ready->perk2cooldown = 0;
        b.Key(Key::Return);  // on the focused target
        ASSERT_TRUE(b.MenuOpen());
        for (const char* button : kShotButtons) b.Count(button);
        b.Key(c.key);
        EXPECT_EQ(b.clicks.size(), c.pressed ? 1u : 0u);
        if (c.pressed) {
            EXPECT_EQ(b.clicks[c.pressed], 1);
        }
        EXPECT_EQ(b.MenuOpen(), c.pressed == nullptr) << "a request closes the menu";
    }
}

TEST_F(BattleKeysTest, KeysLeaveAloneWhatAPanelCovers) {
    KeyBattle b(content, false);
    b.WaitForTurn();
    b.Count("Canvas/AutoPlay");
    b.Count("Canvas/Speed");
    b.Key(Key::Return);
    ASSERT_TRUE(b.MenuOpen());
    for (const char* button : kShotButtons) b.Count(button);
    b.Key(Key::P);
    ASSERT_TRUE(b.Paused());
    for (const engine::Key k : {Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::A, Key::S}) b.Key(k);
    EXPECT_TRUE(b.clicks.empty());
    EXPECT_TRUE(b.MenuOpen()) << "still waiting under the pause";
}

TEST_F(BattleKeysTest, ATogglesAutoplayAndSTheSpeedThroughTheirButtons) {
    KeyBattle b(content, false);
    b.WaitForTurn();
    b.Count("Canvas/AutoPlay");
    b.Count("Canvas/Speed");
    b.Key(Key::A);
    EXPECT_EQ(b.clicks["Canvas/AutoPlay"], 1);
    EXPECT_TRUE(GameManager::instance->AutoPlay());
    b.Key(Key::A);
    EXPECT_FALSE(GameManager::instance->AutoPlay());
    const float before = b.engine->time().timeScale();
    b.Key(Key::S);
    EXPECT_EQ(b.clicks["Canvas/Speed"], 1);
    EXPECT_NE(b.engine->time().timeScale(), before);
}

// Space is the battle's pause key: it pauses (and resumes) and never also presses the target the
// focus stands on; Return does.
TEST_F(BattleKeysTest, SpacePausesWithoutPressingTheFocusedTarget) {
    KeyBattle b(content, false);
    b.WaitForTurn();
    b.Key(Key::Tab);
    ASSERT_TRUE(b.focus->ringShown());
    b.Key(Key::Space);
    EXPECT_TRUE(b.Paused());
    EXPECT_FALSE(b.MenuOpen());
    b.Key(Key::Space);
    EXPECT_FALSE(b.Paused());
    EXPECT_FALSE(b.MenuOpen());
    b.Key(Key::Return);
    EXPECT_TRUE(b.MenuOpen());
}

// A phase closes on Return or Space as on a tap: one phase a press, nothing under it pressed, and
// the battle does not pause.
TEST_F(BattleKeysTest, TutorialPhasesCloseOnReturnAndSpace) {
    KeyBattle b(content, true);
    TutorialScript* script = nullptr;
    b.engine->ForEachObject([&](engine::GameObject& o) {
        if (o.name() == "Tutorial" && !script) script = o.GetComponent<TutorialScript>();
    });
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->fase, 1);
    EXPECT_EQ(b.focus->Focused(), nullptr) << "the phase covers everything, its tap area left to the keys";
    b.Key(Key::Return);
    EXPECT_EQ(script->fase, 2);
    b.Key(Key::Space);
    EXPECT_EQ(script->fase, 3);
    EXPECT_FALSE(b.Paused());
    b.Key(Key::Escape);
    EXPECT_EQ(script->fase, 4) << "as the back key does";
}

}  // namespace
