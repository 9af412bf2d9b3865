#pragma once
#include <string>

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

namespace content {

class ArtPreparation;

// The menu scene's pictures, drawn from SVG for this game: the main menu's scenery (a tank on a
// ridge against a dusk sky), the play menu's map-table backdrop, and the flat icons of the mode
// buttons and the mute button (light shapes with a dark outline, readable at 64 x 64).
class MenuArt {
public:
    enum class Piece {
        Scenery,    // full screen, 1080 x 1920
        MapTable,   // full screen, 1080 x 1920
        Contracts,  // icons, 64 x 64
        Siege,
        Conquest,
        Garage,
        Shop,
        SoundOn,
        SoundOff,
    };

    // SVG text of a piece (kept apart so tests can read the shapes without a renderer).
    static std::string Svg(Piece piece);
    // The piece rasterised at the pixels a w x h canvas-unit box covers on this renderer.
    static engine::Texture* Get(engine::Renderer& renderer, Piece piece, float w, float h);
    // The same made ahead, while the loading screen shows.
    static void Prepare(ArtPreparation& preparation, Piece piece, float w, float h);
    // Name of the generated texture, as the renderer's cache keeps it.
    static std::string Key(Piece piece, int pixelW, int pixelH);
};

}  // namespace content
