#pragma once
#include <functional>
#include <string>

// How the store reaches the sound switch and the on-screen notices, which live above it. Set by
// the scene that makes the store; an unset hook does nothing (and an unset sound switch keeps
// the mute state the profile had).
struct ShellLink {
    std::function<bool()> isMuted;
    std::function<void(bool)> setMuted;
    // A notice shown for the given seconds.
    std::function<void(const std::string& message, float seconds)> notify;
    // A notice of something that went wrong (shown in red), for the given seconds.
    std::function<void(const std::string& message, float seconds)> alert;
};
