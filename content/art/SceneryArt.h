#pragma once
#include <string>

#include "core/Vector.h"

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace content {

class ArtPreparation;

// Top-down battlefield scenery drawn from code: the scrolling field, patches of bare earth, small
// ground cover, and the obstacles tanks crush (each with its crushed look). Colours stay muted and
// a step lighter than the hulls so the tanks always read on top.
class SceneryArt {
public:
    enum class Piece {
        Field,        // one stretch of the scrolling field; opaque, stitches seamlessly to any other
        EarthPatch,   // bare, churned earth lying on the field
        GroundCover,  // grass tufts, stones and flowers
        Bush,
        BushCrushed,
        Tree,
        TreeCrushed,
        Rock,
        RockCrushed,
        House,
        HouseCrushed,
        Fence,
        FenceCrushed,
        TrackMark,  // one tread print, white so the mark's colour tints it
    };

    // How many looks a piece has.
    static int Variants(Piece piece);
    // World size the piece is drawn at.
    static engine::Vec2 Size(Piece piece);
    // SVG text of one look (kept apart so tests can read the shapes without a renderer).
    static std::string Svg(Piece piece, int variant);
    // The look rasterised at the pixels it covers on this renderer, made once per size.
    static engine::Texture* Get(engine::Renderer& renderer, Piece piece, int variant);
    // Every look of every piece rasterised now for this renderer, so none is first drawn mid-battle.
    static void PrepareAll(engine::Renderer& renderer);
    // The same made ahead, while the loading screen shows: the large field stretches first.
    static void PrepareAll(ArtPreparation& preparation);

    // Field stretches repeat at this spacing; each is drawn a little taller so neighbours overlap.
    static constexpr float kFieldSpacing = 5.f;
};

}  // namespace content
