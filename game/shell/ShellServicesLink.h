#pragma once
#include <string>

#include "data/ShellLink.h"

// The store's link to the live sound service and notices: whichever AudioManager and
// Notifications hold their instance now. With no sound service the sound reads as on and the
// switch does nothing; with no notices a notice is dropped.
class ShellServicesLink : public ShellLink {
public:
    bool IsMuted() const override;
    void SetMuted(bool muted) override;
    void Notify(const std::string& message, float seconds) override;
    void Alert(const std::string& message, float seconds) override;
};
