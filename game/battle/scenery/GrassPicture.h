#pragma once
#include <functional>
#include <string>

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

// One look a grass tile can take: its name, and how its texture is made. A tile's sprite keeps a
// copy as its generated art, so the look can be read back from the sprite.
struct GrassPicture {
    std::string name;
    std::function<engine::Texture*(engine::Renderer&)> draw;

    engine::Texture* operator()(engine::Renderer& r) const { return draw ? draw(r) : nullptr; }
};
