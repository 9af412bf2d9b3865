#pragma once
#include <string>

#include "render/Renderer.h"

struct TankKind;

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace content {

class ArtPreparation;

// Top-down tank art drawn from a kind's class and nation: the nose points up, hull and turret
// are separate pictures so the turret can turn. Player and computer sides get their own tint.
class TankArt {
public:
    // Showcase is hull and turret together, nose up; ShowcaseAcross the same turned to face right,
    // in a view twice as wide as tall, for wide boxes such as the garage's.
    enum class Piece { Hull, Turret, Wreck, Showcase, ShowcaseAcross };

    // SVG text of one piece (kept separate so tests can check the shapes without a renderer).
    static std::string Svg(const TankKind& kind, Piece piece, bool playerSide);
    // The piece rasterised at pixel size, made once per kind, piece, side and size.
    static engine::Texture* Get(engine::Renderer& renderer, const TankKind& kind, Piece piece, bool playerSide,
                                int pixelW, int pixelH);
    // The same made ahead, while the loading screen shows.
    static void Prepare(ArtPreparation& preparation, const TankKind& kind, Piece piece, bool playerSide, int pixelW,
                        int pixelH);
    // How far the muzzle stands ahead of the turret's pivot, as a fraction of the picture's height.
    static float BarrelReach(const TankKind& kind);

    // Boxes round what a tank's pictures draw, strokes included, in fractions of the picture (x
    // from its left, y down from its top, nose up): the hull with its tracks and skirts on the hull
    // picture; the turret's body and its barrel with the muzzle brake on the turret picture.
    struct Outline {
        engine::RectF hull, turret, barrel;
    };
    static Outline OutlineOf(const TankKind& kind);
    // Name of the generated texture, as sprites refer to it.
    static std::string Key(const TankKind& kind, Piece piece, bool playerSide, int pixelW, int pixelH);
};

}  // namespace content
