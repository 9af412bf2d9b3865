#pragma once
#include <functional>
#include <string>

#include "core/Color.h"
#include "core/Vector.h"
#include "render/Drawable.h"
#include "render/Renderer.h"

namespace engine {

class Texture;

// A textured (or plain) rectangle placed at its object's world position, rotation and scale.
class Sprite : public Drawable {
public:
    // A generated texture's key, else a PNG or SVG path relative to the content folder.
    // Empty draws a plain rectangle of the colour.
    std::string texture;
    Color color{1, 1, 1, 1};
    Vec2 size{1, 1};  // world units, before the object's scale
    bool flipX = false, flipY = false;
    // Art drawn by code wins over the texture name: a texture made earlier...
    Texture* textureOverride = nullptr;
    // ...or one made on first draw (e.g. renderer.textures().Generated(...)); headless runs never call it.
    std::function<Texture*(Renderer&)> textureSource;

    // The unrotated canvas rectangle the sprite covers.
    RectF CanvasRect(const Camera& camera) const;
    void Draw(Renderer& r, const Camera& camera) override;
    std::optional<PixelRect> OpaqueCover(Renderer& r, const Camera& camera) override;

    // SVG art is rasterised at sizes rounded up to quarter-octave steps, so a sprite that
    // changes size does not make a new texture every frame.
    static int SvgPixelBucket(float pixels);

private:
    Texture* Resolve(Renderer& r, const RectF& rect);
    // Drawn at all: visible and on the canvas.
    bool Shown(const RectF& rect) const;

    // Resolved by OpaqueCover for the draw right after it, at this rectangle.
    Texture* coverTexture_ = nullptr;
    RectF coverRect_;
};

}  // namespace engine
