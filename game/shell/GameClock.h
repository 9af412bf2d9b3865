#pragma once

namespace engine {
class Engine;
}

// How fast game time runs, and what stops it. A battle may run at twice the speed; whatever
// covers the game until it is read or answered (a tutorial phase, the quit question, a rewarded
// video, the full-screen message) holds the clock, and game time runs again, at the chosen speed
// rather than 1, only once the last hold is let go. Holds belong to the engine's clock, so each
// engine starts with none. Leaving a scene through the loader sets the normal speed again.
class GameClock {
public:
    // One hold more: time scale 0, no physics step, no waiting routine goes on.
    static void Hold(engine::Engine& engine);
    // One hold fewer; with none left the time scale goes back to the running speed.
    static void Release(engine::Engine& engine);
    // The holds now on the clock, the message's pause included.
    static int Holds(engine::Engine& engine);

    // The full-screen message's pause: a hold of its own, taken however often it is asked.
    static void Pause(engine::Engine& engine);
    // Gives that hold back and sets the time scale again: the running speed unless someone else
    // still holds the clock.
    static void Resume(engine::Engine& engine);

    // The running speed; applied at once unless the game is held or paused.
    static void SetSpeed(engine::Engine& engine, float speed);
    static float Speed() { return speed_; }

private:
    static void Apply(engine::Engine& engine);

    static inline float speed_ = 1;
};
