#pragma once
#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>

namespace engine {

// A line a frame for tools that time the window from outside (bench/window-scenes.sh): when the
// frame began, when its work ended (before the sleep to the next one), whether it was drawn and
// the scene it ran in. Off unless KESTRAVA_FRAME_TRACE names a file to write.
class FrameTrace {
public:
    using Clock = std::chrono::steady_clock;
    // Reads KESTRAVA_FRAME_TRACE; an empty or unset one writes nothing.
    FrameTrace();
    ~FrameTrace();
    FrameTrace(const FrameTrace&) = delete;
    FrameTrace& operator=(const FrameTrace&) = delete;

    bool on() const { return file_ != nullptr; }
    // The frame's work is done; it began at the end of the last one's sleep.
    void WorkDone(bool drew, std::string_view scene);
    // The sleep after the frame is over: the next frame begins.
    void Woke();

private:
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Close> file_;
    Clock::time_point origin_ = Clock::now();
    Clock::time_point start_ = origin_;
    long long frame_ = 0;
};

}  // namespace engine
