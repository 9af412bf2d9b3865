// The tutorial battle scene as the content builds it: its overlay wired to the director and the
// shot menu, a layout whose texts stay whole and clear of the pictures, and tutorial teams that
// lead every seeded battle through all twelve phases to the menu, played by taps as a new
// player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/director/BattleSpeed.h"
#include "battle/director/GameManager.h"
#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/shotmenu/TankSelectionScript.h"
#include "battle/tank/TankScript.h"
#include "battle/tutorial/GameManagerTutorial.h"
#include "battle/tutorial/TutorialScript.h"
#include "core/Engine.h"
#include "data/CareerRecord.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "garage/GarageScript.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/LoadingSellect.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/UiInput.h"
#include "ui/UiStyle.h"

namespace {

bool Overlap(engine::RectF a, engine::RectF b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(engine::RectF inner, engine::RectF outer) {
    constexpr float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

// Where a label's lines are drawn, all of them.
engine::RectF TextBlock(const engine::Label& l) {
    engine::RectF block = l.LineRect(0);
    for (size_t i = 1; i < l.lineCount(); ++i) {
        const engine::RectF line = l.LineRect(i);
        const float right = std::max(block.x + block.w, line.x + line.w);
        block.x = std::min(block.x, line.x);
        block.w = right - block.x;
        block.h = line.y + line.h - block.y;
    }
    return block;
}

bool Click(const engine::Ref<engine::GameObject>& o) {
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->Click();
}

class TutorialBattleTest : public ::testing::Test {
protected:
    // The tutorial battle entered with a nation's three starting tanks, as the first-run flow does,
    // with a battle speed remembered from before when one is given.
    void Enter(uint64_t seed, const std::string& startingTank, int32_t rememberedSpeed = 0) {
        engine.reset();
        engine::EngineOptions options = testing_support::QuietOptions("tutorial-battle");
        options.seed = seed;
        // The simulator's frame: as many fixed steps as a frame may take, for whole battles.
        options.frameTime = 1.f / 3.f;
        engine = std::make_unique<engine::Engine>(options);
        content.Register(*engine);
        content::BuildServices(*engine, content);
        engine->RunFrame(0);
        if (rememberedSpeed != 0) engine->prefs().SetInt(BattleSpeed::kPrefsKey, rememberedSpeed);
        Storage& st = *Storage::instance;
        content::BattleHandOff::TutorialHandOff(
            st, content::BattleHandOff::Team(st, *engine, {startingTank, startingTank, startingTank}));
        engine->scenes().LoadScene(SceneTable::Index(SceneId::TutorialBattle));
        engine->RunFrame(0);  // the scene is built
        engine->RunFrame(0);  // and starts
        ASSERT_NE(GameManager::instance, nullptr);
        gm = GameManager::instance;
        script = nullptr;
        engine->ForEachObject([&](engine::GameObject& o) {
            if (o.name() == "Tutorial" && !script) script = o.GetComponent<TutorialScript>();
        });
    }

    GameManager* gm = nullptr;
    TutorialScript* script = nullptr;
    content::GameContent content = content::LoadGameContent();
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(TutorialBattleTest, TheOverlayIsWiredToTheDirectorAndTheShotMenuOverTheTutorialTeams) {
    Enter(1, content.catalogue->shop.startingUSSR);
    ASSERT_NE(script, nullptr) << "the overlay was shown by the start";
    EXPECT_EQ(gm->tutorial.get(), script);
    ASSERT_NE(ShootMenuScript::instance, nullptr);
    EXPECT_EQ(ShootMenuScript::instance->tutorialino.get(), &script->gameObject());
    EXPECT_NE(gm->gameObject().GetComponent<GameManagerTutorial>(), nullptr);
    EXPECT_EQ(gm->TutorialEnemies.size(), content.catalogue->tutorialEnemies.size());
    EXPECT_EQ(gm->TutorialHelp.size(), content.catalogue->tutorialHelp.size());
    for (const auto& record : gm->TutorialEnemies) {
        ASSERT_NE(record->prefabUP, nullptr) << record->name << ": the template whose stats it fights with";
        ASSERT_NE(record->prefabDown, nullptr) << record->name;
    }
    EXPECT_EQ(script->fase, 1) << "the start showed phase 0";
    EXPECT_EQ(engine->time().timeScale(), 0.f);
    EXPECT_EQ(engine->Find("Canvas/AutoPlay"), nullptr) << "no autoplay in the tutorial";
    EXPECT_NE(engine->Find("Canvas/Back"), nullptr);

    // The sides' dimming meet the shot menu's strip and leave it clear.
    const engine::RectF menu = ShootMenuScript::instance->panel->GetComponent<engine::RectTransform>()->rect();
    const engine::RectF up = script->GrayAreaUP->GetComponent<engine::RectTransform>()->rect();
    const engine::RectF down = script->GrayAreaDOWN->GetComponent<engine::RectTransform>()->rect();
    EXPECT_FLOAT_EQ(up.y, 0);
    EXPECT_FLOAT_EQ(up.y + up.h, menu.y);
    EXPECT_FLOAT_EQ(down.y, menu.y + menu.h);
    EXPECT_FLOAT_EQ(down.y + down.h, engine::LayoutRect::Canvas().h);
}

// Plays the tutorial battle by taps: the overlay's tap area while a phase shows, else on the
// player's turn an enemy's target button, then the menu's safe shot. Checks each phase's layout
// as it shows. Returns the phases in the order they showed; the kills the director counted are
// left in `kills` when it is given, as they stood before the last tap.
std::vector<int> PlayByTaps(engine::Engine& e, GameManager*& gm, TutorialScript* script, std::string& problems,
                            int32_t* kills = nullptr) {
    std::vector<int> shown;
    int lastFase = 0;
    const engine::Ref<TutorialScript> overlay(*script);
    for (int frame = 0; frame < 60 * 60 * 3 && overlay; ++frame) {
        if (overlay->fase != lastFase) {
            for (int f = lastFase; f < overlay->fase; ++f) shown.push_back(f);
            lastFase = overlay->fase;
            // The texts read whole at the body size or more, inside the screen, clear of the pictures.
            const std::array<engine::GameObject*, 3> pictures{
                overlay->TankExplain.get(), overlay->CriticalHitsExplain.get(), overlay->ShootExplain.get()};
            for (engine::Label* text : {overlay->text1.get(), overlay->text2.get(), overlay->text3.get()}) {
                if (text->plainText().empty()) continue;
                const std::string where = "phase " + std::to_string(lastFase - 1) + " " + text->gameObject().name();
                const engine::RectF block = TextBlock(*text);
                if (text->shownFontSize() < engine::UiStyle::kBodySize) problems += where + ": shrunk; ";
                if (!Inside(block, text->rect())) problems += where + ": out of its box; ";
                if (!Inside(block, engine::LayoutRect::Safe())) problems += where + ": off the screen; ";
                for (engine::GameObject* p : pictures) {
                    if (p && p->activeSelf() && Overlap(block, p->GetComponent<engine::RectTransform>()->rect())) {
                        problems += where + ": over " + p->name() + "; ";
                    }
                }
            }
        }
        if (overlay->gameObject().activeSelf()) {
            if (overlay->fase == 12) {
                // The last tap: the tutorial leaves for the menu.
                if (kills && Storage::instance) *kills = Storage::instance->destroyed;
                Click(e.Find("Tutorial/TapArea"));
                return shown;
            }
            Click(e.Find("Tutorial/TapArea"));
        } else if (gm && gm->ReadyTank && gm->PlayerTurn && !gm->shooted) {
            ShootMenuScript* menu = ShootMenuScript::instance;
            if (menu && menu->panel->activeSelf()) {
                Click(menu->SS_button);
            } else {
                for (auto& enemy : gm->AITanks) {
                    auto* target = enemy ? enemy->gameObject().GetComponentInChildren<TankSelectionScript>() : nullptr;
                    if (target && Click(target->TankSelectButton)) break;
                }
            }
        }
        e.RunFrames(1);
        gm = GameManager::instance;
    }
    return shown;
}

TEST_F(TutorialBattleTest, EveryNationsTeamIsLedThroughAllTwelvePhasesToTheGarage) {
    const Catalogue& cat = *content.catalogue;
    // One seeded battle a nation (the teams were tried on many more while they were authored).
    const std::pair<std::string, uint64_t> battles[] = {
        {cat.shop.startingUSSR, 1}, {cat.shop.startingGERMANY, 2}, {cat.shop.startingUSA, 3}};
    std::vector<int> all(12);
    for (int i = 0; i < 12; ++i) all[size_t(i)] = i;
    for (const auto& [tank, seed] : battles) {
        SCOPED_TRACE(tank + ", seed " + std::to_string(seed));
        Enter(seed, tank);
        Storage& st = *Storage::instance;
        const int32_t money = st.PlayerMoney;
        std::string problems;
        EXPECT_EQ(PlayByTaps(*engine, gm, script, problems), all);
        EXPECT_EQ(problems, "");
        EXPECT_TRUE(st.SecondPhaseTut);
        EXPECT_TRUE(st.garagetut);
        EXPECT_EQ(st.PlayerMoney, money) << "no earnings settled";
        engine->RunFrames(1);
        EXPECT_EQ(engine->scenes().GetActiveScene().name(), LoadingSellect::kLoadingScene);
        EXPECT_EQ(LoadingSellect::sceneIndex, SceneTable::Index(SceneId::Menu));
        // "Now lets head back to your garage": the menu opens on the garage with what the player
        // owns, not on the main menu.
        for (int frame = 0; frame < 600 && engine->scenes().GetActiveScene().name() == LoadingSellect::kLoadingScene;
             ++frame) {
            engine->RunFrames(1);
        }
        engine->RunFrames(2);
        EXPECT_NE(engine->Find("Canvas/Garage"), nullptr) << "the garage is in front";
        EXPECT_EQ(engine->Find("Canvas/MainMenu"), nullptr);
        EXPECT_EQ(engine->Find("Canvas/PlayMenu"), nullptr);
        if (engine::GameObject* count = engine->Find("Canvas/Garage/Count")) {
            EXPECT_EQ(count->GetComponent<engine::Label>()->text, GarageScript::CountText(st.PlayerOwnedTanks.size()));
        }
        EXPECT_NE(engine->Find("Canvas/Garage/Tutorial"), nullptr) << "with its own tutorial";
        // The next time the menu loads it opens as it always does.
        engine->scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine->RunFrames(2);
        EXPECT_NE(engine->Find("Canvas/MainMenu"), nullptr);
        EXPECT_EQ(engine->Find("Canvas/Garage"), nullptr);
    }
}

// The tutorial battle is never settled, yet the career counts it when it is played to its end:
// played, won when the enemy team fell, and its kills.
TEST_F(TutorialBattleTest, TheTutorialPlayedToItsEndCountsInTheCareer) {
    Enter(1, content.catalogue->shop.startingUSSR);
    Storage& st = *Storage::instance;
    std::string problems;
    int32_t kills = -1;
    PlayByTaps(*engine, gm, script, problems, &kills);
    ASSERT_GE(kills, 3) << "the enemy side fell";
    const CareerRecord& career = st.career;
    EXPECT_EQ(career.Get(CareerRecord::Count::TutorialPlayed), 1);
    EXPECT_EQ(career.Get(CareerRecord::Count::TutorialWon), 1);
    EXPECT_EQ(career.Get(CareerRecord::Count::EnemiesDestroyed), kills);
    EXPECT_EQ(career.Get(CareerRecord::Count::ContractsPlayed), 0);
    EXPECT_EQ(st.destroyed, 0) << "nothing of it is left for the next battle";
    EXPECT_FALSE(st.win);
}

}  // namespace

namespace {

// The tutorial battle offers no speed switch, so a player who chose 2x in an earlier battle (or
// on this device before) still reads and plays it at normal speed.
TEST_F(TutorialBattleTest, NoSpeedSwitchAndTheClosedPhasesGiveBackNormalSpeed) {
    Enter(1, content.catalogue->shop.startingUSSR, BattleSpeed::kFast);
    EXPECT_EQ(engine->Find("Canvas/Speed"), nullptr) << "no speed switch in the tutorial";
    EXPECT_NE(engine->Find("Canvas/Back"), nullptr);
    for (int phase = 0; phase <= 4; ++phase) {
        ASSERT_TRUE(script->gameObject().activeSelf()) << "phase " << phase;
        EXPECT_EQ(engine->time().timeScale(), 0.f) << "phase " << phase;
        ASSERT_TRUE(Click(engine->Find("Tutorial/TapArea")));
    }
    EXPECT_FALSE(script->gameObject().activeSelf());
    EXPECT_EQ(engine->time().timeScale(), 1.f) << "closing a phase gives back normal speed";
    const double before = engine->time().fixedTime();
    engine->RunFrames(3);
    EXPECT_NEAR(engine->time().fixedTime() - before, 1.0, engine->time().fixedDeltaTime() + 1e-6)
        << "one second of battle in one second";
}

// The back key while phases 6 to 8 explain the open shot menu: each press closes the phase the way
// a tap does and nothing under the overlay hears it, so the menu stays open for the phases that
// explain it and for the shot that follows.
TEST_F(TutorialBattleTest, TheBackKeyDuringTheShotMenuPhasesLeavesTheMenuOpen) {
    Enter(1, content.catalogue->shop.startingUSSR);
    testing_support::KeyFeed& keys = testing_support::KeyFeed::Install(*engine);
    const engine::Ref<TutorialScript> overlay(*script);
    const auto shown = [&] { return overlay->gameObject().activeSelf(); };
    // Tapped through phases 0 to 5, then the first target tap opens the menu and phase 6.
    for (int frame = 0; frame < 60 * 60 && !(shown() && overlay->fase == 7); ++frame) {
        if (shown()) {
            ASSERT_LT(overlay->fase, 7) << "past the menu's phases";
            Click(engine->Find("Tutorial/TapArea"));
        } else if (gm->ReadyTank && gm->PlayerTurn && !gm->shooted) {
            for (auto& enemy : gm->AITanks) {
                auto* target = enemy ? enemy->gameObject().GetComponentInChildren<TankSelectionScript>() : nullptr;
                if (target && Click(target->TankSelectButton)) break;
            }
        }
        keys.Frame(*engine);
    }
    ASSERT_TRUE(shown());
    ASSERT_EQ(overlay->fase, 7) << "phase 6 shows";
    ShootMenuScript& menu = *ShootMenuScript::instance;
    ASSERT_TRUE(menu.MenuOpen());
    const auto quitShown = [&] { return engine->Find("QuitCanvas/QuitPanel") != nullptr; };

    struct Press {
        const char* what;
        bool phaseShown;
        int fase;
    };
    const Press presses[] = {
        {"at phase 6: phase 7 follows", true, 8},
        {"at phase 7: phase 8 follows", true, 9},
        {"at phase 8: back to the battle", false, 9},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        keys.Tap(*engine, engine::Key::Escape);
        EXPECT_TRUE(menu.MenuOpen()) << "the menu the phases explain stays open";
        EXPECT_EQ(shown(), p.phaseShown);
        EXPECT_EQ(overlay->fase, p.fase);
        EXPECT_FALSE(quitShown()) << "the battle under the phase does not hear the key";
        EXPECT_EQ(engine->time().timeScale(), p.phaseShown ? 0.f : 1.f);
    }
    EXPECT_TRUE(gm->ReadyTank && gm->PlayerTurn) << "still the player's turn";
    ASSERT_TRUE(Click(menu.SS_button)) << "the shot the menu was opened for";
    EXPECT_TRUE(gm->shooted);

    // With no phase showing the key is the battle's again: it asks about leaving.
    keys.Tap(*engine, engine::Key::Escape);
    EXPECT_TRUE(quitShown());
}

}  // namespace

namespace {

engine::Vec2 Centre(const engine::GameObject& o) {
    const engine::RectF r = o.GetComponent<engine::RectTransform>()->rect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The phases that ask for a tap let it through: a tap on an enemy while phase 5 asks for one closes
// the phase and picks that enemy (the shot menu opens on it, with its own phase); a tap on a shot
// while phase 6 or 7 stands over the open menu closes the menu's phases and fires that shot. A tap
// anywhere else only closes the phase, as before. The taps come through the real pointer.
TEST_F(TutorialBattleTest, ATapOnWhatAPhaseAsksForClosesItAndDoesIt) {
    struct Case {
        const char* name;
        // Plain taps on the overlay between the menu opening (phase 6) and the shot.
        int tapsBeforeShot;
        const char* shot;
        bool tapEnemy;
    };
    const Case cases[] = {
        {"the safe shot at phase 6", 0, "SS_button", true},
        {"the strong shot at phase 7", 1, "PS_button", true},
        {"an enemy tapped after phase 5 was closed by a plain tap", 0, "SS_button", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(1, content.catalogue->shop.startingUSSR);
        testing_support::KeyFeed& keys = testing_support::KeyFeed::Install(*engine);
        engine::UiInput::Ensure(*engine);  // the pointer reaches the widgets, as in the game
        const engine::Ref<TutorialScript> overlay(*script);
        const auto shown = [&] { return overlay->gameObject().activeSelf(); };
        const auto tapAt = [&](engine::Vec2 at) {
            keys.Frame(*engine, [at](engine::Input& in) {
                in.PointerDown(at);
                in.PointerUp(at);
            });
        };
        // Phases 0 to 4 by taps on the overlay, then the battle runs to the first player turn.
        for (int frame = 0; frame < 60 * 60 && !(shown() && overlay->fase == 6); ++frame) {
            if (shown()) {
                tapAt({540, 1700});
            } else {
                keys.Frame(*engine);
            }
        }
        ASSERT_TRUE(shown());
        ASSERT_EQ(overlay->fase, 6) << "phase 5: tap on one of the opposing tanks";
        EXPECT_EQ(script->Asks(), TutorialScript::Ask::Enemy);
        ShootMenuScript& menu = *ShootMenuScript::instance;
        TankScript& enemy = *gm->AITanks.at(1);
        auto* selection = enemy.gameObject().GetComponentInChildren<TankSelectionScript>();
        ASSERT_NE(selection, nullptr);
        const engine::Vec2 onEnemy = Centre(selection->TankSelectButton->transform().Find("HullArea")->gameObject());

        if (!c.tapEnemy) {
            // A tap on the player's side closes the phase and picks nothing.
            tapAt({540, 1700});
            EXPECT_FALSE(shown());
            EXPECT_FALSE(menu.MenuOpen());
            EXPECT_FALSE(selection->IsSelected());
        }
        tapAt(onEnemy);
        EXPECT_TRUE(selection->IsSelected()) << "the enemy tapped is picked";
        EXPECT_TRUE(menu.MenuOpen());
        EXPECT_EQ(menu.target.get(), &enemy);
        ASSERT_TRUE(shown()) << "the menu's first opening shows phase 6";
        ASSERT_EQ(overlay->fase, 7);
        for (int i = 0; i < c.tapsBeforeShot; ++i) tapAt({540, 1700});
        EXPECT_EQ(script->Asks(), TutorialScript::Ask::Shot);
        ASSERT_FALSE(gm->shooted);

        engine::GameObject* shot = engine->Find(std::string("Canvas/ShootPanel/") + c.shot);
        ASSERT_NE(shot, nullptr);
        tapAt(Centre(*shot));
        EXPECT_TRUE(gm->shooted) << "the shot tapped is fired";
        EXPECT_FALSE(shown()) << "the menu's phases are over";
        EXPECT_EQ(overlay->fase, 9) << "the first kill shows phase 9 next";
        EXPECT_EQ(engine->time().timeScale(), 1.f) << "the battle runs on";
        EXPECT_FALSE(menu.MenuOpen());
    }
}

}  // namespace

namespace {

// The tutorial battle has the pause too, and the two never stand over each other: a phase already
// stops the battle, so P waits until it is closed; the pause's hold and the phases' holds are
// their own, and closing the pause gives back normal speed.
TEST_F(TutorialBattleTest, ThePauseWaitsWhileAPhaseShowsAndHoldsTheBattleOfItsOwn) {
    Enter(1, content.catalogue->shop.startingUSSR);
    testing_support::KeyFeed& keys = testing_support::KeyFeed::Install(*engine);
    const auto paused = [&] { return engine->Find("PauseCanvas/PausePanel") != nullptr; };
    ASSERT_TRUE(script->gameObject().activeSelf()) << "phase 0";
    keys.Tap(*engine, engine::Key::P);
    EXPECT_FALSE(paused()) << "the phase is read first";
    for (int phase = 0; phase <= 4; ++phase) ASSERT_TRUE(Click(engine->Find("Tutorial/TapArea")));
    ASSERT_EQ(engine->time().timeScale(), 1.f);
    EXPECT_EQ(engine->Find("PauseCanvas/PausePanel/Frame/Speed"), nullptr) << "no speed switch in the tutorial";

    keys.Tap(*engine, engine::Key::P);
    ASSERT_TRUE(paused());
    const double fixedTime = engine->time().fixedTime();
    for (int i = 0; i < 30; ++i) keys.Frame(*engine);
    EXPECT_EQ(engine->time().fixedTime(), fixedTime) << "the battle stands";
    keys.Tap(*engine, engine::Key::P);
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine->time().timeScale(), 1.f);
    EXPECT_FALSE(script->gameObject().activeSelf()) << "no phase came of it";
}

}  // namespace
