#include "render/FrameTrace.h"

#include <cstdlib>
#include <string>

namespace engine {

FrameTrace::FrameTrace() {
    const char* path = std::getenv("KESTRAVA_FRAME_TRACE");
    if (path && *path) file_.reset(std::fopen(path, "w"));
}

FrameTrace::~FrameTrace() = default;

void FrameTrace::WorkDone(bool drew, std::string_view scene) {
    if (!file_) return;
    using std::chrono::duration_cast;
    using std::chrono::microseconds;
    const auto us = [&](Clock::time_point t) { return duration_cast<microseconds>(t - origin_).count(); };
    // frame, began (us), work done (us), drawn, scene; flushed so a reader sees each frame as it ends.
    std::fprintf(file_.get(), "%lld %lld %lld %d %.*s\n", frame_++, static_cast<long long>(us(start_)),
                 static_cast<long long>(us(Clock::now())), drew ? 1 : 0, static_cast<int>(scene.size()), scene.data());
    std::fflush(file_.get());
}

void FrameTrace::Woke() {
    start_ = Clock::now();
}

}  // namespace engine
