#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/endpanel/EndBattlePanelScirpt.h"
#include "battle/quit/QuitPanel.h"
#include "core/Engine.h"
#include "game/battle/BattleWorld.h"
#include "platform/Device.h"
#include "platform/RewardedVideo.h"
#include "scenes/battle/EndPanelView.h"
#include "scenes/battle/QuitPanelView.h"
#include "scenes/shell/AdService.h"
#include "shell/AdManager.h"
#include "shell/LoadingSellect.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace battle_test {

// A battle that has started with the end-of-battle panel and the quit panel as the battle scene
// builds them, the rewarded-video service (with its overlay) as the game makes it, a scene list to leave
// through, and the network under the test's control. The contract ladder pays 500 x Level + 500,
// so level 3 pays 2000.
class EndPanelTest : public ::testing::Test {
protected:
    static constexpr int32_t kStartMoney = 10000;

    void SetUp() override {
        // The hand-off is process-wide; every test starts from values a leave must overwrite.
        LoadingSellect::sceneIndex = 7;
        LoadingSellect::loadFromName = true;
        LoadingSellect::delay = 3;
    }

    // online: the network at the moment the video service is made (it preloads when online).
    void Open(int32_t level, bool nextUnlocked, bool online = true, bool tutorial = false) {
        // The last world goes first: its services would otherwise keep the instance slots.
        logged_.Disconnect();
        w.reset();
        errors.clear();
        w = std::make_unique<BattleWorld>();
        engine::Engine& e = w->engine;
        e.scenes().Register("Menu", [](engine::Scene&) {});
        e.scenes().Register(LoadingSellect::kLoadingScene, [](engine::Scene&) {});
        Online(online);
        logged_ = e.log().Subscribe([this](const engine::LogEntry& entry) {
            if (entry.type == engine::LogType::Error) errors.push_back(entry.text);
        });

        Storage& st = *w->store;
        st.SummerLevelStats.resize(30);
        for (int i = 0; i < 30; ++i) {
            Contract& c = st.SummerLevelStats[size_t(i)];
            c.Level = i + 1;
            c.Reward = 500 * (i + 1) + 500;
            c.unlocked = i < level || (i == level && nextUnlocked);
        }
        st.actualelevel = level;
        st.Tutorial = tutorial;
        st.PlayerMoney = kStartMoney;

        w->Build();
        content::BuildAdService(e);
        ads = AdManager::instance;
        ASSERT_NE(ads, nullptr);
        e.Build([&] {
            panel = &content::EndPanelView::Build(e);
            quit = &content::QuitPanelView::Build(e);
            w->gm->gameObject().AddComponent<LoadingSellect>();
        });
        w->gm->endbattlepanel = panel;
        e.RunFrames(1);
        if (online) WaitForLoad();
    }

    // What the director has counted when the battle ends.
    void Earned(int32_t destroyEarnings, int32_t kills) {
        w->store->earned = destroyEarnings;
        w->store->destroyed = kills;
    }

    void Online(bool on) {
        w->engine.device().SetForcedReachability(on ? engine::NetworkReachability::ViaLocalAreaNetwork
                                                    : engine::NetworkReachability::NotReachable);
    }

    engine::RewardedVideo& video() { return engine::RewardedVideo::Shared(w->engine); }
    void WaitForLoad() { w->engine.RunFor(video().loadSeconds + 0.05f); }
    // The panel has slid in and its continue button takes taps.
    void WaitForOpening() { w->engine.RunFor(0.4f); }

    // The double button pressed, the video watched to the end and closed: paid in that frame's
    // late step.
    void WatchVideo() {
        ASSERT_TRUE(doubleButton().Click());
        if (!video().isShowing()) WaitForLoad();
        ASSERT_TRUE(video().isShowing());
        w->engine.RunFor(video().watchSeconds + 0.05f);
        ASSERT_TRUE(video().rewardEarned());
        video().Close();
        w->engine.RunFrames(1);
    }

    // Frames until the total stops counting; each shown total is kept.
    std::vector<std::string> RunCountUp(int maxFrames = 500) {
        std::vector<std::string> shown;
        for (int i = 0; i < maxFrames && panel->EnableUpdate; ++i) {
            w->engine.RunFrames(1);
            shown.push_back(text(panel->totalearnings));
        }
        return shown;
    }

    std::string activeScene() { return w->engine.scenes().GetActiveScene().name(); }
    static std::string text(const engine::Ref<engine::Label>& label) { return label ? label->text : "<none>"; }
    engine::Button& doubleButton() { return *panel->doubleMoneyBtn; }
    engine::Button& continueButton() { return *panel->BackButton; }
    bool panelShown() { return panel->gameObject().activeInHierarchy(); }
    bool quitShown() { return quit->gameObject().activeInHierarchy(); }

    std::unique_ptr<BattleWorld> w;
    AdManager* ads = nullptr;
    EndBattlePanelScirpt* panel = nullptr;
    QuitPanel* quit = nullptr;
    std::vector<std::string> errors;

private:
    engine::Connection logged_;
};

}  // namespace battle_test
