#pragma once
#include "core/Color.h"
#include "core/Component.h"
#include "core/Vector.h"

namespace engine {

class Engine;

// An orthographic view of the world (y up) onto the whole canvas, centred on its object.
class Camera : public Component {
public:
    Camera() = default;

    // Half the visible height, in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x1E2420);

    // The world point at the centre of the canvas.
    Vec2 center() const;
    // Canvas units per world unit.
    float pixelsPerUnit() const;
    Vec2 WorldToCanvas(Vec2 world) const;
    Vec2 CanvasToWorld(Vec2 canvas) const;

    // The first shown, enabled camera, or a default one at the origin when there is none.
    static const Camera& main(Engine& engine);
    // The first shown, enabled camera, or nullptr (to move or zoom it).
    static Camera* Find(Engine& engine);

private:
    static Camera* Search(Engine& engine);
    struct DefaultTag {};
    explicit Camera(DefaultTag) : detached_(true) {}
    bool detached_ = false;  // the stand-in camera has no object
};

}  // namespace engine
