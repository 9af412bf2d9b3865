#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "core/Vector.h"
#include "render/Renderer.h"

namespace content {

// The outlines of the conquest map's regions, drawn from the territories' own positions: each
// region is the part of the map nearer its territory than any other, with the borders between
// two regions wiggled the same way from both sides so the regions meet without gaps. The art and
// the tap on the map both read these outlines, so what the player sees is what the tap picks.
// Map units, y up, the map's centre at the origin.
class ConquestMapGeometry {
public:
    ConquestMapGeometry(engine::Vec2 mapSize, std::vector<engine::Vec2> sites);

    size_t size() const { return regions_.size(); }
    engine::Vec2 mapSize() const { return mapSize_; }
    // Counter-clockwise outline of region i.
    const std::vector<engine::Vec2>& Region(size_t i) const { return regions_[i]; }
    // Box round region i: x, y its left and bottom edge.
    engine::RectF Bounds(size_t i) const;
    // The region the point lies in, or -1 off the map.
    int RegionAt(engine::Vec2 p) const;
    // Pairs of regions that share a border.
    const std::vector<std::pair<size_t, size_t>>& Neighbours() const { return neighbours_; }

    static bool Inside(const std::vector<engine::Vec2>& outline, engine::Vec2 p);

private:
    std::vector<engine::Vec2> Wiggle(size_t self, const std::vector<engine::Vec2>& cell,
                                     const std::vector<int>& across) const;

    engine::Vec2 mapSize_;
    std::vector<engine::Vec2> sites_;
    std::vector<std::vector<engine::Vec2>> regions_;
    std::vector<std::pair<size_t, size_t>> neighbours_;
};

}  // namespace content
