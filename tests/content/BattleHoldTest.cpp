// Whatever covers the battle until it is answered holds its clock: the pause, the quit question,
// the full-screen message, the rewarded video and the end panel's double-reward video. While one
// is open no fixed step runs, no reload clock moves and no game time passes; once it is closed
// the battle runs on at the speed the player chose, 1x or 2x. The pause asks the quit question
// itself and never lies over an ended battle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/director/BattleSpeed.h"
#include "battle/director/GameManager.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/RewardedVideo.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/AdManager.h"
#include "shell/LoadingSellect.h"
#include "shell/NotificationFullScreen.h"
#include "shell/Notifications.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// Exact in binary: a whole number of fixed steps every 16 frames at either speed.
constexpr float kFrame = 1.f / 32.f;

// The real battle scene for contract 1 with the starting team and the network on, at the speed
// the player last chose.
struct HoldWorld {
    std::unique_ptr<engine::Engine> engine;
    testing_support::KeyFeed* keys = nullptr;

    HoldWorld(const content::GameContent& content, int32_t speed) {
        engine::EngineOptions o = testing_support::QuietOptions("battle-hold");
        o.seed = 5;
        o.frameTime = kFrame;
        engine = std::make_unique<engine::Engine>(o);
        keys = &testing_support::KeyFeed::Install(*engine);
        engine->device().SetForcedReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        content.Register(*engine);
        content::BuildServices(*engine, content);
        engine->RunFrame(0);
        engine->prefs().SetInt(BattleSpeed::kPrefsKey, speed);
        Storage& st = *Storage::instance;
        content::BattleHandOff::HandOff(
            st, 1, content::BattleHandOff::Team(st, *engine, content::BattleHandOff::StartingTeamNames()));
        engine->scenes().LoadScene(SceneTable::Index(SceneId::Battle));
        engine->RunFrame(0);  // loaded at the frame's end
        engine->RunFrame(0);  // started, no game time yet
    }

    engine::Engine& e() { return *engine; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) keys->Frame(*engine);
    }
    void Tap(const std::string& path) {
        engine::GameObject* o = engine->Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
    }
    void Back() { keys->Tap(*engine, engine::Key::Escape); }
    void Press(engine::Key key) { keys->Tap(*engine, key); }
    bool Shown(const std::string& path) { return engine->Find(path) != nullptr; }
    engine::RewardedVideo& Video() { return engine::RewardedVideo::Shared(*engine); }
    void WaitForVideo() {
        for (int i = 0; i < 100 && !Video().isShowing(); ++i) Frames(1);
        ASSERT_TRUE(Video().isShowing());
    }
    // A message logged as an error shows a notice; a tap on it opens it over the whole screen.
    void OpenMessage() {
        engine->log().Error("a message over the battle");
        Frames(1);
        auto* notice = engine->FindObjectOfType<NotificationFullScreen>();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(notice->gameObject().GetComponent<engine::Button>()->Click());
    }
    void CloseMessage() { Tap("Notifications/NotificationsFullScreen/Panel/Close"); }
    float Reload() { return GameManager::instance->PlayerTanks.at(0)->_ReloadTime; }
};

class BattleHoldTest : public ::testing::Test {
protected:
    content::GameContent content = content::LoadGameContent();
};

TEST_F(BattleHoldTest, ThePanelsOverTheBattleHoldItsClockAndClosingRunsItAtTheChosenSpeed) {
    struct Case {
        const char* name;
        std::function<void(HoldWorld&)> open;
        std::function<void(HoldWorld&)> close;
        // Opened over the end-of-battle panel: the tanks' clocks have stopped for good.
        bool afterTheBattle = false;
    };
    const Case cases[] = {
        {"the pause, by PAUSE and RESUME", [](HoldWorld& w) { w.Tap("Canvas/Pause"); },
         [](HoldWorld& w) { w.Tap("PauseCanvas/PausePanel/Frame/Resume"); }},
        {"the pause, by P and P again", [](HoldWorld& w) { w.Press(engine::Key::P); },
         [](HoldWorld& w) { w.Press(engine::Key::P); }},
        {"the pause, by Space and the back key", [](HoldWorld& w) { w.Press(engine::Key::Space); },
         [](HoldWorld& w) { w.Back(); }},
        {"the quit question, asked by BACK and answered NO", [](HoldWorld& w) { w.Tap("Canvas/Back"); },
         [](HoldWorld& w) { w.Tap("QuitCanvas/QuitPanel/Frame/Cancel"); }},
        {"the quit question, asked and taken back by the back key", [](HoldWorld& w) { w.Back(); },
         [](HoldWorld& w) { w.Back(); }},
        {"the full-screen message", [](HoldWorld& w) { w.OpenMessage(); }, [](HoldWorld& w) { w.CloseMessage(); }},
        {"the rewarded video",
         [](HoldWorld& w) {
             AdManager::instance->LoadAndShowVideoAd();
             w.WaitForVideo();
         },
         [](HoldWorld& w) { w.Tap("VideoOverlay/Video/Close"); }},
        {"the end panel's double-reward video",
         [](HoldWorld& w) {
             Storage::instance->earned = 400;  // something to double
             Storage::instance->destroyed = 3;
             GameManager::instance->EndGame(true);
             w.e().RunFor(0.5f);  // slid in
             w.Tap("EndCanvas/EndPanel/Frame/DoubleMoney");
             w.WaitForVideo();
         },
         [](HoldWorld& w) { w.Tap("VideoOverlay/Video/Close"); }, true},
    };
    for (const int32_t speed : {BattleSpeed::kNormal, BattleSpeed::kFast}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(speed) + "x");
            HoldWorld w(content, speed);
            engine::Engine& e = w.e();
            w.Frames(16);
            ASSERT_EQ(e.time().timeScale(), static_cast<float>(speed));
            ASSERT_TRUE(GameManager::instance->TimeRunning) << "the tanks are reloading";

            c.open(w);
            if (HasFatalFailure()) return;
            w.Frames(1);
            const double fixedTime = e.time().fixedTime(), gameTime = e.time().time();
            const float reload = w.Reload();
            w.Frames(64);
            EXPECT_EQ(e.time().timeScale(), 0.f);
            EXPECT_EQ(e.time().fixedTime(), fixedTime) << "no fixed step runs beneath it";
            EXPECT_EQ(e.time().time(), gameTime) << "no game time passes";
            if (!c.afterTheBattle) {
                EXPECT_EQ(w.Reload(), reload) << "the reload clocks wait";
            }

            c.close(w);
            if (HasFatalFailure()) return;
            EXPECT_EQ(e.time().timeScale(), static_cast<float>(speed)) << "the chosen speed, at once";
            const double resumed = e.time().fixedTime();
            const float resumedReload = w.Reload();
            w.Frames(16);
            // Half a second of real time, to within the fixed step the frames fall between.
            const double ran = 0.5 * speed, step = e.time().fixedDeltaTime() + 1e-6;
            EXPECT_NEAR(e.time().fixedTime() - resumed, ran, step);
            if (!c.afterTheBattle) {
                EXPECT_NEAR(resumedReload - w.Reload(), ran, step) << "the reloads go on";
            }
        }
    }
}

// Two things open at once: the battle waits for the last of them, whichever closes first.
TEST_F(BattleHoldTest, TheBattleRunsAgainOnlyWhenTheLastPanelOverItCloses) {
    struct Case {
        const char* name;
        bool messageClosesFirst;
    };
    for (const Case c : {Case{"message closed first", true}, Case{"question answered first", false}}) {
        SCOPED_TRACE(c.name);
        HoldWorld w(content, BattleSpeed::kFast);
        engine::Engine& e = w.e();
        w.Frames(16);
        w.Tap("Canvas/Back");
        w.OpenMessage();
        if (HasFatalFailure()) return;
        const double fixedTime = e.time().fixedTime();
        if (c.messageClosesFirst) {
            w.CloseMessage();
        } else {
            w.Tap("QuitCanvas/QuitPanel/Frame/Cancel");
        }
        w.Frames(16);
        EXPECT_EQ(e.time().timeScale(), 0.f) << "one is still open";
        EXPECT_EQ(e.time().fixedTime(), fixedTime);
        if (c.messageClosesFirst) {
            w.Tap("QuitCanvas/QuitPanel/Frame/Cancel");
        } else {
            w.CloseMessage();
        }
        EXPECT_EQ(e.time().timeScale(), 2.f);
        const double resumed = e.time().fixedTime();
        w.Frames(16);
        EXPECT_GT(e.time().fixedTime(), resumed);
    }
}

// The speed switched on the pause panel is the battle's own: nothing runs while paused, and the
// battle resumes at the new speed, which is remembered.
TEST_F(BattleHoldTest, TheSpeedChosenOnThePausePanelIsTheOneTheBattleResumesAt) {
    HoldWorld w(content, BattleSpeed::kNormal);
    engine::Engine& e = w.e();
    w.Frames(16);
    w.Tap("Canvas/Pause");
    w.Frames(1);
    w.Tap("PauseCanvas/PausePanel/Frame/Speed");
    w.Frames(2);
    EXPECT_EQ(e.time().timeScale(), 0.f) << "still paused";
    EXPECT_EQ(e.prefs().GetInt(BattleSpeed::kPrefsKey, 0), BattleSpeed::kFast);
    const auto text = [&](const std::string& path) {
        return e.Find(path + "/Text")->GetComponent<engine::Label>()->text;
    };
    EXPECT_EQ(text("PauseCanvas/PausePanel/Frame/Speed"), "SPEED  " + BattleSpeed::Text(BattleSpeed::kFast));
    EXPECT_EQ(text("Canvas/Speed"), BattleSpeed::Text(BattleSpeed::kFast)) << "one switch, shown twice";
    w.Tap("PauseCanvas/PausePanel/Frame/Resume");
    EXPECT_EQ(e.time().timeScale(), 2.f);
}

// LEAVE BATTLE asks the quit question over the pause: NO comes back to the pause, still holding
// the battle; YES leaves a contract, and ends a siege on its end panel with the pause gone.
TEST_F(BattleHoldTest, LeaveBattleOnThePauseAsksTheQuitQuestion) {
    struct Case {
        const char* name;
        int32_t level;
    };
    for (const Case c : {Case{"contract", 1}, Case{"siege", -1}}) {
        SCOPED_TRACE(c.name);
        HoldWorld w(content, BattleSpeed::kNormal);
        engine::Engine& e = w.e();
        Storage::instance->actualelevel = c.level;
        w.Frames(16);
        w.Press(engine::Key::P);
        ASSERT_TRUE(w.Shown("PauseCanvas/PausePanel"));
        w.Tap("PauseCanvas/PausePanel/Frame/Leave");
        w.Frames(1);
        EXPECT_TRUE(w.Shown("QuitCanvas/QuitPanel")) << "the quit panel's own question";
        EXPECT_FALSE(w.Shown("PauseCanvas/PausePanel/Frame")) << "the pause steps aside beneath it";
        w.Press(engine::Key::P);
        EXPECT_TRUE(w.Shown("QuitCanvas/QuitPanel")) << "the question is answered, not skipped";

        w.Tap("QuitCanvas/QuitPanel/Frame/Cancel");
        w.Frames(1);
        EXPECT_TRUE(w.Shown("PauseCanvas/PausePanel/Frame")) << "NO comes back to the pause";
        const double fixedTime = e.time().fixedTime();
        w.Frames(16);
        EXPECT_EQ(e.time().fixedTime(), fixedTime) << "still paused";

        w.Tap("PauseCanvas/PausePanel/Frame/Leave");
        w.Tap("QuitCanvas/QuitPanel/Frame/Confirm");
        w.Frames(2);
        if (c.level > 0) {
            EXPECT_EQ(e.scenes().GetActiveScene().name(), LoadingSellect::kLoadingScene) << "the contract is left";
            continue;
        }
        EXPECT_TRUE(GameManager::instance->GameEnded);
        EXPECT_FALSE(w.Shown("PauseCanvas/PausePanel")) << "no pause over the end panel";
        w.e().RunFor(0.5f);
        EXPECT_TRUE(w.Shown("EndCanvas/EndPanel"));
        // An ended battle is not paused again, by button or key.
        w.Press(engine::Key::Space);
        EXPECT_FALSE(w.Shown("PauseCanvas/PausePanel"));
        if (w.Shown("Canvas/Pause")) w.Tap("Canvas/Pause");
        EXPECT_FALSE(w.Shown("PauseCanvas/PausePanel"));
    }
}

}  // namespace
