#include "render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <utility>

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
std::atomic<uint64_t> destroyed{0};
}  // namespace

Texture::Texture(TexturePtr texture, int width, int height)
    : texture_(std::move(texture)), width_(width), height_(height), id_(nextId++) {}

Texture::~Texture() {
    ++destroyed;
}

uint64_t Texture::destroyedCount() {
    return destroyed.load(std::memory_order_relaxed);
}

namespace {
// Up to 512 x 512: sprites, icons, particles and text, not whole-screen art.
constexpr int kKeptPixels = 512 * 512;
}  // namespace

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

}  // namespace engine
