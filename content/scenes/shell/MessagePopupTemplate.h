#pragma once

namespace engine {
class Engine;
}

namespace content {

// The short-message popup: a rounded box with one line of text, centred in the parent it is
// spawned under. Screens give it a parent clear of their texts, near the bottom third.
inline constexpr const char* kMessagePopupTemplate = "message_popup";

void RegisterMessagePopup(engine::Engine& engine);

}  // namespace content
