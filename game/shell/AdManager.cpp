/*
 * Keeps a rewarded video requested ahead of time and turns its events into a rewarded or an
 * unrewarded outcome. LoadAndShowVideoAd shows a loaded video, or requests one that
 * HandleVideoLoaded displays on arrival. The reward and close handlers set flags, and LateUpdate
 * announces the reward once both are set.
 */
#include "shell/AdManager.h"

#include "core/Engine.h"
#include "data/Storage.h"
#include "platform/Device.h"
#include "platform/RewardedVideo.h"

void AdManager::Awake() {
    engine().DontDestroyOnLoad(&gameObject());
    // A manager that cannot claim the instance goes no further, so it requests no video.
    if (!ClaimInstance()) return;

    // Must come before RequestVideo, which reads the unit and test device ids from units.
    units = settings.Resolve(engine().prefs(), enableRealAds);
    APP_ID = units.appId;
    if (enableRealAds) engine::RewardedVideo::Shared(engine()).Initialize(APP_ID);
    if (NetworkReachable()) RequestVideo();
}

void AdManager::OnDestroy() {
    DetachVideo();
    clock_.Give(engine());
    ReleaseInstance();
}

bool AdManager::NetworkReachable() const {
    if (Storage::instance) return Storage::instance->CheckInternetConnection();
    return engine().device().internetReachability() != engine::NetworkReachability::NotReachable;
}

void AdManager::RequestVideo() {
    engine::RewardedVideo& video = engine::RewardedVideo::Shared(engine());
    rewardAd = video;

    engine::RewardedVideoRequest request;
    if (!enableRealAds) request.AddTestDevice(units.testDeviceId);

    // Attached once each, so every event of the video reaches the service once.
    if (!loaded_.connected()) loaded_ = video.OnAdLoaded.Connect([this] { HandleVideoLoaded(); });
    if (!failed_.connected()) {
        failed_ = video.OnAdFailedToLoad.Connect([this](const std::string&) { HandleVideoFailedToLoad(); });
    }
    if (!rewarded_.connected()) rewarded_ = video.OnUserEarnedReward.Connect([this] { HandleVideoRewarded(); });
    if (!closed_.connected()) closed_ = video.OnAdClosed.Connect([this] { HandleVideoClosed(); });

    video.LoadAd(request, units.rewardedUnitId);
}

void AdManager::LoadAndShowVideoAd() {
    // Stays set while a request is pending, which tells HandleVideoLoaded to show the result; with
    // it false, a load just keeps the video ready.
    showVideo = true;
    if (engine::RewardedVideo* video = rewardAd.get(); video && video->IsLoaded()) {
        Display_video();
        return;
    }
    RequestVideo();
}

void AdManager::Display_video() {
    engine::RewardedVideo* video = rewardAd.get();
    if (!video || !video->IsLoaded()) {
        engine().log().Error(kNotLoadedError);
        return;
    }
    // The clock is taken only when Show reports success.
    if (video->Show()) clock_.Take(engine());
}

void AdManager::HandleVideoLoaded() {
    if (showVideo) Display_video();
}

void AdManager::HandleVideoFailedToLoad() {
    OnVideoError.Invoke();
}

void AdManager::HandleVideoRewarded() {
    showVideo = false;
    getReward = true;
    rewardedThisVideo_ = true;
}

void AdManager::HandleVideoClosed() {
    clock_.Give(engine());
    adClosed = true;
    showVideo = false;
    // Read before the reset below, which prepares the flag for the next video.
    const bool skipped = !rewardedThisVideo_;
    rewardedThisVideo_ = false;
    // RequestVideo connects only what is not connected, so detaching first makes it attach all
    // four handlers afresh.
    DetachVideo();
    RequestVideo();
    // Comes last, so a listener that asks for another video does not have its showVideo cleared by
    // the lines above.
    if (skipped) OnVideoClosedUnrewarded.Invoke();
}

void AdManager::DetachVideo() {
    loaded_.Disconnect();
    failed_.Disconnect();
    rewarded_.Disconnect();
    closed_.Disconnect();
}

void AdManager::LateUpdate() {
    // A video that left the screen without a close reaching us holds nothing either.
    if (engine::RewardedVideo* video = rewardAd.get(); clock_.taken() && !(video && video->isShowing())) {
        clock_.Give(engine());
    }
    if (!adClosed || !getReward) return;
    // Both flags are cleared before the event, so one reward is announced once and listeners see a
    // clean state.
    adClosed = false;
    getReward = false;
    OnVideoRewarded.Invoke();
}
