/*
 * Places a textured rectangle on the canvas: the object's world position and scale become a canvas
 * rectangle, a texture is chosen for it, and both go to the renderer with the rotation and
 * mirroring. OpaqueCover and Draw share a one-shot hand-over, in which the texture found by the
 * first is used by the next Draw if the rectangle is still the same. Resolve gives a null texture
 * when nothing could be made, and the sprite is then skipped.
 */
#include "render/Sprite.h"

#include <cmath>
#include <utility>

#include "core/Transform.h"
#include "render/Camera.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

namespace engine {

// Size and scale lose their sign here, so the rectangle is never negative; Draw turns the sign
// into mirroring.
RectF Sprite::CanvasRect(const Camera& camera) const {
    const Vec3 scale = transform().lossyScale();
    const float ppu = camera.pixelsPerUnit();
    const float w = std::fabs(size.x * scale.x) * ppu, h = std::fabs(size.y * scale.y) * ppu;
    const Vec2 c = camera.WorldToCanvas(transform().position().xy());
    return {c.x - w / 2, c.y - h / 2, w, h};
}

// Above 8, each octave is cut into four steps: 100 lies in the octave from 64, so the step is 16
// and the result 112. The early return also keeps the shift from going negative.
int Sprite::SvgPixelBucket(float pixels) {
    const int n = static_cast<int>(std::ceil(pixels));
    if (n <= 8) return 8;
    const int octave = static_cast<int>(std::floor(std::log2(static_cast<float>(n))));
    const int step = 1 << (octave - 2);
    return (n + step - 1) / step * step;
}

// The first match wins, and a null from textureSource is returned as it is, with no fallback to
// the name. Generated keys are looked up before files, so a key hides a file of the same name.
Texture* Sprite::Resolve(Renderer& r, const RectF& rect) {
    if (textureOverride) return textureOverride;
    if (textureSource) return textureSource(r);
    if (texture.empty()) return &r.textures().White();
    if (Texture* generated = r.textures().Find(texture)) return generated;
    if (!TextureCache::IsSvg(texture)) return r.textures().Load(texture);
    const float pw = rect.w * r.scale(), ph = rect.h * r.scale();
    const int w = SvgPixelBucket(std::max(pw, 1.f));
    // The height follows the rounded width to keep the proportions: 100 x 50 pixels is rasterised
    // at 112 x 56.
    const int h = std::max(1, static_cast<int>(std::lround(w * ph / std::max(pw, 1.f))));
    return r.textures().Load(texture, w, h);
}

bool Sprite::Shown(const RectF& rect) const {
    if (color.a <= 0 || rect.w <= 0 || rect.h <= 0) return false;
    // Off-canvas sprites cost nothing (the half-diagonal covers any rotation).
    const float reach = std::sqrt(rect.w * rect.w + rect.h * rect.h) / 2;
    const float cx = rect.x + rect.w / 2, cy = rect.y + rect.h / 2;
    return !(cx + reach < 0 || cy + reach < 0 || cx - reach > Renderer::kCanvasWidth ||
             cy - reach > Renderer::kCanvasHeight);
}

void Sprite::Draw(Renderer& r, const Camera& camera) {
    // Taken and cleared before any early return, so a texture resolved for one draw cannot linger
    // into a later one.
    Texture* resolved = std::exchange(coverTexture_, nullptr);
    const RectF rect = CanvasRect(camera);
    if (!Shown(rect)) return;
    Texture* t = resolved && coverRect_ == rect ? resolved : Resolve(r, rect);
    if (!t) return;
    const Vec3 scale = transform().lossyScale();
    // A negative size or scale mirrors the sprite, and together with the flip flag the two cancel
    // out.
    const bool fx = flipX != (size.x * scale.x < 0);
    const bool fy = flipY != (size.y * scale.y < 0);
    // World rotation is counter-clockwise with y up; on the y-down canvas that is clockwise negative.
    r.DrawTextureEx(*t, rect, color, -transform().rotation(), fx, fy);
}

std::optional<PixelRect> Sprite::OpaqueCover(Renderer& r, const Camera& camera) {
    // Cleared first, so that an early return leaves nothing from a previous call for Draw to pick
    // up.
    coverTexture_ = nullptr;
    const RectF rect = CanvasRect(camera);
    if (!Shown(rect) || transform().rotation() != 0 || flipX || flipY) return std::nullopt;
    const Vec3 scale = transform().lossyScale();
    if (size.x * scale.x < 0 || size.y * scale.y < 0) return std::nullopt;
    Texture* t = Resolve(r, rect);
    if (!t) return std::nullopt;
    // The draw that follows uses it rather than asking a texture source a second time.
    coverTexture_ = t;
    coverRect_ = rect;
    return r.OpaqueCover(*t, rect, color, 0, false, false);
}

}  // namespace engine
