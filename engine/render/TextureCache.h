#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class Log;
class Texture;

// Loads art files once and keeps the textures drawn by code, so each is made a single time.
class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Relative paths are read from here (the content folder); empty means the working folder.
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }

    // A PNG or SVG file. SVG is rasterised at pixelW x pixelH (0 = its own size), PNG ignores the
    // size. A file that cannot be read gives nullptr and one error in the log, however often asked.
    Texture* Load(const std::filesystem::path& path, int pixelW = 0, int pixelH = 0);

    // Art drawn by code: paint fills a transparent w x h RGBA surface, once per key.
    Texture* Generated(const std::string& key, int w, int h, const std::function<void(SDL_Surface*)>& paint);
    // A generated texture made earlier, or nullptr.
    Texture* Find(const std::string& key) const;
    // How many textures drawn by code are kept.
    size_t generatedCount() const { return generated_.size(); }
    // Forgets a generated texture so the next Generated call paints it again.
    void Remove(const std::string& key);

    // A plain white 4x4 texture: tinted, it draws solid rotated rectangles.
    Texture& White();
    // A white disc fading to transparent at its rim, for particles and glows.
    Texture& SoftCircle();

    static bool IsSvg(const std::filesystem::path& path);

    // Whether textures made from now on keep a copy of their pixels (Texture::pixels()): only a
    // renderer drawing into its own frame surface reads them, so a window's renderer leaves it off.
    void KeepPixels(bool keep) { keepPixels_ = keep; }
    bool keepsPixels() const { return keepPixels_; }
    // White()'s id once it is made, 0 before (no texture has id 0).
    uint64_t whiteId() const { return whiteId_; }

private:
    std::unique_ptr<Texture> FromSurface(SDL_Surface* surface, const std::string& what);

    SDL_Renderer* renderer_;
    Log& log_;
    bool keepPixels_ = false;
    uint64_t whiteId_ = 0;
    std::filesystem::path root_;
    // A failed file stays here as nullptr so it is reported once.
    std::unordered_map<std::string, std::unique_ptr<Texture>> files_;
    std::unordered_map<std::string, std::unique_ptr<Texture>> generated_;
};

}  // namespace engine
