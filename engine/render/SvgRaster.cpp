/*
 * Turns SVG text into a picture of the requested pixel size, with a stretching step for when the
 * loader returns another size.
 */
#include "render/SvgRaster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace engine {

ArgbImage RasteriseSvg(std::string_view svg, int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    const RWopsPtr in{SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))};
    SurfacePtr art{in ? IMG_LoadSizedSVG_RW(in.get(), w, h) : nullptr};
    if (!art) return ArgbImage::Transparent(w, h);
    // SDL_image keeps the drawing's proportions: a 100 x 50 drawing asked for at 64 x 64 arrives
    // as 64 x 32 and is stretched below.
    if (art->w == w && art->h == h) return ArgbImage(std::move(art));
    // Stretched unblended onto a transparent picture of the size asked for.
    SurfacePtr fitted{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)};
    if (!fitted) return {};
    SDL_FillRect(fitted.get(), nullptr, SDL_MapRGBA(fitted->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(art.get(), SDL_BLENDMODE_NONE);
    SDL_Rect whole{0, 0, w, h};
    SDL_BlitScaled(art.get(), nullptr, fitted.get(), &whole);
    return ArgbImage(std::move(fitted));
}

}  // namespace engine
