#pragma once
#include <SDL.h>

#include <span>

#include "core/SdlPtr.h"

namespace engine {

// Bakes copies of a text's darker twin under the text into one ARGB surface: each copy moved by
// an offset in pixels (a drop shadow, a ring that outlines the letters), the text on top, the
// surface grown to hold them all. The copies are laid over each other exactly as drawing them one
// by one would lay them over a frame, so the baked text looks the same at a single copy's cost.
// `text` and `dark` are ARGB8888 surfaces of one size; `origin` is where the text's top-left corner
// lands in the result.
SurfacePtr BakeTextUnderlays(SDL_Surface* text, SDL_Surface* dark, std::span<const SDL_Point> offsets,
                             SDL_Point& origin);

}  // namespace engine
