#include "render/TriangleFill.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace engine {

namespace {

// Twice the signed area of p, q, r; positive when r lies to the right of p -> q on a y-down screen.
double Cross(double px, double py, double qx, double qy, double rx, double ry) {
    return (qx - px) * (ry - py) - (qy - py) * (rx - px);
}

// Whether a pixel centre lying exactly on the edge p -> q belongs to this triangle. The reversed
// edge of a neighbour answers the other way, so a shared edge is filled once.
bool TakesEdge(const ColouredCorner& p, const ColouredCorner& q) {
    return q.y < p.y || (q.y == p.y && q.x > p.x);
}

bool Inside(double e, bool takesEdge) {
    return e > 0 || (e == 0 && takesEdge);
}

uint32_t Channel(uint32_t argb, int shift) {
    return (argb >> shift) & 0xFF;
}

// SDL's own per-pixel alpha blend, a little darker than an exact one: the pixels stay the ones its
// triangles gave.
uint32_t BlendLikeSdl(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    if (a == 0) return d;
    if (a == 255) return (s & 0xFFFFFF) | (d & 0xFF000000u);
    uint32_t out = (a + ((d >> 24) * (a ^ 0xFF) >> 8)) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const int sc = static_cast<int>(Channel(s, shift)), dc = static_cast<int>(Channel(d, shift));
        out |= static_cast<uint32_t>((dc + (((sc - dc) * static_cast<int>(a)) >> 8)) & 0xFF) << shift;
    }
    return out;
}

}  // namespace

void FillArgbTriangle(ColouredCorner a, ColouredCorner b, ColouredCorner c, uint32_t* frame, int framePitch, int x0,
                      int y0, int x1, int y1) {
    double area = Cross(a.x, a.y, b.x, b.y, c.x, c.y);
    if (!(std::fabs(area) > 0)) return;  // flat, or not a number
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    x0 = std::max(x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    y0 = std::max(y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    x1 = std::min(x1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1);
    y1 = std::min(y1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1);
    if (x1 <= x0 || y1 <= y0) return;
    const bool takesBC = TakesEdge(b, c), takesCA = TakesEdge(c, a), takesAB = TakesEdge(a, b);
    // The three corner weights (each the area of the triangle facing its corner) change by a fixed
    // step per pixel along a row, and so does each colour channel.
    const double stepA = -(c.y - b.y), stepB = -(a.y - c.y), stepC = -(b.y - a.y);
    double chan[4], chanStep[4], chanB[4], chanC[4];
    for (int k = 0; k < 4; ++k) {
        const double ca = Channel(a.argb, 8 * k), cb = Channel(b.argb, 8 * k), cc = Channel(c.argb, 8 * k);
        // channel = ca + (wb (cb - ca) + wc (cc - ca)) / area, as the weights add up to the area.
        chan[k] = ca;
        chanB[k] = (cb - ca) / area;
        chanC[k] = (cc - ca) / area;
        chanStep[k] = stepB * chanB[k] + stepC * chanC[k];
    }
    int32_t fixedStep[4];
    for (int k = 0; k < 4; ++k) fixedStep[k] = static_cast<int32_t>(chanStep[k] * 65536);
    const bool oneColour = a.argb == b.argb && b.argb == c.argb;
    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5, px0 = x0 + 0.5;
        const double wa0 = Cross(b.x, b.y, c.x, c.y, px0, py);
        const double wb0 = Cross(c.x, c.y, a.x, a.y, px0, py);
        const double wc0 = Cross(a.x, a.y, b.x, b.y, px0, py);
        // Where along the row all three can be inside, a pixel of slack each side.
        double from = 0, to = x1 - x0;
        for (const auto& [w0, step] : {std::pair{wa0, stepA}, std::pair{wb0, stepB}, std::pair{wc0, stepC}}) {
            if (step > 0) {
                from = std::max(from, -w0 / step - 1);
            } else if (step < 0) {
                to = std::min(to, -w0 / step + 1);
            } else if (w0 < 0) {
                to = -1;
            }
        }
        const int first = x0 + static_cast<int>(std::max(0.0, std::floor(from)));
        const int last = std::min(x1, x0 + static_cast<int>(std::ceil(to)) + 1);
        if (last <= first) continue;
        // A row crosses a triangle in one run: find its ends, then fill it without testing.
        auto inside = [&](int x) {
            const double dx = x - x0;
            return Inside(wa0 + dx * stepA, takesBC) && Inside(wb0 + dx * stepB, takesCA) &&
                   Inside(wc0 + dx * stepC, takesAB);
        };
        int runFrom = first, runTo = last;
        while (runFrom < runTo && !inside(runFrom)) ++runFrom;
        while (runTo > runFrom && !inside(runTo - 1)) --runTo;
        if (runTo <= runFrom) continue;
        uint32_t* row = frame + static_cast<std::ptrdiff_t>(y) * framePitch;
        if (oneColour) {
            for (int x = runFrom; x < runTo; ++x) row[x] = BlendLikeSdl(a.argb, row[x]);
            continue;
        }
        // Channels in 16.16 fixed point, stepped along the run.
        const double dx0 = runFrom - x0;
        const double wb = wb0 + dx0 * stepB, wc = wc0 + dx0 * stepC;
        int32_t ch[4];
        for (int k = 0; k < 4; ++k)
            ch[k] = static_cast<int32_t>((chan[k] + wb * chanB[k] + wc * chanC[k] + 0.5) * 65536);
        for (int x = runFrom; x < runTo; ++x) {
            uint32_t colour = 0;
            for (int k = 0; k < 4; ++k) {
                colour |= static_cast<uint32_t>(std::clamp(ch[k] >> 16, 0, 255)) << (8 * k);
                ch[k] += fixedStep[k];
            }
            row[x] = BlendLikeSdl(colour, row[x]);
        }
    }
}

}  // namespace engine
