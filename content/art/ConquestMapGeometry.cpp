#include "art/ConquestMapGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace content {

using engine::Vec2;

namespace {

// Points of a border between two regions, ends excluded; the same count from both sides.
constexpr int kBorderSteps = 8;
// How far a border may stray from the straight line, at most and as a share of its length.
constexpr float kWiggleMax = 26, kWiggleShare = 0.11f;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}

// A polygon with, for each vertex, who lies across the edge that leaves it (-1: the map's edge).
struct Cell {
    std::vector<Vec2> points;
    std::vector<int> across;
};

// Keeps the part of the cell nearer `near` than `far`; the cut edge lies across from farIndex.
Cell Clip(const Cell& cell, Vec2 near, Vec2 far, int farIndex) {
    const Vec2 normal = far - near;
    const Vec2 mid = (near + far) * 0.5f;
    const auto side = [&](Vec2 p) { return Dot(p - mid, normal); };
    Cell out;
    const size_t n = cell.points.size();
    for (size_t k = 0; k < n; ++k) {
        const Vec2 a = cell.points[k], b = cell.points[(k + 1) % n];
        const float sa = side(a), sb = side(b);
        const bool aIn = sa <= 0, bIn = sb <= 0;
        if (aIn) {
            out.points.push_back(a);
            out.across.push_back(cell.across[k]);
        }
        if (aIn != bIn) {
            const Vec2 cut = a + (b - a) * (sa / (sa - sb));
            out.points.push_back(cut);
            out.across.push_back(aIn ? farIndex : cell.across[k]);
        }
    }
    return out;
}

// A fixed value in -1..1 for a border and a number.
float Noise(size_t lo, size_t hi, int k) {
    uint32_t h = static_cast<uint32_t>(lo * 73856093u) ^ static_cast<uint32_t>(hi * 19349663u) ^
                 static_cast<uint32_t>(k * 83492791u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h % 2001u) / 1000.f - 1.f;
}

}  // namespace

ConquestMapGeometry::ConquestMapGeometry(Vec2 mapSize, std::vector<Vec2> sites)
    : mapSize_(mapSize), sites_(std::move(sites)) {
    const float hx = mapSize.x / 2, hy = mapSize.y / 2;
    for (size_t i = 0; i < sites_.size(); ++i) {
        Cell cell{{{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}}, {-1, -1, -1, -1}};
        for (size_t j = 0; j < sites_.size() && !cell.points.empty(); ++j) {
            if (j != i) cell = Clip(cell, sites_[i], sites_[j], static_cast<int>(j));
        }
        for (int j : cell.across) {
            if (j > static_cast<int>(i)) neighbours_.emplace_back(i, static_cast<size_t>(j));
        }
        regions_.push_back(Wiggle(i, cell.points, cell.across));
    }
    std::sort(neighbours_.begin(), neighbours_.end());
    neighbours_.erase(std::unique(neighbours_.begin(), neighbours_.end()), neighbours_.end());
}

// Each border is bent by its pair of regions alone, measured along the line between their sites,
// so both regions bend it alike whichever way round they walk it.
std::vector<Vec2> ConquestMapGeometry::Wiggle(size_t self, const std::vector<Vec2>& cell,
                                              const std::vector<int>& across) const {
    std::vector<Vec2> out;
    const size_t n = cell.size();
    for (size_t k = 0; k < n; ++k) {
        const Vec2 a = cell[k], b = cell[(k + 1) % n];
        out.push_back(a);
        if (across[k] < 0) continue;
        const size_t lo = std::min(self, static_cast<size_t>(across[k]));
        const size_t hi = std::max(self, static_cast<size_t>(across[k]));
        const Vec2 gap = sites_[hi] - sites_[lo];
        const float gapLength = Length(gap);
        if (gapLength <= 0) continue;
        const Vec2 normal = gap / gapLength;
        const Vec2 along{-normal.y, normal.x};
        const Vec2 mid = (sites_[lo] + sites_[hi]) * 0.5f;
        const float ua = Dot(a - mid, along), ub = Dot(b - mid, along);
        const float u0 = std::min(ua, ub), u1 = std::max(ua, ub);
        const float amplitude = std::min(kWiggleMax, kWiggleShare * (u1 - u0));
        const float phase1 = Noise(lo, hi, 1) * std::numbers::pi_v<float>;
        const float phase2 = Noise(lo, hi, 2) * std::numbers::pi_v<float>;
        for (int s = 1; s < kBorderSteps; ++s) {
            const int step = ua <= ub ? s : kBorderSteps - s;
            const float t = static_cast<float>(step) / kBorderSteps;
            const float taper = std::sin(std::numbers::pi_v<float> * t);
            const float bend = 0.6f * std::sin(2 * std::numbers::pi_v<float> * t + phase1) +
                               0.4f * std::sin(5 * std::numbers::pi_v<float> * t + phase2);
            out.push_back(mid + along * (u0 + (u1 - u0) * t) + normal * (amplitude * taper * bend));
        }
    }
    return out;
}

engine::RectF ConquestMapGeometry::Bounds(size_t i) const {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vec2 p : regions_[i]) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool ConquestMapGeometry::Inside(const std::vector<Vec2>& outline, Vec2 p) {
    bool inside = false;
    for (size_t k = 0, prev = outline.size() - 1; k < outline.size(); prev = k++) {
        const Vec2 a = outline[k], b = outline[prev];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

int ConquestMapGeometry::RegionAt(Vec2 p) const {
    if (std::abs(p.x) > mapSize_.x / 2 || std::abs(p.y) > mapSize_.y / 2) return -1;
    for (size_t i = 0; i < regions_.size(); ++i) {
        if (Inside(regions_[i], p)) return static_cast<int>(i);
    }
    // A hair's gap where two bent borders meet: the nearest territory.
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < sites_.size(); ++i) {
        const float d = Length(p - sites_[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

}  // namespace content
