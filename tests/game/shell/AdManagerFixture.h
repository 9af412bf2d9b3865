#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "platform/Device.h"
#include "platform/RewardedVideo.h"
#include "shell/AdManager.h"
#include "support/TestEngine.h"

// An engine with the network under the test's control, the service as the menu scene makes it,
// and a record of what it told its listeners and wrote to the log as errors.
class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() {
        logged_ = engine.log().Subscribe([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Error) errors.push_back(e.text);
        });
    }
    void SetUp() override { ASSERT_EQ(AdManager::instance, nullptr) << "left over from an earlier test"; }

    void Online(bool on) {
        engine.device().SetForcedReachability(on ? engine::NetworkReachability::ViaLocalAreaNetwork
                                                 : engine::NetworkReachability::NotReachable);
    }

    // Identifiers of the tests' own, as the settings file would give them.
    static AdManagerSettings Ids() {
        AdManagerSettings s;
        s.live = {"app-live", "unit-live", ""};
        s.test = {"app-test", "unit-test", "device-test"};
        return s;
    }

    // Made inside a build, as scene code does, so the fields are set before it wakes.
    static AdManager& MakeServiceIn(engine::Engine& e, bool realAds = true) {
        AdManager* made = nullptr;
        e.Build([&] {
            made = &e.CreateGameObject("AdManager").AddComponent<AdManager>();
            made->enableRealAds = realAds;
            made->settings = Ids();
        });
        return *made;
    }
    AdManager& MakeService(bool realAds = true) { return MakeServiceIn(engine, realAds); }
    // The service with its listeners counted: payouts (and the frame of each) and errors.
    AdManager& MakeListenedService(bool realAds = true) {
        AdManager& ads = MakeService(realAds);
        rewardedConn_ = ads.OnVideoRewarded.Connect([this] { payoutFrames.push_back(engine.time().frameCount()); });
        errorConn_ = ads.OnVideoError.Connect([this] { ++videoErrors; });
        return ads;
    }

    engine::RewardedVideo& video() { return engine::RewardedVideo::Shared(engine); }
    void WaitForLoad() { engine.RunFor(video().loadSeconds + 0.05f); }
    void WatchToTheEnd() { engine.RunFor(video().watchSeconds + 0.05f); }
    int frame() { return engine.time().frameCount(); }

    engine::Engine engine{testing_support::QuietOptions("shell-ads")};
    std::vector<int> payoutFrames;
    int videoErrors = 0;
    std::vector<std::string> errors;

private:
    engine::Connection logged_, rewardedConn_, errorConn_;
};
