#include "ui/TextUnderlays.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// One straight-alpha ARGB pixel laid over another; the result keeps straight alpha, so it can be
// laid over a frame later as if both had been laid there in turn.
uint32_t ComposeArgbOver(uint32_t top, uint32_t below) {
    const uint32_t ta = top >> 24;
    if (ta == 255) return top;
    if (ta == 0) return below;
    const uint32_t ba = below >> 24;
    if (ba == 0) return top;
    // Coverage times 255: the top's, and the part of the one below it leaves.
    const uint32_t topWeight = ta * 255, belowWeight = ba * (255 - ta);
    const uint32_t total = topWeight + belowWeight;
    uint32_t out = ((total + 127) / 255) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t t = (top >> shift) & 0xFF, b = (below >> shift) & 0xFF;
        out |= ((t * topWeight + b * belowWeight + total / 2) / total) << shift;
    }
    return out;
}

void LayOver(const SDL_Surface* from, SDL_Surface* into, int atX, int atY) {
    const auto* src = static_cast<const uint32_t*>(from->pixels);
    auto* dst = static_cast<uint32_t*>(into->pixels);
    const int srcPitch = from->pitch / 4, dstPitch = into->pitch / 4;
    for (int y = 0; y < from->h; ++y) {
        const uint32_t* s = src + static_cast<std::ptrdiff_t>(y) * srcPitch;
        uint32_t* d = dst + static_cast<std::ptrdiff_t>(y + atY) * dstPitch + atX;
        for (int x = 0; x < from->w; ++x) d[x] = ComposeArgbOver(s[x], d[x]);
    }
}

}  // namespace

SurfacePtr BakeTextUnderlays(SDL_Surface* text, SDL_Surface* dark, std::span<const SDL_Point> offsets,
                             SDL_Point& origin) {
    int left = 0, top = 0, right = 0, bottom = 0;
    for (const SDL_Point& o : offsets) {
        left = std::max(left, -o.x), right = std::max(right, o.x);
        top = std::max(top, -o.y), bottom = std::max(bottom, o.y);
    }
    SurfacePtr out{SDL_CreateRGBSurfaceWithFormat(0, text->w + left + right, text->h + top + bottom, 32,
                                                  SDL_PIXELFORMAT_ARGB8888)};
    if (!out) return out;
    SDL_FillRect(out.get(), nullptr, 0);
    SDL_LockSurface(text);
    SDL_LockSurface(dark);
    for (const SDL_Point& o : offsets) LayOver(dark, out.get(), left + o.x, top + o.y);
    LayOver(text, out.get(), left, top);
    SDL_UnlockSurface(dark);
    SDL_UnlockSurface(text);
    origin = {left, top};
    return out;
}

}  // namespace engine
