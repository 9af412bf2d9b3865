/*
 * Runs the rewarded video with its full-screen overlay and real UI taps, from the pointer event to
 * the payout. A test backend feeds pointer events into the engine's frame, the UI turns them into
 * clicks, and the overlay's close button ends the video, after which the service pays out or not.
 * The tests follow the countdown and progress bar, the blocking of taps meant for the game
 * beneath, and the badge for test videos. One plain test checks the countdown text without an
 * engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "core/Backend.h"
#include "core/Engine.h"
#include "game/shell/AdManagerFixture.h"
#include "platform/Input.h"
#include "scenes/shell/UiBuilder.h"
#include "scenes/shell/VideoOverlay.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/UiInput.h"

using content::VideoOverlay;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Hands the test's pointer events to the engine where a platform's events arrive in a frame.
class FingerBackend final : public engine::Backend {
public:
    // Holds the events for one frame. PollEvents empties it before calling it, so a press or
    // release is delivered once and later frames get no input until it is set again.
    std::function<void(engine::Input&)> next;
    void PollEvents(engine::Engine& e) override {
        if (auto feed = std::exchange(next, nullptr)) feed(e.input());
    }
    void Render(engine::Engine&) override {}
};

// The service with the full-screen overlay and taps going through the UI, as in the game.
class AdManagerOverlayTest : public AdManagerTest {
protected:
    // Order matters: the network must be up before the service is made, because the preload is
    // asked for at creation and just when online. The final wait leaves a loaded video for the
    // tests to show.
    void SetUp() override {
        AdManagerTest::SetUp();
        auto backend = std::make_unique<FingerBackend>();
        // The raw pointer is taken before the move, since the engine owns the backend from then
        // on.
        finger = backend.get();
        engine.SetBackend(std::move(backend));
        Online(true);
        ads = &MakeListenedService();
        overlay = &VideoOverlay::Build(engine);
        engine::UiInput::Ensure(engine);
        WaitForLoad();
    }

    bool screenShown() { return overlay->screen->activeInHierarchy(); }
    std::string countdownText() { return overlay->countdown->text; }
    float progressShown() { return overlay->progress->rectTransform().size().x / VideoOverlay::kProgressWidth; }
    // Press and release over a point within one frame each, as a finger does.
    void Tap(engine::Vec2 p) {
        // The point is captured by value, as the lambda runs later, inside the frame.
        finger->next = [p](engine::Input& in) { in.PointerDown(p); };
        engine.RunFrames(1);
        finger->next = [p](engine::Input& in) { in.PointerUp(p); };
        engine.RunFrames(1);
    }
    void TapClose() {
        // Aims at the middle of the button as laid out now: x 100 with width 40 gives 120.
        const engine::RectF r = overlay->closeButton->rect();
        Tap({r.x + r.w / 2, r.y + r.h / 2});
    }

    FingerBackend* finger = nullptr;
    AdManager* ads = nullptr;
    VideoOverlay* overlay = nullptr;
};

TEST(VideoOverlayText, CountdownReadsWholeSecondsRoundedUp) {
    struct Case {
        float secondsLeft;
        bool earned;
        const char* text;
    };
    // Rounding up turns 4.01 into 5 while an exact 4 stays 4. At 0 the text still says 1 s until
    // the reward is earned, so a countdown of 0 is never shown.
    const Case cases[] = {
        {5.f, false, "Reward in 5 s"},   {4.01f, false, "Reward in 5 s"}, {4.f, false, "Reward in 4 s"},
        {0.01f, false, "Reward in 1 s"}, {0.f, false, "Reward in 1 s"},   {0.f, true, "Reward earned!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VideoOverlay::CountdownText(c.secondsLeft, c.earned), c.text) << c.secondsLeft;
    }
}

TEST_F(AdManagerOverlayTest, BuiltOnceAndHiddenUntilAVideoShows) {
    EXPECT_EQ(&VideoOverlay::Build(engine), overlay) << "a second menu load reuses the overlay";
    engine.RunFrames(2);
    EXPECT_FALSE(screenShown());
    ads->LoadAndShowVideoAd();
    engine.RunFrames(1);
    EXPECT_TRUE(screenShown());
    EXPECT_EQ(countdownText(), "Reward in 5 s");
}

TEST_F(AdManagerOverlayTest, WatchedToTheEndTheCloseButtonPaysOnTheFrameOfTheTap) {
    ads->LoadAndShowVideoAd();
    // Two seconds into a five-second countdown leaves 3 and fills about 2/5 of the bar, hence
    // bounds of 0.3 and 0.5 rather than an exact value.
    engine.RunFor(2);
    EXPECT_EQ(countdownText(), "Reward in 3 s");
    EXPECT_GT(progressShown(), 0.3f);
    EXPECT_LT(progressShown(), 0.5f);
    // Waits a full watch time on top of the two seconds gone, so this also checks that the bar
    // stops at 1.
    WatchToTheEnd();
    EXPECT_EQ(countdownText(), "Reward earned!");
    EXPECT_FLOAT_EQ(progressShown(), 1.f);
    EXPECT_THAT(payoutFrames, IsEmpty());

    TapClose();
    // The release is the last frame that TapClose runs, so the current frame number is that of the
    // click.
    EXPECT_THAT(payoutFrames, ElementsAre(frame())) << "the click and the payout in the same frame";
    EXPECT_FALSE(screenShown());
}

TEST_F(AdManagerOverlayTest, ClosedBeforeTheEndNoPayoutAndTheScreenGoes) {
    ads->LoadAndShowVideoAd();
    engine.RunFor(1);
    TapClose();
    // Runs past the moment the reward would have come, so a late payout would be caught, and gives
    // the next video time to load.
    engine.RunFor(video().watchSeconds + 1);
    EXPECT_FALSE(screenShown());
    EXPECT_THAT(payoutFrames, IsEmpty());
    EXPECT_TRUE(video().IsLoaded()) << "the next one is ready";
}

TEST_F(AdManagerOverlayTest, TapsElsewhereOnTheScreenNeitherCloseItNorReachTheGameBeneath) {
    // A game button under the overlay's backdrop.
    int gameTaps = 0;
    content::UiBuilder ui(engine);
    ui.Button(ui.Canvas("Game"), "Under", engine::LayoutRect::Canvas(), "UNDER", [&] { ++gameTaps; });

    ads->LoadAndShowVideoAd();
    // The same point is tapped before and after the close, so the overlay alone makes the
    // difference between 0 and 1 game taps.
    Tap({540, 200});
    EXPECT_EQ(gameTaps, 0);
    EXPECT_TRUE(video().isShowing());
    TapClose();
    Tap({540, 200});
    EXPECT_EQ(gameTaps, 1) << "once the video is gone the game takes taps again";
}

TEST_F(AdManagerOverlayTest, TheTestBadgeShowsOnlyForTestVideos) {
    ads->LoadAndShowVideoAd();
    engine.RunFrames(1);
    EXPECT_FALSE(overlay->testBadge->activeSelf()) << "live units";
    TapClose();

    // The identifiers were resolved when the service was made, so flipping the flag is not enough:
    // the units are resolved again and a new video is requested with them.
    ads->enableRealAds = false;
    ads->units = ads->settings.Resolve(engine.prefs(), false);
    ads->RequestVideo();
    WaitForLoad();
    ads->LoadAndShowVideoAd();
    engine.RunFrames(1);
    EXPECT_TRUE(overlay->testBadge->activeSelf());
}

}  // namespace
