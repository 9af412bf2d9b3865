#pragma once
#include "render/DrawList.h"

namespace engine {

class Engine;
class Renderer;

// Draws a window's frame only when it would look different from the one on screen. Every frame is
// recorded as a draw list (so the drawables run as ever) and compared with the last one drawn: an
// unchanged frame is neither drawn nor shown, and the window keeps its picture. Input that came in,
// a window that was exposed or resized (Force) and a frame whose ready-made looks were still being
// made draw the next frame whatever it holds.
class RedrawGate {
public:
    // Records the engine's frame and draws it when it needs drawing; true when it drew (the caller
    // then shows it).
    bool DrawIfChanged(Engine& engine, Renderer& renderer);
    // The next frame is drawn whatever it holds.
    void Force() { forced_ = true; }
    int framesDrawn() const { return drawn_; }
    int framesSkipped() const { return skipped_; }

private:
    DrawList shown_, next_;
    bool forced_ = true;
    int drawn_ = 0;
    int skipped_ = 0;
};

}  // namespace engine
