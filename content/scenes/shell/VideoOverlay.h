#pragma once
#include <string>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace engine {
class Button;
class Engine;
class Image;
class Label;
class RectTransform;
class RewardedVideo;
}  // namespace engine

namespace content {

// The full-screen face of the device's rewarded video: a dark backdrop that swallows taps, a
// little animated film of a tank on patrol, the countdown to the reward with its progress bar,
// and the close button. It follows the shared video object and plays on unscaled time.
class VideoOverlay : public engine::Component {
public:
    static constexpr const char* kObjectName = "VideoOverlay";
    // Above every other canvas, notices included: a video covers the whole app.
    static constexpr int kSortingOrder = 200;
    // The progress bar at its full length, when the reward is earned.
    static constexpr float kProgressWidth = 984;

    // Builds the overlay once, kept across scene loads; later calls hand back the one there is.
    static VideoOverlay& Build(engine::Engine& engine);

    // "Reward in N s" (whole seconds, rounded up) while counting, then "Reward earned!".
    static std::string CountdownText(float secondsLeft, bool earned);
    // The line under the countdown: what closing does now.
    static std::string HintText(bool earned);

    engine::Ref<engine::RewardedVideo> video;
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::Label> countdown;
    engine::Ref<engine::Label> hint;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> testBadge;
    // The film's moving parts.
    engine::Ref<engine::RectTransform> tank, barrel, muzzleFlash, cloudNear, cloudFar;

    // The player's close button: the video ends, reward or not.
    void CloseVideo();
    // Finds the shared video when built without one.
    void Awake() override;
    // Shows or hides the screen with the video and moves everything on it.
    void LateUpdate() override;

private:
    void Animate(float seconds);

    float clock_ = 0;
};

}  // namespace content
