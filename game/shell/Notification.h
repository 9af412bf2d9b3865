#pragma once
#include <string>

#include "core/Color.h"

// One queued message of the notifications service.
struct Notification {
    std::string message;
    float duration = 5;  // seconds of game time on screen
    engine::Color color = engine::Color::White();
};
