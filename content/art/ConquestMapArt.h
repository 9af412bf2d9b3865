#pragma once
#include <string>

#include "core/Color.h"
#include "core/Vector.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace content {

class ConquestMapGeometry;

// The drawn conquest map: one picture per region (light land, tinted by its owner's colour
// when drawn), the frame round the map, and the four owners' flags.
class ConquestMapArt {
public:
    // The owner's colour on the map; unknown owners are drawn in the panel edge colour.
    static engine::Color OwnerColor(const std::string& owner);

    // SVG of region i, in a view of the region's bounds; one map unit is one view unit.
    static std::string RegionSvg(const ConquestMapGeometry& map, size_t i);
    // The sea round the map and its edge, in a view of the map grown by margin on every side.
    static std::string FrameSvg(engine::Vec2 mapSize, float margin);
    // A 3 x 2 flag of "USA", "USSR", "GERMANY" or "YOU" (anything else: a plain white flag).
    static std::string FlagSvg(const std::string& owner);

    static engine::Texture* Region(engine::Renderer& r, const ConquestMapGeometry& map, size_t i, int pixelW,
                                   int pixelH);
    static engine::Texture* Frame(engine::Renderer& r, engine::Vec2 mapSize, float margin, int pixelW, int pixelH);
    static engine::Texture* Flag(engine::Renderer& r, const std::string& owner, int pixelW, int pixelH);
};

}  // namespace content
