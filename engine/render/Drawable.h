#pragma once
#include "core/Component.h"

namespace engine {

class Camera;
class Renderer;

// Anything the scene renderer draws. World drawables go first, by (sortingLayer, sortingOrder,
// creation order); screen-space ones (canvases) follow, by sortingOrder.
class Drawable : public Component {
public:
    int sortingLayer = 0;
    int sortingOrder = 0;
    // True for things laid out in canvas units rather than placed in the world.
    virtual bool screenSpace() const { return false; }
    virtual void Draw(Renderer& r, const Camera& camera) = 0;
};

}  // namespace engine
