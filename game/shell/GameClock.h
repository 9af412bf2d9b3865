#pragma once

namespace engine {
class Engine;
}

// How fast game time runs when nothing holds it. A battle may run at twice the speed; whoever
// pauses the game (time scale 0: the full-screen message, the tutorial's overlay) resumes it
// through Resume, which gives back the chosen speed rather than 1. Leaving a scene through the
// loader sets the normal speed again.
class GameClock {
public:
    // Time scale 0: no physics step, no waiting routine goes on.
    static void Pause(engine::Engine& engine);
    // The time scale goes back to the running speed.
    static void Resume(engine::Engine& engine);
    // The running speed; applied at once unless the game is paused.
    static void SetSpeed(engine::Engine& engine, float speed);
    static float Speed() { return speed_; }

private:
    static inline float speed_ = 1;
};
