#pragma once
#include <string>

#include "core/Component.h"

// How the store reaches the sound switch and the on-screen notices, which live above it. The
// scene that makes the store registers one before the store starts.
class ShellLink : public engine::Component {
public:
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    // A notice shown for the given seconds.
    virtual void Notify(const std::string& message, float seconds) = 0;
    // A notice of something that went wrong (shown in red), for the given seconds.
    virtual void Alert(const std::string& message, float seconds) = 0;
};
