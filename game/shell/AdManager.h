#pragma once
#include <string>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "data/SingleInstance.h"
#include "shell/AdManagerSettings.h"
#include "shell/ClockHold.h"

namespace engine {
class RewardedVideo;
}

// The rewarded-video service: keeps a video preloaded, shows it on request and pays out once
// per watched video, in the late step of the frame. While its video is on screen game time stands
// still beneath it. One lives for the whole run; a copy made when the menu scene loads again
// removes itself.
class AdManager : public engine::Component, public SingleInstance<AdManager> {
public:
    static constexpr const char* kNotLoadedError = "Ad not loaded!";

    // Live units, or the network's test units with our test device in every request.
    bool enableRealAds = true;
    // Filled from the settings when the service starts.
    std::string APP_ID;
    // Both sets of identifiers, given by the scene code before the service wakes.
    AdManagerSettings settings;
    // The set in use, chosen by enableRealAds when the service starts.
    AdUnitIds units;

    // The device's one video object, set by each request.
    engine::Ref<engine::RewardedVideo> rewardAd;
    // A video was asked for and goes on screen as soon as it has loaded.
    bool showVideo = false;
    // Both set since the last payout; together they pay.
    bool adClosed = false;
    bool getReward = false;

    engine::Event<> OnVideoError;
    engine::Event<> OnVideoRewarded;
    // A shown video was closed before its reward, so nothing will be paid for it; a listener
    // waiting on the video can offer it again.
    engine::Event<> OnVideoClosedUnrewarded;

    // Shows the loaded video now, or requests one and shows it when it arrives.
    void LoadAndShowVideoAd();
    // Shows the loaded video, holding game time until it closes, or logs "Ad not loaded!".
    void Display_video();
    // Asks the device for the next video with the service's handlers attached (once each).
    void RequestVideo();

    // Keeps the service across scene loads (or removes a copy), starts the ad service and
    // preloads a video when the network is there.
    void Awake() override;
    // The payout, after every component's Update of the frame.
    void LateUpdate() override;
    // Detaches from the video and empties the instance slot.
    void OnDestroy() override;

private:
    void HandleVideoLoaded();
    void HandleVideoFailedToLoad();
    void HandleVideoRewarded();
    void HandleVideoClosed();
    void DetachVideo();
    bool NetworkReachable() const;

    engine::Connection loaded_, failed_, rewarded_, closed_;
    // The video on screen earned its reward.
    bool rewardedThisVideo_ = false;
    // Held from the video going on screen until it closes.
    ClockHold clock_;
};
