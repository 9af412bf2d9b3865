#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/Color.h"
#include "ui/Widget.h"

namespace engine {

class Texture;

// A picture (or a plain colour) filling its rect, optionally partly filled (bars, timers) or
// 9-sliced (rounded panels and buttons that keep their corners at any size).
class Image : public Widget {
public:
    enum class FillMethod { None, Horizontal, Vertical, Radial360 };
    // Border widths in texture pixels that stay unstretched; scale is canvas units per pixel.
    struct Slice {
        float left = 0, top = 0, right = 0, bottom = 0;
        float scale = 1;
    };

    // A texture path; empty draws the generated texture or, without one, a plain colour.
    std::string sprite;
    // Art drawn by code (see UiStyle), asked for its texture when drawn.
    std::function<Texture*(Renderer&)> generated;
    Color color{1, 1, 1, 1};
    // Clamped to 0..1 when drawn.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::None;
    // Horizontal fills from the left and vertical from the bottom, unless fromEnd.
    bool fillFromEnd = false;
    // Radial fill sweeps from 12 o'clock.
    bool fillClockwise = true;
    std::optional<Slice> slice;
    bool preserveAspect = false;

    void Draw(UiDrawContext& ctx) override;

private:
    Texture* ResolveTexture(Renderer& r, RectF area) const;
    void DrawWhole(UiDrawContext& ctx, Texture* tex, RectF area) const;
    void DrawSliced(Renderer& r, Texture& tex, RectF area) const;
};

}  // namespace engine
