#pragma once
#include <cstdint>

struct SDL_Texture;

namespace engine {

// A GPU (or software) texture with its pixel size; frees the SDL texture when it goes.
class Texture {
public:
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Texture* sdl() { return texture_; }
    // Never reused, unlike the address, so caches can key on it safely.
    uint64_t id() const { return id_; }

private:
    SDL_Texture* texture_;
    int width_;
    int height_;
    uint64_t id_;
};

}  // namespace engine
