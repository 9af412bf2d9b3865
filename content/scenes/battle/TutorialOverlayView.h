#pragma once
#include "render/Renderer.h"

class TutorialScript;

namespace engine {
class Engine;
}

namespace content {

struct GameContent;

// The tutorial battle's overlay on its own canvas "Tutorial", above the battle screen and below
// the quit question: the three dimming areas (the whole field, the enemy side above the shot
// menu's strip, the player's side below it), the three text places ("Text1" centred, "Text2" over
// the enemy side, "Text3" over the player's side), the explanation pictures in the lower part and
// a full-screen "TapArea" that closes the phase. Built hidden. Call inside Engine::Build.
class TutorialOverlayView {
public:
    static constexpr const char* kCanvasName = "Tutorial";
    // Above the battle screen (10), below the quit question (20).
    static constexpr int kSortingOrder = 15;

    // shotMenuStrip: where the shot menu's panel stands, which both sides' dimming leave clear.
    static TutorialScript& Build(engine::Engine& engine, const GameContent& content, engine::RectF shotMenuStrip);
};

}  // namespace content
