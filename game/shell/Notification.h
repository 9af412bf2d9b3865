#pragma once
#include <cstdint>
#include <string>

#include "core/Color.h"

// One queued message of the notifications service.
struct Notification {
    std::string message;
    float duration = 5;  // seconds on screen (real seconds, standing still while the game is paused)
    engine::Color color = engine::Color::White();
    // Names it for Notifications::Close; 0 for none.
    uint64_t id = 0;
};
