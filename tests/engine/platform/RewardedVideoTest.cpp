/*
 * Drives the simulated rewarded video through loading, showing, the reward and closing, and checks
 * both its state and the order of its events. Results arrive only as the engine advances, so the
 * tests step time with RunFor around the video's own loadSeconds and watchSeconds. Live requests
 * need Initialize and a network, and Show needs a finished load. The fixture records events as
 * short words in a shared list, which most tests compare with the expected sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "platform/Device.h"
#include "platform/RewardedVideo.h"
#include "support/TestEngine.h"

using engine::NetworkReachability;
using engine::RewardedVideo;
using engine::RewardedVideoRequest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The shared video with every event it raises written down in order.
class RewardedVideoTest : public ::testing::Test {
protected:
    // The network is forced on first, so results don't depend on the connection of the machine
    // running the tests.
    RewardedVideoTest() {
        Online(true);
        conns_.push_back(video.OnAdLoaded.Connect([this] { events.push_back("loaded"); }));
        conns_.push_back(
            video.OnAdFailedToLoad.Connect([this](const std::string& why) { events.push_back("failed: " + why); }));
        conns_.push_back(video.OnAdOpening.Connect([this] { events.push_back("opening"); }));
        conns_.push_back(video.OnUserEarnedReward.Connect([this] { events.push_back("rewarded"); }));
        conns_.push_back(video.OnAdClosed.Connect([this] { events.push_back("closed"); }));
    }

    void Online(bool on) {
        engine.device().SetForcedReachability(on ? NetworkReachability::ViaLocalAreaNetwork
                                                 : NetworkReachability::NotReachable);
    }
    // A live request for a started service, waited until it has loaded.
    void LoadLive() {
        // Needs an earlier video.Initialize, or the load ends in failure and the ASSERT below
        // fires. That ASSERT returns only from this helper, so the calling test goes on.
        video.LoadAd({}, "unit");
        // The extra 0.05 seconds lets the load finish even when the frame steps don't land exactly
        // on loadSeconds.
        engine.RunFor(video.loadSeconds + 0.05f);
        ASSERT_TRUE(video.IsLoaded());
        // Drops the "loaded" entry, so that a test's expected list begins with what it does next.
        events.clear();
    }

    engine::Engine engine{testing_support::QuietOptions("rewarded-video")};
    RewardedVideo& video = RewardedVideo::Shared(engine);
    std::vector<std::string> events;

private:
    // Declared last and therefore destroyed first, while the events list and the engine that the
    // listeners refer to still exist.
    std::vector<engine::Connection> conns_;
};

TEST_F(RewardedVideoTest, OneSharedObjectPerEngine) {
    EXPECT_EQ(&RewardedVideo::Shared(engine), &video);
    engine.RunFrames(2);
    EXPECT_EQ(&RewardedVideo::Shared(engine), &video);
}

TEST_F(RewardedVideoTest, LoadResultComesLaterAndDependsOnTheRequest) {
    struct Case {
        const char* name;
        bool initialized;
        bool testRequest;
        std::string unit;
        // The two network columns show which moment counts: online then offline fails, offline
        // then online loads. Only the state when the load finishes decides.
        bool onlineAtRequest, onlineAtFinish;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"live, started, online", true, false, "unit", true, true, {"loaded"}},
        {"test request needs no start", false, true, "unit", true, true, {"loaded"}},
        {"live request before start", false, false, "unit", true, true, {"failed: Mobile ads not initialized"}},
        {"no unit", true, false, "", true, true, {"failed: No ad unit"}},
        {"offline", true, false, "unit", false, false, {"failed: Network error"}},
        {"network lost while loading", true, false, "unit", true, false, {"failed: Network error"}},
        {"network back before it finishes", true, false, "unit", false, true, {"loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case, since Initialize on a shared video would carry over into the
        // cases that need an unstarted one.
        engine::Engine e{testing_support::QuietOptions("rewarded-video-load")};
        RewardedVideo& v = RewardedVideo::Shared(e);
        std::vector<std::string> seen;
        auto a = v.OnAdLoaded.Connect([&] { seen.push_back("loaded"); });
        auto b = v.OnAdFailedToLoad.Connect([&](const std::string& why) { seen.push_back("failed: " + why); });
        if (c.initialized) v.Initialize("app");
        RewardedVideoRequest request;
        if (c.testRequest) request.AddTestDevice("device");
        auto net = [&](bool on) {
            e.device().SetForcedReachability(on ? NetworkReachability::ViaCarrierDataNetwork
                                                : NetworkReachability::NotReachable);
        };
        net(c.onlineAtRequest);
        v.LoadAd(request, c.unit);
        // Holds for the failing cases too: LoadAd doesn't reject a request on the spot, it reports
        // the failure after the load time.
        EXPECT_EQ(v.state(), RewardedVideo::State::Loading);
        e.RunFor(v.loadSeconds / 2);
        EXPECT_THAT(seen, IsEmpty()) << "no result before the load time";
        net(c.onlineAtFinish);
        // Together with the half before, 1.5 times loadSeconds have passed, well beyond the
        // finish.
        e.RunFor(v.loadSeconds);
        EXPECT_EQ(seen, c.expected);
        const bool loaded = c.expected.front() == "loaded";
        EXPECT_EQ(v.IsLoaded(), loaded);
        EXPECT_EQ(v.isTestAd(), loaded && c.testRequest);
    }
}

TEST_F(RewardedVideoTest, WatchingToTheEndEarnsTheRewardOnceClosingEarlyEarnsNothing) {
    struct Case {
        const char* name;
        // The table needs watchSeconds to lie between 4.8 and 7: the second case must close before
        // the reward and the third after it.
        float closeAfter;  // seconds on screen
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"closed at once", 0.f, {"opening", "closed"}},
        {"closed a moment before the end", 4.8f, {"opening", "closed"}},
        {"watched to the end, then closed", 7.f, {"opening", "rewarded", "closed"}},
    };
    video.Initialize("app");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadLive();
        ASSERT_TRUE(video.Show());
        EXPECT_TRUE(video.isShowing());
        EXPECT_FLOAT_EQ(video.secondsLeft(), video.watchSeconds);
        engine.RunFor(c.closeAfter);
        video.Close();
        EXPECT_FALSE(video.isShowing());
        // Runs longer than a whole viewing, so a countdown still going after Close would add a
        // late "rewarded" and fail the comparison.
        engine.RunFor(video.watchSeconds + 1);
        EXPECT_EQ(events, c.expected) << "nothing may follow the close";
    }
}

TEST_F(RewardedVideoTest, CountdownRunsOnUnscaledTimeAndStopsAtTheReward) {
    video.Initialize("app");
    LoadLive();
    // A paused game (a full-screen notice) must not freeze the video.
    engine.time().SetTimeScale(0);
    video.Show();
    engine.RunFor(2);
    EXPECT_NEAR(video.secondsLeft(), video.watchSeconds - 2, 0.05f);
    EXPECT_FALSE(video.rewardEarned());
    // With the 2 seconds already run this goes past the end, so the exact zero below shows that
    // the countdown stops there and doesn't turn negative.
    engine.RunFor(video.watchSeconds);
    EXPECT_TRUE(video.rewardEarned());
    EXPECT_EQ(video.secondsLeft(), 0.f);
    engine.RunFor(5);
    EXPECT_THAT(events, ElementsAre("opening", "rewarded"));
    EXPECT_TRUE(video.isShowing()) << "the player closes it, not the countdown";
}

TEST_F(RewardedVideoTest, OperationsOutOfTurnDoNothing) {
    video.Initialize("app");
    EXPECT_FALSE(video.Show()) << "nothing loaded";
    video.Close();
    video.LoadAd({}, "unit");
    EXPECT_FALSE(video.Show()) << "still loading";
    engine.RunFor(video.loadSeconds + 0.05f);
    ASSERT_TRUE(video.Show());
    EXPECT_FALSE(video.Show()) << "already on screen";
    video.LoadAd({}, "unit");
    EXPECT_TRUE(video.isShowing()) << "a load never takes the video off the screen";
    // Gives a load wrongly started during the showing enough time to finish; it would appear as a
    // second "loaded" in the list below.
    engine.RunFor(video.loadSeconds + 0.05f);
    video.Close();
    video.Close();
    EXPECT_THAT(events, ElementsAre("loaded", "opening", "closed"));
    // Also shows that the request made while the video was on screen was dropped, not held back
    // until the close.
    EXPECT_EQ(video.state(), RewardedVideo::State::Empty);
}

TEST_F(RewardedVideoTest, ASecondLoadReplacesTheFirstSoOneResultArrives) {
    video.Initialize("app");
    video.LoadAd({}, "first");
    engine.RunFor(video.loadSeconds / 2);
    video.LoadAd({}, "second");
    // In units of loadSeconds, the second request came at 0.5 and this stops at 1.25. The first
    // would have finished at 1.0 and the second is due at 1.5, so silence here proves that the
    // first was cancelled.
    engine.RunFor(video.loadSeconds * 0.75f);
    EXPECT_THAT(events, IsEmpty()) << "the second load starts its own wait";
    engine.RunFor(video.loadSeconds);
    EXPECT_THAT(events, ElementsAre("loaded"));
    EXPECT_EQ(video.unitId(), "second");
}

TEST_F(RewardedVideoTest, ListenersMayAskForTheNextVideoFromTheClose) {
    video.Initialize("app");
    LoadLive();
    // Connected after the fixture's own listener, and it calls LoadAd while Close is still raising
    // its event.
    auto next = video.OnAdClosed.Connect([this] { video.LoadAd({}, "next"); });
    video.Show();
    video.Close();
    // Close must have finished its own state change before raising the event; resetting the state
    // afterwards would wipe out the load the listener just started.
    EXPECT_EQ(video.state(), RewardedVideo::State::Loading);
    engine.RunFor(video.loadSeconds + 0.05f);
    EXPECT_THAT(events, ElementsAre("opening", "closed", "loaded"));
    EXPECT_TRUE(video.IsLoaded());
}

TEST_F(RewardedVideoTest, StartingNeedsAnApplicationIdentifier) {
    video.Initialize("");
    EXPECT_FALSE(video.initialized());
    video.Initialize("kestrava-app");
    EXPECT_EQ(video.appId(), "kestrava-app");
}

}  // namespace
