#pragma once

class Notifications;

namespace engine {
class Engine;
}

namespace content {

// The notice service with its list at the top of the screen, the notice template and the
// full-screen view that shows a whole message. Call inside an Engine::Build.
class NotificationsView {
public:
    static Notifications& Build(engine::Engine& engine);
};

}  // namespace content
