#pragma once
#include <vector>

#include "core/Ref.h"
#include "render/Drawable.h"
#include "render/Renderer.h"

namespace engine {

class Camera;
class GameObject;
class UiDrawContext;
class Widget;

// Root of a widget tree. A screen canvas covers the whole 1080 x 1920 canvas and is drawn over
// the world; a world canvas is a box of worldSize canvas units centred (by worldPivot) on its
// object's world position, drawn among the world's sprites (health bars above tanks).
// Shown widgets are drawn depth first in child order, so later children lie on top.
class Canvas : public Drawable {
public:
    bool worldSpace = false;
    Vec2 worldSize{200, 100};
    Vec2 worldPivot{0.5f, 0.5f};
    // The camera that places a world canvas; the main camera when empty.
    Ref<Camera> worldCamera;

    bool screenSpace() const override { return !worldSpace; }
    void Draw(Renderer& r, const Camera& camera) override;

    // The frame its widgets are laid out in, in canvas units.
    RectF canvasRect() const;
    // The topmost shown raycast target under the point, or nullptr.
    Widget* Raycast(Vec2 canvasPoint) const;
    // Draws the tree into a context (what Draw does, usable with any renderer).
    void DrawWidgets(UiDrawContext& ctx) const;

private:
    RectF WorldRect(const Camera& camera) const;
};

}  // namespace engine
