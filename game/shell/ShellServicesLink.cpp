/*
 * Passes the store's sound and notice calls on to the services, reading each instance anew on
 * every call, so no pointer to a replaced service is kept here.
 */
#include "shell/ShellServicesLink.h"

#include "shell/AudioManager.h"
#include "shell/Notifications.h"

bool ShellServicesLink::IsMuted() const {
    return AudioManager::instance && AudioManager::instance->IsMuted();
}

void ShellServicesLink::SetMuted(bool muted) {
    if (AudioManager::instance) AudioManager::instance->IsMuted(muted);
}

void ShellServicesLink::Notify(const std::string& message, float seconds) {
    if (Notifications::instance) Notifications::instance->AddNotification(message, seconds);
}

void ShellServicesLink::Alert(const std::string& message, float seconds) {
    // Differs from Notify only in the colour it passes.
    if (Notifications::instance) Notifications::instance->AddNotification(message, seconds, Notifications::kRed);
}
