/*
 * Turns bare rects into a keyboard focus order, knowing nothing of widgets. Reading sorts indices
 * by top edge, cuts that run into rows and sorts each row by left edge; Nearest scores the rects
 * that lie in the wanted direction and keeps the lowest score. Neither holds state, and both
 * answer with indices into the caller's vector, so its order must not change while a result is in
 * use.
 */
#include "ui/FocusOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float MidX(const RectF& r) {
    return r.x + r.w / 2;
}
float MidY(const RectF& r) {
    return r.y + r.h / 2;
}

// How far apart two spans are along one axis; 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1) {
    return std::max({0.f, b0 - a1, a0 - b1});
}

}  // namespace

std::vector<size_t> FocusOrder::Reading(const std::vector<RectF>& rects) {
    std::vector<size_t> byTop(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) byTop[i] = i;
    std::stable_sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) {
        if (rects[a].y != rects[b].y) return rects[a].y < rects[b].y;
        return rects[a].x < rects[b].x;
    });
    std::vector<size_t> order;
    order.reserve(rects.size());
    size_t start = 0;
    while (start < byTop.size()) {
        const RectF& first = rects[byTop[start]];
        size_t end = start + 1;
        while (end < byTop.size()) {
            const RectF& r = rects[byTop[end]];
            // Each rect is measured against the row's first one, not its neighbour, so a staircase
            // cannot chain into one row: with heights of 100 and tops at 0, 40 and 80, the second
            // overlaps by 60 and joins, the third by 20 and starts a new row.
            const float overlap = std::min(first.y + first.h, r.y + r.h) - std::max(first.y, r.y);
            if (overlap < 0.5f * std::min(first.h, r.h)) break;
            ++end;
        }
        std::stable_sort(byTop.begin() + static_cast<std::ptrdiff_t>(start),
                         byTop.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](size_t a, size_t b) { return rects[a].x < rects[b].x; });
        order.insert(order.end(), byTop.begin() + static_cast<std::ptrdiff_t>(start),
                     byTop.begin() + static_cast<std::ptrdiff_t>(end));
        start = end;
    }
    return order;
}

int FocusOrder::Nearest(const std::vector<RectF>& rects, size_t from, Direction direction) {
    if (from >= rects.size()) return -1;
    const RectF& a = rects[from];
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    // Flips the distance for Up and Left, so what lies ahead is positive in all four directions.
    const float sign = (direction == Direction::Down || direction == Direction::Right) ? 1.f : -1.f;
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (size_t i = 0; i < rects.size(); ++i) {
        if (i == from) continue;
        const RectF& b = rects[i];
        // Along the way: the middles must differ that way by more than a sliver.
        const float along = sign * (vertical ? MidY(b) - MidY(a) : MidX(b) - MidX(a));
        if (along <= 1.f) continue;
        // Off to the side: nothing when the rects overlap across the way.
        const float side = vertical ? Gap(a.x, a.x + a.w, b.x, b.x + b.w) : Gap(a.y, a.y + a.h, b.y, b.y + b.h);
        const float sideMid = std::abs(vertical ? MidX(b) - MidX(a) : MidY(b) - MidY(a));
        // Whatever stands in line beats whatever stands off to the side.
        const float offLine = side > 0 ? 1e6f : 0.f;
        // Going down from a 100 x 100 rect at (0, 0), one of that size at (0, 300) scores 300,
        // while a closer one at (150, 110) scores 1000000 + 110 + 100 + 15 and loses. On equal
        // scores the lower index stays.
        const float score = offLine + along + 2 * side + 0.1f * sideMid;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace engine
