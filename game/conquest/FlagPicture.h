#pragma once
#include <functional>
#include <string>

namespace engine {
class Image;
class Renderer;
class Texture;
}  // namespace engine

// A nation's (or the player's) flag as scene data: a picture file or art drawn by code. The map
// owner holds one per owner; territories and the territory panel put it on their images.
struct FlagPicture {
    std::string sprite;
    std::function<engine::Texture*(engine::Renderer&)> generated;

    // Shows this flag on the image.
    void ApplyTo(engine::Image& image) const;
};
