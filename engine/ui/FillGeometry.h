#pragma once
#include <vector>

#include "render/Renderer.h"

namespace engine {

// The shapes a partly filled image covers (fill amounts already clamped to 0..1).
struct FillGeometry {
    // The left part (or the right part, fromEnd) of r, amount of its width.
    static RectF Horizontal(RectF r, float amount, bool fromEnd);
    // The bottom part (or the top part, fromEnd) of r, amount of its height: bars grow upwards.
    static RectF Vertical(RectF r, float amount, bool fromEnd);
    // A fan that sweeps amount of a full turn from 12 o'clock, clipped to r: the centre first,
    // then the outline points in sweep order. Empty for amount 0.
    static std::vector<Vec2> Radial(RectF r, float amount, bool clockwise);
    // The largest rect of the given width/height ratio centred in r.
    static RectF FitAspect(RectF r, float aspect);
};

}  // namespace engine
