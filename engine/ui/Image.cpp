/*
 * Draws a widget's picture in one of three ways: a flat colour, a stretched texture or a
 * nine-piece sliced one, whole or partly filled. Draw first drops what would be invisible, then
 * resolves the texture, fits the area to its aspect if asked, and only then cuts the filled part,
 * so fill amounts count along the fitted area. A null texture is a normal case and means plain
 * colour. The colour tints textures as well.
 */
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

#include "render/Texture.h"
#include "render/TextureCache.h"
#include "ui/FillGeometry.h"
#include "ui/UiDrawContext.h"

namespace engine {

Texture* Image::ResolveTexture(Renderer& r, RectF area) const {
    if (!sprite.empty()) {
        // Sliced art keeps its own size; other SVG art is rasterised at the size it is shown.
        if (slice) return r.textures().Load(sprite);
        // Canvas units times the renderer's scale give output pixels: 101 units at scale 0.5 are
        // 50.5, rounded to 51. The floor of 1 keeps a very thin area from asking for a zero-sized
        // texture.
        const float s = r.scale();
        return r.textures().Load(sprite, std::max(1, static_cast<int>(std::lround(area.w * s))),
                                 std::max(1, static_cast<int>(std::lround(area.h * s))));
    }
    if (generated) return generated(r);
    return nullptr;
}

// Needs slice to be set, as it is dereferenced without a check. Borders are scaled to canvas units
// for the destination but stay in texture pixels for the source.
void Image::DrawSliced(Renderer& r, Texture& tex, RectF a) const {
    const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    float l = slice->left * slice->scale, t = slice->top * slice->scale;
    float rr = slice->right * slice->scale, b = slice->bottom * slice->scale;
    // Corners shrink together when the rect is smaller than the borders.
    float k = 1;
    // With left and right borders of 40 units in a rect 60 wide, k is 60 / 80 = 0.75 and each
    // becomes 30, leaving no middle. The smaller k of the two axes applies to all four borders, so
    // corners keep their proportions.
    if (l + rr > a.w && l + rr > 0) k = std::min(k, a.w / (l + rr));
    if (t + b > a.h && t + b > 0) k = std::min(k, a.h / (t + b));
    l *= k, t *= k, rr *= k, b *= k;
    // The lines between the pieces go on whole output pixels. Rounded each on its own, at a scale
    // where they fall between pixels, two pieces would overlap by a pixel (a translucent panel's
    // colour laid on twice: a dark line) or part by one.
    auto onPixel = [&r](Vec2 p) { return r.PixelsToCanvas(Vec2{std::round(p.x), std::round(p.y)}); };
    const Vec2 from = onPixel(r.CanvasToPixels({a.x + l, a.y + t}));
    const Vec2 to = onPixel(r.CanvasToPixels({a.x + a.w - rr, a.y + a.h - b}));
    const Vec2 start = onPixel(r.CanvasToPixels({a.x, a.y}));
    const Vec2 end = onPixel(r.CanvasToPixels({a.x + a.w, a.y + a.h}));
    // Neighbouring pieces read the same entry for their common edge, so they meet exactly. Entries
    // 0 to 1 and 2 to 3 are the borders, 1 to 2 the stretched middle.
    const float dx[4] = {start.x, from.x, to.x, end.x};
    const float dy[4] = {start.y, from.y, to.y, end.y};
    const float sx[4] = {0, slice->left, tw - slice->right, tw};
    const float sy[4] = {0, slice->top, th - slice->bottom, th};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const RectF dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            const RectF src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            // A middle squeezed to nothing, or a border of width 0, has no piece to draw.
            if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) continue;
            r.DrawTexture(tex, dst, color, 0, &src);
        }
    }
}

void Image::DrawWhole(UiDrawContext& ctx, Texture* tex, RectF area) const {
    if (!tex) {
        ctx.renderer().FillRect(area, color);
    } else if (slice) {
        DrawSliced(ctx.renderer(), *tex, area);
    } else {
        ctx.renderer().DrawTexture(*tex, area, color);
    }
}

void Image::Draw(UiDrawContext& ctx) {
    RectF area = rect();
    const float amount = std::clamp(fillAmount, 0.f, 1.f);
    // These exits come before ResolveTexture, so an image that would not show does not load or
    // generate its texture.
    if (area.w <= 0 || area.h <= 0 || color.a <= 0) return;
    if (fillMethod != FillMethod::None && amount <= 0) return;
    Renderer& r = ctx.renderer();
    Texture* tex = ResolveTexture(r, area);
    if (tex && preserveAspect && tex->height() > 0) {
        area = FillGeometry::FitAspect(area, static_cast<float>(tex->width()) / static_cast<float>(tex->height()));
    }

    switch (fillMethod) {
        case FillMethod::None:
            DrawWhole(ctx, tex, area);
            return;
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            const bool horizontal = fillMethod == FillMethod::Horizontal;
            const RectF part = horizontal ? FillGeometry::Horizontal(area, amount, fillFromEnd)
                                          : FillGeometry::Vertical(area, amount, fillFromEnd);
            if (!tex) {
                r.FillRect(part, color);
            } else if (slice) {
                // A sliced bar keeps its rounded ends: draw it whole and show only the filled part.
                ctx.PushClip(part);
                DrawSliced(r, *tex, area);
                ctx.PopClip();
            } else {
                const float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
                // Takes the same share of the texture as part takes of the area, so the art is
                // uncovered rather than squeezed. For a bar 200 wide with a texture 50 wide, a
                // quarter filled from the right, part starts at 150 and the source at 37.5, 12.5
                // wide.
                const RectF src{(part.x - area.x) / area.w * tw, (part.y - area.y) / area.h * th, part.w / area.w * tw,
                                part.h / area.h * th};
                r.DrawTexture(*tex, part, color, 0, &src);
            }
            return;
        }
        case FillMethod::Radial360: {
            const std::vector<Vec2> fan = FillGeometry::Radial(area, amount, fillClockwise);
            std::vector<VertexF> vertices;
            vertices.reserve(fan.size());
            // Texture coordinates come from each point's place in the whole area, so the picture
            // stays still while the sweep uncovers it. Slice borders play no part in a radial
            // fill.
            for (Vec2 p : fan) vertices.push_back({p, color, {(p.x - area.x) / area.w, (p.y - area.y) / area.h}});
            std::vector<int> indices;
            // Each triangle joins the centre, point 0, to two neighbouring outline points: five
            // points give (0,1,2), (0,2,3) and (0,3,4). Fewer than three points give none.
            for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
            r.DrawGeometry(tex, vertices, indices);
            return;
        }
    }
}

}  // namespace engine
