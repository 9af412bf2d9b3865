/*
 * Builds SDL textures from surfaces or pictures and keeps copies of small ones' pixels in ordinary
 * memory. FromSurface converts to ARGB8888 if needed and leaves the surface with its caller, while
 * FromImage consumes its picture band by band. Both fill tiny_, which Uniform reads, and pixels_
 * if asked. Two process-wide atomic counters give out ids and count destroyed textures.
 */
#include "render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>

#include "render/ArgbImage.h"

namespace engine {

namespace {
// Starts at 1, so no texture has the id 0.
std::atomic<uint64_t> nextId{1};
std::atomic<uint64_t> destroyed{0};
}  // namespace

Texture::Texture(TexturePtr texture, int width, int height)
    : texture_(std::move(texture)), width_(width), height_(height), id_(nextId++) {}

Texture::~Texture() {
    ++destroyed;
}

// Counts both copies: a 64 x 64 texture with kept pixels comes to 16384 bytes for SDL plus 2 x
// 16384, so 49152. Callers that keep a running total rely on the value staying the same for the
// texture's life.
int64_t Texture::bytes() const {
    const int64_t pixels = int64_t{width_} * height_;
    return pixels * 4 + static_cast<int64_t>((pixels_.size() + tiny_.size()) * sizeof(uint32_t));
}

uint64_t Texture::destroyedCount() {
    return destroyed.load(std::memory_order_relaxed);
}

namespace {
// Up to 512 x 512: sprites, icons, particles and text, not whole-screen art.
constexpr int kKeptPixels = 512 * 512;
// Up to 64 x 64: the rounded panel pictures, a few kilobytes each.
constexpr int kTinyPixels = 64 * 64;

// The surface must be readable without locking. Rows are copied one at a time because the pitch
// may be wider than the pixels. The limit is on area, so 128 x 32 qualifies too; a larger surface
// leaves tiny empty, and Uniform then answers false.
void KeepTiny(std::vector<uint32_t>& tiny, const SDL_Surface* argb) {
    if (argb->w * argb->h > kTinyPixels) return;
    tiny.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * argb->pitch);
        std::copy(row, row + argb->w, tiny.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
}
}  // namespace

bool Texture::Uniform(int x, int y, int w, int h) const {
    // The bounds must hold before the index below is formed, since tiny_ has exactly width_ x
    // height_ pixels.
    if (tiny_.empty() || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) return false;
    const uint32_t first = tiny_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    for (int row = y; row < y + h; ++row) {
        const auto start = tiny_.begin() + static_cast<std::ptrdiff_t>(row) * width_ + x;
        if (std::any_of(start, start + w, [first](uint32_t p) { return p != first; })) return false;
    }
    return true;
}

// The converted copy, if one is needed, lives only until the return; the texture has its own
// pixels by then.
std::unique_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool keepPixels) {
    SurfacePtr converted;
    SDL_Surface* argb = surface;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return nullptr;
        argb = converted.get();
    }
    std::unique_ptr<Texture> made;
    if (TexturePtr t{SDL_CreateTextureFromSurface(renderer, argb)}) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        made = std::make_unique<Texture>(std::move(t), argb->w, argb->h);
        if (!SDL_MUSTLOCK(argb)) KeepTiny(made->tiny_, argb);
        if (keepPixels && argb->w * argb->h <= kKeptPixels && SDL_LockSurface(argb) == 0) {
            made->pixels_.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
            for (int y = 0; y < argb->h; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                                    static_cast<std::ptrdiff_t>(y * argb->pitch));
                std::copy(row, row + argb->w, made->pixels_.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
            }
            SDL_UnlockSurface(argb);
        }
    }
    return made;
}

std::unique_ptr<Texture> Texture::FromImage(SDL_Renderer* renderer, ArgbImage&& image, bool keepPixels) {
    // Taking it here empties the caller's image on the failure paths as well.
    ArgbImage taken = std::move(image);
    SDL_Surface* argb = taken.surface();
    if (!argb) return nullptr;
    // A surface that needs locking goes the other way, where the pixels are locked before they are
    // copied.
    if (SDL_MUSTLOCK(argb)) return FromSurface(renderer, argb, keepPixels);
    // What SDL_CreateTextureFromSurface makes of an ARGB8888 surface.
    TexturePtr t{SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, argb->w, argb->h)};
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    auto made = std::make_unique<Texture>(std::move(t), argb->w, argb->h);
    // Must come before the loop, which gives the rows back as it goes.
    KeepTiny(made->tiny_, argb);
    const bool keep = keepPixels && argb->w * argb->h <= kKeptPixels;
    if (keep) made->pixels_.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    constexpr int kBand = 64;
    // A picture of 150 rows goes up in bands of 64, 64 and 22.
    for (int y = 0; y < argb->h; y += kBand) {
        const SDL_Rect band{0, y, argb->w, std::min(kBand, argb->h - y)};
        const auto* rows = static_cast<const uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch;
        if (SDL_UpdateTexture(made->sdl(), &band, rows, argb->pitch) != 0) return nullptr;
        for (int r = 0; keep && r < band.h; ++r) {
            const auto* row = reinterpret_cast<const uint32_t*>(rows + static_cast<std::ptrdiff_t>(r) * argb->pitch);
            std::copy(
                row, row + argb->w,
                made->pixels_.begin() + static_cast<std::ptrdiff_t>(y + r) * static_cast<std::ptrdiff_t>(argb->w));
        }
        // Only after both the upload and the kept copy have read these rows.
        taken.ReleaseRowsAbove(y + band.h);
    }
    return made;
}

}  // namespace engine
