// The battle's speed switch: 2x runs the same battle in half the real time, ending the same way,
// and it is remembered, shown, and given back after a pause.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BattleProbe.h"
#include "battle/director/BattleSpeed.h"
#include "battle/director/GameManager.h"
#include "battle/tutorial/TutorialScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "platform/Prefs.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/GameClock.h"
#include "shell/NotificationFullScreen.h"
#include "shell/NotificationFullScreenClose.h"
#include "shell/SceneTable.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// Exact in binary, halved and doubled without rounding.
constexpr float kFrame = 1.f / 32.f;

// The real battle scene for contract 1 with the starting team, the speed the player last chose
// remembered in the preferences.
struct SpeedWorld {
    std::unique_ptr<engine::Engine> engine;

    SpeedWorld(const content::GameContent& content, int32_t rememberedSpeed, float frameTime, uint64_t seed = 11) {
        engine::EngineOptions o = testing_support::QuietOptions("battle-speed");
        o.seed = seed;
        o.frameTime = frameTime;
        engine = std::make_unique<engine::Engine>(o);
        content.Register(*engine);
        content::BuildServices(*engine, content);
        engine->RunFrame(0);
        if (rememberedSpeed != 0) engine->prefs().SetInt(BattleSpeed::kPrefsKey, rememberedSpeed);
        Storage& st = *Storage::instance;
        content::BattleHandOff::HandOff(
            st, 1, content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames()));
        engine->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
        engine->RunFrame(0);  // loaded at the frame's end
        engine->RunFrame(0);  // started, no game time yet
    }
    engine::Button& SpeedButton() { return *engine->Find("Canvas/Speed")->GetComponent<engine::Button>(); }
};

struct Played {
    bool ended = false, win = false;
    int kills = 0, shots = 0, frames = 0;
    double gameSeconds = 0, realSeconds = 0;
    float timeScale = 0;
};

// A seeded autoplay battle with frames that fall at the same game times whatever the speed: at
// twice the speed each frame lasts half as long in real time.
Played Play(const content::GameContent& content, int32_t speed) {
    SpeedWorld w(content, speed, kFrame / static_cast<float>(speed));
    engine::Engine& e = *w.engine;
    GameManager::instance->AutoPlay(true);
    BattleProbe* probe = nullptr;
    e.Build([&] { probe = &e.CreateGameObject("Probe").AddComponent<BattleProbe>(); });
    Played p;
    p.timeScale = e.time().timeScale();
    const double start = e.time().time(), realStart = e.time().unscaledTime();
    while (!probe->ended && p.frames < 100000) {
        e.RunFrame(e.options().frameTime);
        ++p.frames;
    }
    p.ended = probe->ended;
    p.win = Storage::instance->win;
    p.kills = Storage::instance->destroyed;
    p.shots = probe->shots;
    p.gameSeconds = e.time().time() - start;
    p.realSeconds = e.time().unscaledTime() - realStart;
    return p;
}

class BattleSpeedTest : public ::testing::Test {
protected:
    content::GameContent content = content::LoadGameContent();
};

TEST_F(BattleSpeedTest, TwiceTheSpeedPlaysTheSameBattleInHalfTheRealTime) {
    const Played normal = Play(content, BattleSpeed::kNormal);
    const Played fast = Play(content, BattleSpeed::kFast);
    ASSERT_TRUE(normal.ended);
    ASSERT_TRUE(fast.ended);
    EXPECT_EQ(normal.timeScale, 1.f);
    EXPECT_EQ(fast.timeScale, 2.f) << "the remembered speed is taken at the start";
    // The same battle: the same rules and the same draws at the same game times.
    EXPECT_EQ(fast.win, normal.win);
    EXPECT_EQ(fast.kills, normal.kills);
    EXPECT_EQ(fast.shots, normal.shots);
    EXPECT_EQ(fast.frames, normal.frames);
    EXPECT_DOUBLE_EQ(fast.gameSeconds, normal.gameSeconds);
    EXPECT_GT(normal.shots, 3) << "a real battle was played";
    // In half the real time.
    EXPECT_NEAR(fast.realSeconds, normal.realSeconds / 2, 1e-6);
    EXPECT_EQ(GameClock::Speed(), 1.f) << "leaving the battle gives the game its normal speed back";
}

TEST_F(BattleSpeedTest, TheSwitchShowsItsSpeedAndIsRemembered) {
    std::filesystem::path prefsFile;
    {
        SpeedWorld w(content, 0, kFrame);
        engine::Engine& e = *w.engine;
        prefsFile = e.prefs().file();
        engine::Button& button = w.SpeedButton();
        e.RunFrames(1);
        EXPECT_EQ(e.time().timeScale(), 1.f) << "normal speed until chosen";
        EXPECT_EQ(button.label()->text, "\u25b6 1\u00d7");
        const engine::Color off = button.colors.normal;

        ASSERT_TRUE(button.Click());
        e.RunFrames(1);
        EXPECT_EQ(e.time().timeScale(), 2.f);
        EXPECT_EQ(button.label()->text, "\u25b6\u25b6 2\u00d7");
        EXPECT_NE(button.colors.normal, off) << "lit while fast";

        // A message opened over the battle pauses it; closing it gives the chosen speed back.
        engine::GameObject* view = e.FindWithTag(NotificationFullScreen::kViewTag);
        ASSERT_NE(view, nullptr);
        auto* closer = view->GetComponent<NotificationFullScreenClose>();
        closer->Panel->SetActive(true);
        GameClock::Pause(e);
        EXPECT_EQ(e.time().timeScale(), 0.f);
        closer->_closeFS();
        EXPECT_EQ(e.time().timeScale(), 2.f);

        // Left for another scene: the rest of the game runs at normal speed.
        e.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        e.RunFrames(2);
        EXPECT_EQ(e.time().timeScale(), 1.f);
    }
    // Written at once: a new run reads it back.
    engine::Log log;
    engine::Prefs reread(log, prefsFile);
    EXPECT_EQ(reread.GetInt(BattleSpeed::kPrefsKey, 0), BattleSpeed::kFast);

    SpeedWorld again(content, BattleSpeed::kFast, kFrame);
    again.engine->RunFrames(1);
    EXPECT_EQ(again.engine->time().timeScale(), 2.f);
    ASSERT_TRUE(again.SpeedButton().Click());
    again.engine->RunFrames(1);
    EXPECT_EQ(again.engine->time().timeScale(), 1.f) << "and switched back";
    EXPECT_EQ(again.engine->prefs().GetInt(BattleSpeed::kPrefsKey, 0), BattleSpeed::kNormal);
}

// The tutorial's phases stop time while they are read; closing one gives the battle its speed back.
TEST_F(BattleSpeedTest, ATutorialPhaseClosedGivesBackTheChosenSpeed) {
    engine::Engine e(testing_support::QuietOptions("tutorial-speed"));
    TutorialScript* tutorial = nullptr;
    e.Build([&] { tutorial = &e.CreateGameObject("Tutorial").AddComponent<TutorialScript>(); });
    e.RunFrames(1);
    GameClock::SetSpeed(e, 2);
    tutorial->fase = 5;  // a phase the player closes back into the battle
    tutorial->Initialize();
    EXPECT_EQ(e.time().timeScale(), 0.f);
    tutorial->Close();
    EXPECT_EQ(e.time().timeScale(), 2.f);
    GameClock::SetSpeed(e, 1);
}

}  // namespace
