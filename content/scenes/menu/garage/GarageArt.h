#pragma once
#include <functional>
#include <string>

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace content {

// The garage's small pictures, drawn from SVG: the marks on the perk panels' pictures, and the
// ring that also points the tutorial's way. Flat shapes with a dark outline, readable at 64 x 64.
class GarageArt {
public:
    using Art = std::function<engine::Texture*(engine::Renderer&)>;
    enum class Piece { Lock, Owned, Selected };

    static Art Get(Piece piece);
    // The SVG text (kept apart so tests can read it without a renderer).
    static std::string Svg(Piece piece);
};

}  // namespace content
