#pragma once
#include <functional>
#include <string>

namespace engine {
class Renderer;
class Texture;
}  // namespace engine

// A picture drawn by code, as the shot menu puts it on an image: what it shows (its name) and
// how its texture is made. An image keeps a copy as its generated art, so the name can be read
// back from the image.
struct ShootMenuPicture {
    std::string name;
    std::function<engine::Texture*(engine::Renderer&)> draw;

    engine::Texture* operator()(engine::Renderer& r) const { return draw ? draw(r) : nullptr; }
};
