#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class ArgbImage;
class Log;
class Texture;

// Loads art files once and keeps the textures drawn by code, so each is made a single time while
// it is wanted. Every lookup counts as a use in the current pass (a recorded frame, NextPass);
// over the byte budget, the textures used longest ago go first, never one the last pass used. A
// texture let go is made again, the same, by the next Load or Generated that asks for it.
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
    // Art made elsewhere (off the main thread, see TextureMaker) kept under key as Generated keeps
    // its own; one already there is kept instead. Null when no texture could be made of it.
    // `ahead`: made for frames still to come, it stays over the budget until a pass has used it.
    Texture* Put(const std::string& key, ArgbImage&& image, bool ahead = false);
    // A generated texture made earlier, or nullptr.
    Texture* Find(const std::string& key);
    // The same without counting as a use.
    bool Has(const std::string& key) const { return generated_.contains(key); }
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

    // A new pass begins (before a frame is recorded): lets go of the least recently used textures
    // until the kept ones fit the budget, sparing those the last pass used.
    void NextPass();
    // Lets go of every texture the latest pass did not use (art for an old window size once a frame
    // has been drawn at the new one), the engine's own two excepted.
    void ReleaseUnused();
    // Lets go of every texture but the engine's own two (a scene's art as another replaces it).
    void ReleaseAll();
    void SetByteBudget(int64_t bytes) { budget_ = bytes; }
    // Textures of at least this many bytes are backdrops (art as large as the screen): of those not
    // drawn lately, only the one drawn last is kept, whatever the budget. A screen that covers
    // both of two backdrops (a full-screen panel, another scene) lets the older go, and it goes
    // before the new screen's art is made, so the two are never held together with it.
    void SetBackdropBytes(int64_t bytes) { backdropBytes_ = bytes; }
    int64_t byteBudget() const { return budget_; }
    // Held by the textures kept.
    int64_t bytes() const { return bytes_; }
    // What the textures made so far held (files read, art drawn or put), in bytes.
    int64_t madeBytes() const { return made_; }

private:
    struct Entry {
        std::unique_ptr<Texture> texture;  // null for a file that could not be read
        int64_t lastUse = 0;
        bool pinned = false;  // the engine's own textures
        bool ahead = false;   // made ahead and not used yet
    };
    using Entries = std::unordered_map<std::string, Entry>;

    std::unique_ptr<Texture> FromSurface(SDL_Surface* surface, const std::string& what);
    std::unique_ptr<Texture> FromImage(ArgbImage&& image, const std::string& what);
    Texture* Keep(Entries& entries, const std::string& key, std::unique_ptr<Texture> texture);
    Texture* Use(Entry& entry);
    // Lets go of the textures last used before the pass, the oldest first, while the kept ones
    // stand over `limit`; with spareAhead, not those made ahead and not used yet.
    void Evict(int64_t beforePass, int64_t limit, bool spareAhead);
    // Of the backdrops last used before the pass, all but the one used last go (none made ahead).
    void DropIdleBackdrops(int64_t usedFrom);

    SDL_Renderer* renderer_;
    Log& log_;
    bool keepPixels_ = false;
    uint64_t whiteId_ = 0;
    std::filesystem::path root_;
    Entries files_;
    Entries generated_;
    int64_t pass_ = 0;
    int64_t bytes_ = 0;
    int64_t budget_ = std::numeric_limits<int64_t>::max();
    int64_t backdropBytes_ = std::numeric_limits<int64_t>::max();
    int64_t made_ = 0;
};

}  // namespace engine
