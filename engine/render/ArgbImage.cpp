#include "render/ArgbImage.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// The same bytes SDL_ConvertSurfaceFormat gives for 8-bit channels: each channel moved to its
// ARGB place, alpha opaque where the source has none.
void SwapToArgb(SDL_Surface* s) {
    const SDL_PixelFormat& f = *s->format;
    const uint32_t alpha = f.Amask == 0 ? 0xFF000000u : 0;
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = f.Amask == 0 ? 0 : (p >> f.Ashift) & 0xFF;
            row[x] = alpha | a << 24 | ((p >> f.Rshift) & 0xFF) << 16 | ((p >> f.Gshift) & 0xFF) << 8 |
                     ((p >> f.Bshift) & 0xFF);
        }
    }
}

bool EightBitChannels(const SDL_PixelFormat& f) {
    return f.BytesPerPixel == 4 && f.Rloss == 0 && f.Gloss == 0 && f.Bloss == 0 && (f.Amask == 0 || f.Aloss == 0) &&
           !SDL_ISPIXELFORMAT_INDEXED(f.format);
}

}  // namespace

ArgbImage::ArgbImage(SurfacePtr surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
        pixels_ = std::move(surface);
        return;
    }
    if (!EightBitChannels(*surface->format) || SDL_MUSTLOCK(surface.get())) {
        pixels_.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        return;
    }
    SwapToArgb(surface.get());
    view_.reset(SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32, surface->pitch,
                                                   SDL_PIXELFORMAT_ARGB8888));
    if (view_) pixels_ = std::move(surface);
}

ArgbImage ArgbImage::Transparent(int w, int h) {
    SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888)};
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return ArgbImage(std::move(s));
}

void ArgbImage::ReleaseRowsAbove(int y) {
#ifdef __linux__
    SDL_Surface* s = surface();
    if (!s || y <= 0) return;
    static const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return;
    // Only pages wholly inside the rows: the allocation's own bookkeeping lies outside them.
    const auto base = reinterpret_cast<uintptr_t>(s->pixels);
    const long end = static_cast<long>(std::min(y, s->h)) * s->pitch;
    const uintptr_t from = (base + static_cast<uintptr_t>(released_) + page - 1) / page * page;
    const uintptr_t to = (base + static_cast<uintptr_t>(end)) / page * page;
    // madvise takes whole pages, so the address is rounded as an integer and turned back.
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);  // NOLINT(performance-no-int-to-ptr)
    released_ = std::max(released_, end);
#else
    (void)y;
#endif
}

}  // namespace engine
