#pragma once

namespace engine {
class Engine;
}

// One holder's hold on the game clock (GameClock::Hold): taken at most once and given back at
// most once, however often the holder is shown or closed, so the clock's count stays true.
class ClockHold {
public:
    void Take(engine::Engine& engine);
    void Give(engine::Engine& engine);
    bool taken() const { return taken_; }

private:
    bool taken_ = false;
};
