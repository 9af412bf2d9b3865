#pragma once
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "core/SdlPtr.h"

namespace engine {

class Texture;

// SDL's software renderer is quick only at unscaled, untinted, unrotated copies. A look that is
// drawn again and again (same texture, pixel size, angle, mirroring and tint) is rendered once into
// a texture of exactly those pixels (or, when the renderer blends into its frame itself, into plain
// pixels made straight from the source's), and later frames copy that. The looks kept stay within a
// byte budget: a new look makes room by letting go of the least recently drawn ones, never one
// drawn this frame, and is drawn directly when there is no such room.
class SoftwareSpriteCache {
public:
    struct Look {
        uint64_t texture;
        int srcX, srcY, srcW, srcH;  // srcW 0 = whole texture
        int w, h;                    // output pixels
        int angleSteps;              // quarter degrees
        int flip;
        uint32_t tint;  // RGBA
        // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the 0 that <=> compares with for a pointer
        auto operator<=>(const Look&) const = default;
    };
    struct Hit {
        SDL_Texture* texture;    // nullptr when only pixels are kept
        int w, h;                // pixels, to be copied unscaled centred where the sprite's centre is
        const uint32_t* pixels;  // instead of the texture: straight-alpha ARGB rows of w
    };

    explicit SoftwareSpriteCache(SDL_Renderer* renderer);
    ~SoftwareSpriteCache();
    SoftwareSpriteCache(const SoftwareSpriteCache&) = delete;
    SoftwareSpriteCache& operator=(const SoftwareSpriteCache&) = delete;

    // Ages the cache: looks unused for a while are dropped.
    void BeginFrame();
    // Lets go of every look the latest frame did not draw.
    void ReleaseUnused();
    // Lets go of every look.
    void ReleaseAll() { Clear(); }
    void SetByteBudget(int64_t bytes) { budget_ = bytes; }
    // Held by the looks kept.
    int64_t bytes() const { return bytes_; }
    // The ready texture for a look, made now if the look was asked for before; nullptr otherwise.
    const Hit* Find(Texture& source, const Look& look);
    int size() const { return static_cast<int>(ready_.size()); }
    // A look of this frame was asked for the first time or had to wait for its turn to be made:
    // the next frame drawing the same would copy a ready look where this one drew directly.
    bool settling() const { return settling_; }
    // Off when the caller blends the looks itself: they are then kept as pixels only. Drops every look.
    void KeepTextures(bool keep);

private:
    struct Entry {
        Hit hit;
        int64_t lastUsed;
        std::vector<uint32_t> pixels;
        TexturePtr texture;  // what hit.texture points at
    };
    bool Make(Texture& source, const Look& look, Entry& out);
    // Lets go of looks not drawn this frame, the least recently drawn first, until `bytes` more fit.
    bool MakeRoom(int64_t bytes);
    void Drop(std::map<Look, Entry>::iterator it);

    void Clear();

    SDL_Renderer* renderer_;
    bool keepTextures_ = true;
    std::map<Look, Entry> ready_;
    std::map<Look, int64_t> seen_;  // asked for once, frame of the ask
    int64_t frame_ = 0;
    int madeThisFrame_ = 0;
    bool settling_ = false;
    int64_t bytes_ = 0;
    int64_t budget_ = int64_t{64} << 20;
};

}  // namespace engine
