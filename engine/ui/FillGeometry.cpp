/*
 * Computes the part of a rect that a fill amount covers, as a smaller rect for bars or a triangle
 * fan for radial fills, and fits a rect to an aspect ratio. The functions are pure and work in the
 * units of the rect they are given.
 */
#include "ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

RectF FillGeometry::Horizontal(RectF r, float amount, bool fromEnd) {
    const float w = r.w * amount;
    return {fromEnd ? r.x + r.w - w : r.x, r.y, w, r.h};
}

RectF FillGeometry::Vertical(RectF r, float amount, bool fromEnd) {
    const float h = r.h * amount;
    return {r.x, fromEnd ? r.y : r.y + r.h - h, r.w, h};
}

std::vector<Vec2> FillGeometry::Radial(RectF r, float amount, bool clockwise) {
    std::vector<Vec2> fan;
    if (amount <= 0 || r.w <= 0 || r.h <= 0) return fan;
    const float hw = r.w / 2, hh = r.h / 2;
    const Vec2 c{r.x + hw, r.y + hh};
    const float sweep = amount * 2 * std::numbers::pi_v<float>;
    // Angles clockwise from straight up; the outline is straight between corners, so the fan
    // needs points only at the start, at each corner it passes and at the end.
    const float corner = std::atan2(hw, hh);
    const float pi = std::numbers::pi_v<float>;
    const float corners[] = {corner, pi - corner, pi + corner, 2 * pi - corner};
    auto boundary = [&](float a) {
        const float dx = std::sin(a) * (clockwise ? 1.f : -1.f);
        const float dy = -std::cos(a);
        // The distance from the centre along the ray to the nearer of the side it meets
        // horizontally and the one it meets vertically. A component close to zero is skipped, as
        // that side is not reached and the division would blow up.
        float t = std::numeric_limits<float>::max();
        if (std::abs(dx) > 1e-6f) t = std::min(t, hw / std::abs(dx));
        if (std::abs(dy) > 1e-6f) t = std::min(t, hh / std::abs(dy));
        return Vec2{c.x + dx * t, c.y + dy * t};
    };
    fan.push_back(c);
    fan.push_back(boundary(0));
    for (float a : corners) {
        // Half a turn on a square passes two corners, so the fan is the centre, top middle, two
        // corners and bottom middle.
        if (a < sweep) fan.push_back(boundary(a));
    }
    fan.push_back(boundary(sweep));
    return fan;
}

RectF FillGeometry::FitAspect(RectF r, float aspect) {
    if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
    float w = r.w, h = r.w / aspect;
    // Full width is tried first: aspect 1 in 200 x 100 would need height 200, so it becomes 100 x
    // 100, moved 50 to the right.
    if (h > r.h) {
        h = r.h;
        w = r.h * aspect;
    }
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

}  // namespace engine
