#pragma once
#include <string>

#include "core/Component.h"
#include "core/Event.h"
#include "platform/RewardedVideoRequest.h"

namespace engine {

// The device's rewarded-video service, played by ourselves: a load takes a moment and fails
// without a network; a shown video counts down and earns its reward when the countdown ends;
// the player may close it at any time. It draws nothing: a view watches isShowing() and
// secondsLeft() and calls Close() from its close button.
//
// Events are raised on the main thread: load results and the reward from Update (on unscaled
// time, so a paused game still plays the video), the close from inside Close().
class RewardedVideo : public Component {
public:
    enum class State { Empty, Loading, Loaded, Showing };

    // Failure texts handed to OnAdFailedToLoad.
    static constexpr const char* kNoNetwork = "Network error";
    static constexpr const char* kNoUnit = "No ad unit";
    static constexpr const char* kNotInitialized = "Mobile ads not initialized";

    float loadSeconds = 0.6f;
    float watchSeconds = 5.f;

    Event<> OnAdLoaded;
    Event<const std::string&> OnAdFailedToLoad;
    Event<> OnAdOpening;
    Event<> OnUserEarnedReward;
    Event<> OnAdClosed;

    // The one video object of the engine, made (and kept across scene loads) on first use and held
    // by the engine.
    static RewardedVideo& Shared(Engine& engine);

    // Starts the service for an application; live requests fail until this is done.
    // An empty identifier is refused with a logged error.
    void Initialize(const std::string& appId);
    bool initialized() const { return !appId_.empty(); }
    const std::string& appId() const { return appId_; }

    // Starts loading a video; OnAdLoaded or OnAdFailedToLoad follows after loadSeconds. A load
    // asked for while one is on its way replaces it, so only one result arrives. Ignored (with a
    // warning) while a video is on screen.
    void LoadAd(const RewardedVideoRequest& request, const std::string& unitId);
    bool IsLoaded() const { return state_ == State::Loaded; }
    // Puts the loaded video on screen (OnAdOpening); false, and nothing happens, without one.
    bool Show();
    // The player closes the video: OnAdClosed, earned or not. Nothing when none is showing.
    void Close();

    State state() const { return state_; }
    bool isShowing() const { return state_ == State::Showing; }
    // Seconds of the countdown still to watch; 0 once the reward is earned.
    float secondsLeft() const { return isShowing() ? secondsLeft_ : 0.f; }
    bool rewardEarned() const { return isShowing() && rewarded_; }
    // The loaded or shown video came from a request with a test device.
    bool isTestAd() const { return testAd_; }
    const std::string& unitId() const { return unitId_; }

    void Update() override;

private:
    void Advance(float dt);
    void FinishLoad();

    State state_ = State::Empty;
    std::string appId_;
    std::string unitId_;
    bool testAd_ = false;
    float loadLeft_ = 0;
    float secondsLeft_ = 0;
    bool rewarded_ = false;
};

}  // namespace engine
