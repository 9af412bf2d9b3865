// Whatever covers the battle until it is answered holds its clock: the quit question, the
// full-screen message, the rewarded video and the end panel's double-reward video. While one is
// open no fixed step runs, no reload clock moves and no game time passes; once it is closed the
// battle runs on at the speed the player chose, 1x or 2x.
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
#include "shell/NotificationFullScreen.h"
#include "shell/Notifications.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"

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

}  // namespace
