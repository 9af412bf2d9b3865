#pragma once
#include "render/Renderer.h"

class garagetutscript;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The garage tutorial over the garage: the screen dimmed, a box of text, and two pointers, rings
// round the first slot ("tap on your tank") and round the play button (the contracts that unlock
// improvements). A tap anywhere goes on. Built hidden under the garage page.
class GarageTutorialView {
public:
    static constexpr const char* kName = "Tutorial";
    // What the panel shows before its first step.
    static constexpr const char* kWelcome = "Welcome to your garage!";
    static constexpr const char* kGoOn = "Tap anywhere to go on";

    // Rects in the page's coordinates: what the rings go round, and where the text box stands
    // (whole rows of slots, so no slot's text is cut by its edge).
    static garagetutscript& Build(UiBuilder& ui, engine::GameObject& page, engine::RectF firstSlot,
                                  engine::RectF playButton, engine::RectF textArea);
};

}  // namespace content
