/*
 * Simulates a rewarded video with two countdowns driven by Update. LoadAd starts the first, and
 * FinishLoad ends it in Loaded or back in Empty; Show needs Loaded and starts the second, which
 * raises the reward once; Close returns to Empty. State is changed before the matching event is
 * raised, so a listener can call straight back in, for example Show from OnAdLoaded.
 */
#include "platform/RewardedVideo.h"

#include "core/Engine.h"
#include "core/LogValue.h"
#include "platform/Device.h"

namespace engine {

namespace {
// The engine's slot for its one video object.
struct SharedVideo {
    Ref<RewardedVideo> video;
};
}  // namespace

RewardedVideo& RewardedVideo::Shared(Engine& engine) {
    Ref<RewardedVideo>& shared = engine.service<SharedVideo>().video;
    // A video about to be destroyed or on an inactive object is replaced in the slot, so a
    // reference kept from an earlier call may no longer be the shared one.
    if (RewardedVideo* v = shared.get(); v && !v->destroyRequested() && v->gameObject().activeInHierarchy()) {
        return *v;
    }
    GameObject& o = engine.CreateGameObject("RewardedVideo");
    engine.DontDestroyOnLoad(&o);
    RewardedVideo& made = o.AddComponent<RewardedVideo>();
    shared = &made;
    return made;
}

void RewardedVideo::Initialize(const std::string& appId) {
    if (appId.empty()) {
        engine().log().Error("Mobile ads: empty application identifier");
        return;
    }
    appId_ = appId;
    engine().log().Info("Mobile ads started for " + LogValue(appId));
}

void RewardedVideo::LoadAd(const RewardedVideoRequest& request, const std::string& unitId) {
    if (isShowing()) {
        engine().log().Warning("Mobile ads: a video is on screen; load ignored");
        return;
    }
    // This also gives up a video already loaded: Show returns false until the new load succeeds.
    state_ = State::Loading;
    unitId_ = unitId;
    testAd_ = request.isTest();
    loadLeft_ = loadSeconds;
}

bool RewardedVideo::Show() {
    if (state_ != State::Loaded) return false;
    state_ = State::Showing;
    secondsLeft_ = watchSeconds;
    rewarded_ = false;
    OnAdOpening.Invoke();
    return true;
}

void RewardedVideo::Close() {
    if (!isShowing()) return;
    // Settled before the listeners hear of it: they usually ask for the next video at once.
    state_ = State::Empty;
    rewarded_ = false;
    OnAdClosed.Invoke();
}

void RewardedVideo::Update() {
    Advance(engine().time().unscaledDeltaTime());
}

void RewardedVideo::Advance(float dt) {
    if (state_ == State::Loading) {
        loadLeft_ -= dt;
        // Even with loadSeconds at 0 the result comes from a later Update, not from inside LoadAd.
        if (loadLeft_ <= 0) FinishLoad();
    } else if (state_ == State::Showing && !rewarded_) {
        secondsLeft_ -= dt;
        if (secondsLeft_ <= 0) {
            secondsLeft_ = 0;
            // Stops the countdown so the reward is raised once; the video stays in Showing until
            // Close.
            rewarded_ = true;
            OnUserEarnedReward.Invoke();
        }
    }
}

void RewardedVideo::FinishLoad() {
    // Test requests are served without a started service, as the real networks do.
    const char* failure = nullptr;
    // The first matching cause is the one reported, so a missing unit is named even when the
    // network is down too.
    if (unitId_.empty()) {
        failure = kNoUnit;
    } else if (!testAd_ && !initialized()) {
        failure = kNotInitialized;
    } else if (engine().device().internetReachability() == NetworkReachability::NotReachable) {
        failure = kNoNetwork;
    }
    if (failure) {
        state_ = State::Empty;
        testAd_ = false;
        engine().log().Info("Rewarded video failed to load: " + LogValue(failure));
        const std::string message = failure;
        OnAdFailedToLoad.Invoke(message);
        return;
    }
    state_ = State::Loaded;
    OnAdLoaded.Invoke();
}

}  // namespace engine
