#pragma once
#include <vector>

namespace engine {

class Drawable;
class DrawList;
class Engine;
class Renderer;

// Draws one frame of an engine: the camera's background, the world, then the screen-space layers.
class SceneRenderer {
public:
    // Shown, enabled drawables in the order they are drawn.
    static std::vector<Drawable*> Collect(Engine& engine);
    // Begins the renderer's frame and draws everything; the caller ends the frame.
    static void DrawFrame(Engine& engine, Renderer& renderer);
    // The same frame kept in a list instead of drawn (the list is emptied first).
    static void Record(Engine& engine, Renderer& renderer, DrawList& list);
};

}  // namespace engine
