/*
 * Follows the button that offers extra earnings for a watched video through its outcomes: no
 * network, a failed load, a video closed early, and one watched to the end. Each test opens the
 * panel at level 3 with 900 earned from kills, so 2900 is shown at first and 3800 once the video
 * has paid. The button's label, its interactable state and the listener counts on the ad service
 * show which state the offer is in, and the money added by the continue button confirms the
 * result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EndPanelFixture.h"

namespace {

using battle_test::EndPanelTest;
using ::testing::Contains;
using ::testing::IsEmpty;

TEST_F(EndPanelTest, OfflineTheDoubleButtonSaysSoAndChangesNothing) {
    Open(3, false, /*online*/ false);
    Earned(900, 3);
    w->gm->EndGame(true);
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(doubleButton().Click()) << "stays usable, press " << press;
        EXPECT_EQ(text(panel->doubleMoneyBtnText), EndBattlePanelScirpt::kNetworkError);
        EXPECT_TRUE(doubleButton().interactable);
    }
    // Without a network the press stops before it subscribes, so repeated presses leave no
    // handlers behind.
    EXPECT_EQ(ads->OnVideoRewarded.listenerCount(), 0u);
    EXPECT_EQ(ads->OnVideoError.listenerCount(), 0u);
    EXPECT_EQ(video().state(), engine::RewardedVideo::State::Empty) << "no video asked for";
    EXPECT_THAT(errors, IsEmpty());

    WaitForOpening();
    const int32_t before = w->store->PlayerMoney;
    ASSERT_TRUE(continueButton().Click());
    // Continuing without a paid video adds 3800. The tests below expect 4700 after one, which is
    // 900 more.
    EXPECT_EQ(w->store->PlayerMoney - before, 900 + 900 + 2000);
}

// idle -> loading -> idle on a failed load -> loading -> doubled, and nothing more after that.
TEST_F(EndPanelTest, AFailedLoadFreesTheButtonAndALaterVideoDoublesOnce) {
    Open(3, false, /*online*/ false);  // nothing preloaded
    Earned(900, 3);
    w->gm->EndGame(true);

    Online(true);
    ASSERT_TRUE(doubleButton().Click());
    EXPECT_EQ(text(panel->doubleMoneyBtnText), EndBattlePanelScirpt::kLoading);
    EXPECT_FALSE(doubleButton().interactable);
    EXPECT_FALSE(doubleButton().Click());
    EXPECT_EQ(video().state(), engine::RewardedVideo::State::Loading);

    Online(false);  // the connection drops while the video loads
    WaitForLoad();
    EXPECT_THAT(errors, Contains(EndBattlePanelScirpt::kAdFailed));
    EXPECT_TRUE(doubleButton().interactable) << "it may be pressed again";
    EXPECT_EQ(text(panel->doubleMoneyBtnText), EndBattlePanelScirpt::kLoading) << "the label is left as it was";
    EXPECT_FALSE(panel->_double);
    EXPECT_EQ(text(panel->totalearnings), "2900 $");
    // The handlers stay attached after a failed load, and the retry must still pay only once: 2900
    // + 900 = 3800.
    EXPECT_EQ(ads->OnVideoError.listenerCount(), 1u) << "still listening";

    Online(true);
    WatchVideo();
    EXPECT_EQ(ads->OnVideoRewarded.listenerCount(), 0u) << "both handlers let go once paid";
    EXPECT_EQ(ads->OnVideoError.listenerCount(), 0u);
    EXPECT_EQ(text(panel->doubleMoneyBtnText), EndBattlePanelScirpt::kDoubled);
    EXPECT_TRUE(panel->_double);
    EXPECT_FALSE(doubleButton().interactable) << "the earnings double only once";
    EXPECT_FALSE(doubleButton().Click());
    RunCountUp();
    EXPECT_EQ(text(panel->totalearnings), "3800 $");

    // Another payout of the service (a video watched for someone else) is not heard.
    ads->OnVideoRewarded.Invoke();
    EXPECT_FALSE(panel->EnableUpdate);
    EXPECT_EQ(panel->targetvalue, 3800);

    const int32_t before = w->store->PlayerMoney;
    ASSERT_TRUE(continueButton().Click());
    EXPECT_EQ(w->store->PlayerMoney - before, 900 * 3 + 2000);
}

// Closed before its reward: nothing is doubled, the offer stands again, and a video watched to
// the end after it doubles once.
TEST_F(EndPanelTest, AVideoClosedBeforeItsRewardDoublesNothingAndCanBeWatchedAgain) {
    Open(3, false);
    Earned(900, 3);
    w->gm->EndGame(true);
    // The label is kept from before the press, because closing the video early has to bring this
    // same text back, unlike a failed load, which leaves the loading text.
    const std::string offer = text(panel->doubleMoneyBtnText);
    ASSERT_TRUE(doubleButton().Click());
    ASSERT_TRUE(video().isShowing()) << "the preloaded video plays at once";
    w->engine.RunFor(1.f);
    video().Close();
    w->engine.RunFor(1.f);

    EXPECT_FALSE(panel->_double);
    EXPECT_FALSE(panel->EnableUpdate);
    EXPECT_EQ(text(panel->totalearnings), "2900 $");
    EXPECT_EQ(text(panel->doubleMoneyBtnText), offer);
    EXPECT_TRUE(doubleButton().interactable);

    // The preloaded video has been used up, so the next one needs time to load before the button
    // is pressed again.
    WaitForLoad();
    WatchVideo();
    // This leaves ample time for the count: 3800 gives steps of 38, so the missing 900 takes 24
    // frames.
    w->engine.RunFor(3.f);
    EXPECT_TRUE(panel->_double);
    EXPECT_EQ(text(panel->doubleMoneyBtnText), EndBattlePanelScirpt::kDoubled);
    EXPECT_EQ(text(panel->totalearnings), "3800 $");
    const int32_t before = w->store->PlayerMoney;
    ASSERT_TRUE(continueButton().Click());
    EXPECT_EQ(w->store->PlayerMoney - before, 900 + 900 + 900 + 2000);
}

}  // namespace
