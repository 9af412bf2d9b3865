#pragma once

namespace engine {
class Engine;
}

namespace content {

// The rewarded-video service with its identifiers from the content's settings file, and the
// full-screen overlay that plays its videos. Made with the other long-lived services; a copy
// made when the menu scene loads again removes itself and the overlay is reused.
void BuildAdService(engine::Engine& engine);

}  // namespace content
