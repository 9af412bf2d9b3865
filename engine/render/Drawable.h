#pragma once
#include <optional>

#include "core/Component.h"
#include "render/Renderer.h"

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
    // The output pixels this frame's Draw will surely cover with opaque pixels, whatever lies
    // under them; none when it cannot say. Lets the frame skip clearing what the field covers.
    virtual std::optional<PixelRect> OpaqueCover(Renderer&, const Camera&) { return std::nullopt; }
};

}  // namespace engine
