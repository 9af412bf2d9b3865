#pragma once

namespace engine {

// Game clock. Scaled time drives fixed steps and waiting routines; time scale 0 pauses both.
class Time {
public:
    // Inside a fixed step this is the fixed step, as physics-rate code expects.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Seconds of scaled game time since start.
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    int frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    bool vSync() const { return vSync_; }
    void SetVSync(bool on) { vSync_ = on; }
    // A slow frame never owes more than this much game time, so fixed steps cannot pile up.
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    friend class Engine;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 1.f / 3.f;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double fixedAccumulator_ = 0;
    int frameCount_ = 0;
    int targetFrameRate_ = 60;
    bool vSync_ = true;
    bool inFixedStep_ = false;
};

}  // namespace engine
