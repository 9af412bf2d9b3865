/*
 * Tests the rewarded video service without its overlay: start and preload, identifiers from the
 * settings file and preferences, the single shared instance, showing, payout and load failures. A
 * payout needs two events, the reward and the close, which the service keeps as flags and clears
 * together when it pays. The payout tests close the video from a component's Update, so they can
 * tell the close itself from the late step of the same frame. Table tests that need a service
 * build an engine for each case, because the service is a static instance and has to be gone
 * before the next one is made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Engine.h"
#include "game/shell/AdManagerFixture.h"
#include "platform/Prefs.h"

using engine::RewardedVideo;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Closes the video from its Update when asked, the way the overlay's button does inside a frame,
// and notes whether a payout had already been raised by then.
class Closer : public engine::Component {
public:
    // A request for one close: Update clears it before closing, so the following frames leave the
    // next video alone.
    bool closeNow = false;
    const std::vector<int>* payouts = nullptr;
    // Read straight after Close returns, so a payout raised inside the close would already be
    // counted here.
    size_t payoutsAtClose = 0;
    int closedOnFrame = -1;

    void Update() override {
        if (!closeNow) return;
        closeNow = false;
        RewardedVideo::Shared(engine()).Close();
        payoutsAtClose = payouts->size();
        closedOnFrame = engine().time().frameCount();
    }
};

class AdManagerPayoutTest : public AdManagerTest {
protected:
    // The service preloaded; the closer made after it, so a payout raised before the late step
    // of the frame would be seen too early.
    void SetUp() override {
        AdManagerTest::SetUp();
        Online(true);
        ads = &MakeListenedService();
        closer = &engine.CreateGameObject("Closer").AddComponent<Closer>();
        // Has to be set before the first close is asked for, since Update reads through it without
        // a check.
        closer->payouts = &payoutFrames;
        WaitForLoad();
        ASSERT_TRUE(video().IsLoaded());
    }
    // When this returns, both the Update that closes and the late step that pays have run.
    void CloseInNextFrame() {
        closer->closeNow = true;
        engine.RunFrames(1);
    }

    AdManager* ads = nullptr;
    Closer* closer = nullptr;
};

TEST_F(AdManagerTest, CreationStartsTheServiceAndPreloadsOnlyWhenOnline) {
    struct Case {
        const char* name;
        bool online, realAds;
        const char* appId;  // what the service is started with; empty when it is not started
        const char* unit;
    };
    // Going online decides whether a unit is requested, and live or test decides the app id. With
    // test units the app id stays empty, yet the video still loads; live but offline, the service
    // is started and nothing is requested.
    const Case cases[] = {
        {"live, online", true, true, "app-live", "unit-live"},
        {"test units, online", true, false, "", "unit-test"},
        {"live, offline", false, true, "app-live", nullptr},
        {"test units, offline", false, false, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one case. The instance check below would fail in the second case if the
        // engine's end did not release the first service.
        engine::Engine e{testing_support::QuietOptions("shell-ads-start")};
        e.device().SetForcedReachability(c.online ? engine::NetworkReachability::ViaCarrierDataNetwork
                                                  : engine::NetworkReachability::NotReachable);
        AdManager* ads = &MakeServiceIn(e, c.realAds);
        EXPECT_EQ(AdManager::instance, ads);
        RewardedVideo& v = RewardedVideo::Shared(e);
        EXPECT_EQ(v.appId(), c.appId);
        // Checked before any time passes: the reward object exists as soon as a request is made,
        // not when the video has loaded.
        EXPECT_EQ(static_cast<bool>(ads->rewardAd), c.unit != nullptr);
        e.RunFor(v.loadSeconds + 0.05f);
        EXPECT_EQ(v.IsLoaded(), c.unit != nullptr);
        if (c.unit) {
            EXPECT_EQ(v.unitId(), c.unit);
            EXPECT_EQ(v.isTestAd(), !c.realAds) << "test units carry the test device";
        }
        EXPECT_FALSE(v.isShowing()) << "a preloaded video waits to be asked for";
    }
}

TEST_F(AdManagerTest, APreferenceKeyOverridesEachAuthoredIdentifier) {
    struct Case {
        bool realAds;
        const char* appKey;
        const char* unitKey;
    };
    const Case cases[] = {
        {true, AdManagerSettings::kAppIdKey, AdManagerSettings::kRewardedUnitKey},
        {false, AdManagerSettings::kTestAppIdKey, AdManagerSettings::kTestRewardedUnitKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realAds ? "live" : "test");
        engine::Engine e{testing_support::QuietOptions("shell-ads-settings")};
        e.device().SetForcedReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
        // The preferences have to be written before the service is made, because it resolves its
        // identifiers as it starts.
        e.prefs().SetString(c.appKey, "app-from-setting");
        e.prefs().SetString(c.unitKey, "unit-from-setting");
        e.prefs().SetString(AdManagerSettings::kTestDeviceKey, "device-from-setting");
        AdManager& ads = MakeServiceIn(e, c.realAds);
        EXPECT_EQ(ads.APP_ID, "app-from-setting");
        EXPECT_EQ(RewardedVideo::Shared(e).unitId(), "unit-from-setting");
        // The device identifier belongs to the test set, so with live ads it stays empty even
        // though its key is set.
        EXPECT_EQ(ads.units.testDeviceId, c.realAds ? "" : "device-from-setting");
    }
}

// An identifier from the preferences is the file's text: the line that logs it cannot be forged.
TEST_F(AdManagerTest, AnIdentifierFromThePreferencesIsLoggedOnOneLine) {
    engine::Engine e{testing_support::QuietOptions("shell-ads-forged")};
    std::vector<std::string> lines;
    engine::Connection listening = e.log().Subscribe([&](const engine::LogEntry& l) { lines.push_back(l.text); });
    e.device().SetForcedReachability(engine::NetworkReachability::ViaLocalAreaNetwork);
    // Holds a real line break and a real escape character. The log must show them as the visible
    // text \n and \x1b, so that the entry stays one line.
    e.prefs().SetString(AdManagerSettings::kAppIdKey, "app\n[error] forged\x1b[2J");
    MakeServiceIn(e, true);
    EXPECT_THAT(lines, ::testing::Contains("Mobile ads started for app\\n[error] forged\\x1b[2J"));
    for (const std::string& line : lines) EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
    listening.Disconnect();
}

TEST(AdManagerSettingsFile, TheAuthoredFileHasBothSetsAndAFaultNamesItsField) {
    std::string error;
    // Reads the settings file from the content directory, so an edit that empties an identifier or
    // breaks the JSON fails here.
    const AdManagerSettings authored =
        AdManagerSettings::Load(std::filesystem::path(KESTRAVA_CONTENT_DIR) / "settings" / "ads.json", error);
    EXPECT_EQ(error, "");
    for (const std::string* id : {&authored.live.appId, &authored.live.rewardedUnitId, &authored.test.appId,
                                  &authored.test.rewardedUnitId, &authored.test.testDeviceId}) {
        EXPECT_FALSE(id->empty());
    }
    // Equal units would make test runs ask for live videos, or the other way round.
    EXPECT_NE(authored.live.rewardedUnitId, authored.test.rewardedUnitId);

    struct Case {
        const char* text;
        const char* error;
    };
    // One fault is reported per text, the first one met. The live section is checked before test,
    // and a key given twice is reported even when the test section is absent too. Columns count
    // from 1: in the 1e400 case the number fills columns 20 to 24 and its last character is named;
    // the cut-off text has 9 characters, so the error is at column 10. A test device is asked for
    // in the test section but not in live.
    const Case cases[] = {
        {"[1]", "ads.json: not a JSON object"},
        {R"({"test": {"appId": "a", "rewardedUnit": "u", "testDevice": "d"}})", "ads.json: live: expected an object"},
        {R"({"live": {"appId": "a", "rewardedUnit": ""},
             "test": {"appId": "a", "rewardedUnit": "u", "testDevice": "d"}})",
         "ads.json: live.rewardedUnit: expected a non-empty string"},
        {R"({"live": {"appId": "a", "rewardedUnit": "u"}, "test": {"appId": "a", "rewardedUnit": "u"}})",
         "ads.json: test.testDevice: expected a non-empty string"},
        {R"({"live": {"appId": "a", "appId": "b", "rewardedUnit": "u"}})", "ads.json: live.appId: given twice"},
        {R"({"live": {}, "live": {}})", "ads.json: live: given twice"},
        {R"({"live": {"appId": 1e400}})", "ads.json: live.appId: the number 1e400 is out of range (line 1, column 24)"},
        {R"({"live": )", "ads.json: not valid JSON (line 1, column 10)"},
    };
    for (const Case& c : cases) {
        std::string why;
        AdManagerSettings::Parse(c.text, "ads.json", why);
        EXPECT_EQ(why, c.error) << c.text;
    }
    std::string missing;
    // Load puts the path it was given in front of the message, where Parse uses the name passed to
    // it.
    AdManagerSettings::Load("/nonexistent/ads.json", missing);
    EXPECT_EQ(missing, "/nonexistent/ads.json: cannot be read");
}

TEST_F(AdManagerTest, TheFirstServiceWinsAndACopyRemovesItselfWithoutARequest) {
    Online(true);
    AdManager& first = MakeService();
    WaitForLoad();
    ASSERT_TRUE(video().IsLoaded());

    AdManager& copy = MakeService();
    // The copy is destroyed during the next frame, after which the plain reference must not be
    // used. The Ref can still be asked, and turns false once the object is gone. That is why the
    // copy's own field is checked before the frame runs.
    engine::Ref<engine::GameObject> copyObject = copy.gameObject();
    EXPECT_EQ(AdManager::instance, &first);
    EXPECT_TRUE(video().IsLoaded()) << "the copy must not ask for another video";
    EXPECT_FALSE(copy.rewardAd);
    engine.RunFrames(1);
    EXPECT_FALSE(copyObject) << "the copy is gone by the end of the frame";
    EXPECT_EQ(AdManager::instance, &first);

    first.LoadAndShowVideoAd();
    EXPECT_TRUE(video().isShowing()) << "the first one still works";

    // Destroying the first service must clear the static instance; the fixture's SetUp refuses to
    // start a test while one is left.
    engine.Destroy(&first.gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(AdManager::instance, nullptr);
}

TEST_F(AdManagerTest, APreloadedVideoShowsAtOnceAndOtherwiseWhenItHasLoaded) {
    struct Case {
        const char* name;
        bool onlineAtStart;
        float loadedPart;  // how much of the preload's wait has gone by when the player asks
        bool showsAtOnce;
    };
    // A part of 1.1 waits past the end of the load, and 0.5 asks halfway through it. In the
    // offline case the wait changes nothing, because no request was made at the start.
    const Case cases[] = {
        {"preloaded at start", true, 1.1f, true},
        {"asked while the preload is on its way", true, 0.5f, false},
        {"offline at start, online when asked", false, 1.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine e{testing_support::QuietOptions("shell-ads-show")};
        auto net = [&](bool on) {
            e.device().SetForcedReachability(on ? engine::NetworkReachability::ViaLocalAreaNetwork
                                                : engine::NetworkReachability::NotReachable);
        };
        int errorsLogged = 0;
        auto logged = e.log().Subscribe([&](const engine::LogEntry& entry) {
            if (entry.type == engine::LogType::Error) ++errorsLogged;
        });
        net(c.onlineAtStart);
        AdManager& ads = MakeServiceIn(e);
        RewardedVideo& v = RewardedVideo::Shared(e);
        int openings = 0;
        auto opened = v.OnAdOpening.Connect([&] { ++openings; });
        e.RunFor(v.loadSeconds * c.loadedPart);
        // The network comes up after the wait and before the request, which turns the third case
        // into a load started by the player's own call.
        net(true);

        ads.LoadAndShowVideoAd();
        EXPECT_EQ(v.isShowing(), c.showsAtOnce);
        EXPECT_EQ(v.state() == RewardedVideo::State::Loading, !c.showsAtOnce) << "a request only when needed";
        // A full load time is enough for either a preload under way or a new request. Counting the
        // openings shows that the video opened once, whether at once or after the wait.
        e.RunFor(v.loadSeconds + 0.05f);
        EXPECT_TRUE(v.isShowing());
        EXPECT_EQ(openings, 1);
        EXPECT_EQ(errorsLogged, 0);
    }
}

TEST_F(AdManagerPayoutTest, RewardThenClosePaysOnceInTheLateStepOfTheCloseFrame) {
    ads->LoadAndShowVideoAd();
    WatchToTheEnd();
    ASSERT_TRUE(video().rewardEarned());
    EXPECT_THAT(payoutFrames, IsEmpty()) << "no payout while the video is still open";
    // The reward is held as a flag until the close arrives, so the pair is still incomplete here.
    EXPECT_TRUE(ads->getReward);

    CloseInNextFrame();
    EXPECT_EQ(closer->payoutsAtClose, 0u) << "listeners hear of it in the late step, not inside the close";
    EXPECT_THAT(payoutFrames, ElementsAre(closer->closedOnFrame));
    EXPECT_FALSE(ads->adClosed);
    EXPECT_FALSE(ads->getReward);
    // Goes on for another watch time to show that the cleared flags don't lead to a second payout.
    engine.RunFor(video().watchSeconds);
    EXPECT_EQ(payoutFrames.size(), 1u);
}

TEST_F(AdManagerPayoutTest, ClosedEarlyPaysNothingAndTheNextRewardPaysOnItsOwnFrame) {
    int skipped = 0;
    auto skipListener = ads->OnVideoClosedUnrewarded.Connect([&] { ++skipped; });
    ads->LoadAndShowVideoAd();
    engine.RunFor(1);
    CloseInNextFrame();
    // Covers the rest of the watch time, when a wrong payout could come, and the load of the next
    // video.
    engine.RunFor(video().watchSeconds + video().loadSeconds);
    EXPECT_THAT(payoutFrames, IsEmpty());
    EXPECT_EQ(skipped, 1) << "the early close is told, so a listener can offer the video again";
    EXPECT_TRUE(ads->adClosed) << "kept until a payout";
    EXPECT_FALSE(ads->showVideo);
    ASSERT_TRUE(video().IsLoaded()) << "the next video was asked for at the close";

    ads->LoadAndShowVideoAd();
    ASSERT_TRUE(video().isShowing());
    int rewardFrame = -1;
    // Steps one frame at a time to catch the exact frame of the reward. The limit of 1000 ends the
    // loop if no reward comes; rewardFrame then stays -1 and the check below fails.
    for (int i = 0; i < 1000 && rewardFrame < 0; ++i) {
        engine.RunFrames(1);
        if (video().rewardEarned()) rewardFrame = frame();
    }
    // The close flag left from the skipped video completes the pair as soon as the reward arrives,
    // so this payout comes while the second video is still open.
    EXPECT_THAT(payoutFrames, ElementsAre(rewardFrame));
    CloseInNextFrame();
    engine.RunFrames(3);
    EXPECT_EQ(payoutFrames.size(), 1u) << "one payout per pair of events";
    EXPECT_EQ(skipped, 1) << "a video closed after its reward was not skipped";
}

TEST_F(AdManagerPayoutTest, AfterACloseTheNextVideoIsPreloadedButNotShown) {
    ads->LoadAndShowVideoAd();
    WatchToTheEnd();
    CloseInNextFrame();
    // The close has already asked for the next video, so it is loading by the end of the same
    // frame.
    EXPECT_EQ(video().state(), RewardedVideo::State::Loading);
    WaitForLoad();
    EXPECT_TRUE(video().IsLoaded());
    EXPECT_FALSE(video().isShowing());

    // And the service still hears the new video's events exactly once each.
    ads->LoadAndShowVideoAd();
    WatchToTheEnd();
    CloseInNextFrame();
    // Two videos watched and closed give two payouts, one for each.
    EXPECT_EQ(payoutFrames.size(), 2u);
}

TEST_F(AdManagerTest, EveryLoadFailureRaisesVideoErrorOnceAndNothingRetriesOnItsOwn) {
    Online(false);
    AdManager& ads = MakeListenedService();
    EXPECT_FALSE(ads.rewardAd) << "nothing preloaded offline";

    // Asked several times while one load is on its way: still one failure.
    ads.LoadAndShowVideoAd();
    ads.LoadAndShowVideoAd();
    ads.LoadAndShowVideoAd();
    WaitForLoad();
    EXPECT_EQ(videoErrors, 1);
    // The wish to show survives the failure, but it does not start a new load by itself, as the
    // wait below shows.
    EXPECT_TRUE(ads.showVideo);
    engine.RunFor(5);
    EXPECT_EQ(videoErrors, 1) << "no new request until asked again";

    // Asking again after the failure starts a second load, which fails in its turn because the
    // network is still down.
    ads.LoadAndShowVideoAd();
    WaitForLoad();
    EXPECT_EQ(videoErrors, 2);

    Online(true);
    ads.LoadAndShowVideoAd();
    WaitForLoad();
    EXPECT_TRUE(video().isShowing());
    EXPECT_EQ(videoErrors, 2);
    EXPECT_THAT(payoutFrames, IsEmpty());
}

TEST_F(AdManagerTest, NetworkLostWhileLoadingIsALoadFailure) {
    Online(false);
    // Made offline so that no preload exists and the load asked for below is the one that fails.
    AdManager& ads = MakeListenedService();
    Online(true);
    ads.LoadAndShowVideoAd();
    // Half the load time leaves the request under way when the network goes, so the loss falls
    // inside the load and not before it.
    engine.RunFor(video().loadSeconds / 2);
    Online(false);
    WaitForLoad();
    EXPECT_EQ(videoErrors, 1);
    EXPECT_FALSE(video().isShowing());
}

TEST_F(AdManagerTest, DisplayWithoutALoadedVideoLogsAndShowsNothing) {
    Online(false);
    AdManager& ads = MakeService();
    // Nothing has been requested yet. This and the call made during loading each log one error,
    // which gives the two entries expected below.
    ads.Display_video();
    Online(true);
    ads.RequestVideo();
    ads.Display_video();  // still loading
    EXPECT_THAT(errors, ElementsAre("Ad not loaded!", "Ad not loaded!"));
    WaitForLoad();
    // RequestVideo just loads. Without a call to LoadAndShowVideoAd no wish to show is recorded,
    // so it takes Display_video to open the video.
    EXPECT_FALSE(video().isShowing()) << "a video nobody asked for stays loaded";
    ads.Display_video();
    EXPECT_TRUE(video().isShowing());
}

}  // namespace
