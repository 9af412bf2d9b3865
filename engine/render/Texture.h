#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SdlPtr.h"

namespace engine {

class ArgbImage;

// A GPU (or software) texture with its pixel size; frees the SDL texture when it goes.
class Texture {
public:
    Texture(TexturePtr texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // What it holds: the SDL texture's pixels and the copy of them, if kept.
    int64_t bytes() const;
    SDL_Texture* sdl() { return texture_.get(); }
    // Never reused, unlike the address, so caches can key on it safely.
    uint64_t id() const { return id_; }
    // Textures freed so far (all renderers): a list of textures to draw later checks it has not moved.
    static uint64_t destroyedCount();

    // Straight-alpha ARGB rows of width(), or nullptr: kept for small textures when asked, for a
    // renderer that stretches, tints and blends them into its own frame surface.
    const uint32_t* pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
    // Whether the part (in texture pixels) is all one pixel value: the middle of a rounded panel's
    // picture, stretched across the panel. Known for tiny textures only (up to 64 x 64, whose
    // pixels they keep for it); false for others and for a part reaching outside.
    bool Uniform(int x, int y, int w, int h) const;

    // A blending texture holding a copy of the surface's pixels in the output's own ARGB order:
    // SDL's software renderer blits other orders through a slow per-channel path. nullptr on
    // failure, with SDL's error set. keepPixels asks for pixels() as well (small textures only).
    static std::unique_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface, bool keepPixels);
    // The same texture from a picture it takes the pixels of: they are copied a band of rows at a
    // time and each band's memory given back at once, so a whole-screen picture costs the memory of
    // its texture only, not twice that while it is made. The image is empty afterwards.
    static std::unique_ptr<Texture> FromImage(SDL_Renderer* renderer, ArgbImage&& image, bool keepPixels);

private:
    TexturePtr texture_;
    int width_;
    int height_;
    uint64_t id_;
    std::vector<uint32_t> pixels_;
    std::vector<uint32_t> tiny_;  // a tiny texture's pixels, for Uniform
};

}  // namespace engine
