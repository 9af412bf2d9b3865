#include "render/Texture.h"

#include <SDL.h>

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextId{1};
}

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height), id_(nextId++) {}

Texture::~Texture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

}  // namespace engine
