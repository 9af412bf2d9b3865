/*
 * Keeps textures under string keys, in files_ for images loaded from disk and in generated_ for
 * those painted or handed over by code. Lookups stamp an entry with the current pass through Use,
 * and new textures enter through Keep, which also counts their bytes. NextPass starts a new pass
 * and evicts by those stamps, oldest first. The pointers returned are borrowed: they dangle once
 * their entry is evicted or removed.
 */
#include "render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Log.h"
#include "core/LogValue.h"
#include "core/SdlPtr.h"
#include "render/ArgbImage.h"
#include "render/Texture.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

TextureCache::~TextureCache() = default;

bool TextureCache::IsSvg(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // Taken as unsigned char because std::tolower is undefined for negative values; "Logo.SVG"
    // counts as SVG.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

std::unique_ptr<Texture> TextureCache::FromSurface(SDL_Surface* surface, const std::string& what) {
    auto t = Texture::FromSurface(renderer_, surface, keepPixels_);
    if (!t) log_.Error("Cannot make a texture of " + LogValue(what) + ": " + LogValue(SDL_GetError()));
    return t;
}

std::unique_ptr<Texture> TextureCache::FromImage(ArgbImage&& image, const std::string& what) {
    auto t = Texture::FromImage(renderer_, std::move(image), keepPixels_);
    if (!t) log_.Error("Cannot make a texture of " + LogValue(what) + ": " + LogValue(SDL_GetError()));
    return t;
}

// A real use also ends the protection of a texture made ahead: from now on it ages like the
// others.
Texture* TextureCache::Use(Entry& entry) {
    entry.lastUse = pass_;
    entry.ahead = false;
    return entry.texture.get();
}

// Replaces what the key held and corrects bytes_ for both. A null texture is stored as well, which
// is how Load remembers a failure. made_ only grows here; replacing a texture does not lower it.
Texture* TextureCache::Keep(Entries& entries, const std::string& key, std::unique_ptr<Texture> texture) {
    if (texture) {
        bytes_ += texture->bytes();
        made_ += texture->bytes();
    }
    Entry& e = entries[key];
    if (e.texture) bytes_ -= e.texture->bytes();
    e.texture = std::move(texture);
    return Use(e);
}

Texture* TextureCache::Load(const std::filesystem::path& path, int pixelW, int pixelH) {
    const bool svg = IsSvg(path);
    // Only vector art depends on the size it is drawn at.
    if (!svg) pixelW = pixelH = 0;
    // Normalised so that different spellings of a path share one entry. A PNG's key ends in
    // "@0x0", an SVG's in its size, such as "@64x32".
    const std::filesystem::path full = (path.is_relative() && !root_.empty() ? root_ / path : path).lexically_normal();
    const std::string key = full.generic_string() + "@" + std::to_string(pixelW) + "x" + std::to_string(pixelH);
    if (auto it = files_.find(key); it != files_.end()) return Use(it->second);
    // Runs before the new image is read, so that old backdrops free their memory first.
    DropIdleBackdrops(pass_);
    SurfacePtr surface;
    if (svg && (pixelW > 0 || pixelH > 0)) {
        if (const RWopsPtr rw{SDL_RWFromFile(full.c_str(), "rb")}) {
            surface.reset(IMG_LoadSizedSVG_RW(rw.get(), pixelW, pixelH));
        }
    } else {
        surface.reset(IMG_Load(full.c_str()));
    }

    std::unique_ptr<Texture> texture;
    if (!surface) {
        // One report per file, not one per size it was asked at.
        const std::string failedKey = full.generic_string() + "@failed";
        // The marker has no texture, so eviction passes over it and the error is not logged again
        // for another size.
        if (files_.emplace(failedKey, Entry{}).second) {
            log_.Error("Cannot load image " + LogValue(full.string()) + ": " + LogValue(IMG_GetError()));
        }
    } else {
        // Converted in place: a large picture is never held twice on its way to the texture.
        ArgbImage image(std::move(surface));
        if (image) texture = FromImage(std::move(image), full.string());
    }
    return Keep(files_, key, std::move(texture));
}

// The key alone decides: for a known key, w, h and paint are ignored. Unlike in Load, a failure is
// not stored, so the next call tries again.
Texture* TextureCache::Generated(const std::string& key, int w, int h, const std::function<void(SDL_Surface*)>& paint) {
    if (auto it = generated_.find(key); it != generated_.end()) return Use(it->second);
    DropIdleBackdrops(pass_);
    const SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface) {
        log_.Error("Cannot make a surface for " + LogValue(key) + ": " + LogValue(SDL_GetError()));
        return nullptr;
    }
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    if (paint) paint(surface.get());
    auto texture = FromSurface(surface.get(), key);
    if (!texture) return nullptr;
    return Keep(generated_, key, std::move(texture));
}

// A known key wins, and the image is then left untouched with the caller. With ahead set, that
// lookup does not count as a use.
Texture* TextureCache::Put(const std::string& key, ArgbImage&& image, bool ahead) {
    if (auto it = generated_.find(key); it != generated_.end())
        return ahead ? it->second.texture.get() : Use(it->second);
    if (!image) return nullptr;
    DropIdleBackdrops(pass_);
    auto texture = FromImage(std::move(image), key);
    if (!texture) return nullptr;
    Texture* kept = Keep(generated_, key, std::move(texture));
    // Set after Keep, because Keep calls Use, which clears the flag.
    generated_[key].ahead = ahead;
    return kept;
}

Texture* TextureCache::Find(const std::string& key) {
    auto it = generated_.find(key);
    return it == generated_.end() ? nullptr : Use(it->second);
}

// Pinned entries are not spared here.
void TextureCache::Remove(const std::string& key) {
    auto it = generated_.find(key);
    if (it == generated_.end()) return;
    if (it->second.texture) bytes_ -= it->second.texture->bytes();
    generated_.erase(it);
}

// Textures used in the pass just ended are spared: going from pass 7 to 8, only those last used in
// pass 6 or earlier can go.
void TextureCache::NextPass() {
    ++pass_;
    DropIdleBackdrops(pass_ - 1);
    Evict(pass_ - 1, budget_, true);
}

// Backdrops are told apart by size alone, at least backdropBytes_. With idle ones last used in
// passes 3, 5 and 6, the first two go, one per round, and the last stays. This happens whether or
// not the budget is exceeded.
void TextureCache::DropIdleBackdrops(int64_t usedFrom) {
    for (;;) {
        // The idle backdrop drawn last stays; an older one goes.
        Entries* from = nullptr;
        Entries::iterator oldest;
        int idle = 0;
        for (Entries* entries : {&files_, &generated_}) {
            for (auto it = entries->begin(); it != entries->end(); ++it) {
                const Entry& e = it->second;
                if (!e.texture || e.pinned || e.ahead || e.lastUse >= usedFrom || e.texture->bytes() < backdropBytes_)
                    continue;
                ++idle;
                if (!from || e.lastUse < oldest->second.lastUse) {
                    from = entries;
                    oldest = it;
                }
            }
        }
        if (idle < 2) return;
        bytes_ -= oldest->second.texture->bytes();
        from->erase(oldest);
    }
}

// A limit of 0 drops whatever this pass has not used, including textures made ahead in earlier
// passes; pinned ones stay.
void TextureCache::ReleaseUnused() {
    Evict(pass_, 0, false);
}

// The highest pass number makes even textures used in this pass eligible. Pinned ones survive.
void TextureCache::ReleaseAll() {
    Evict(std::numeric_limits<int64_t>::max(), 0, false);
}

// Drops the least recently used texture until the total is within the limit. The limit is soft:
// when the textures left are all protected, it returns with bytes_ still above it.
void TextureCache::Evict(int64_t beforePass, int64_t limit, bool spareAhead) {
    while (bytes_ > limit) {
        Entries* from = nullptr;
        Entries::iterator oldest;
        for (Entries* entries : {&files_, &generated_}) {
            for (auto it = entries->begin(); it != entries->end(); ++it) {
                const Entry& e = it->second;
                if (!e.texture || e.pinned || e.lastUse >= beforePass || (e.ahead && spareAhead)) continue;
                if (!from || e.lastUse < oldest->second.lastUse) {
                    from = entries;
                    oldest = it;
                }
            }
        }
        if (!from) return;
        bytes_ -= oldest->second.texture->bytes();
        from->erase(oldest);
    }
}

Texture& TextureCache::White() {
    Texture* t = Generated("engine/white", 4, 4, [](SDL_Surface* s) {
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    });
    if (!t) throw std::runtime_error("cannot make the white texture");
    // Pinned so that eviction cannot free it, since callers hold a reference.
    generated_["engine/white"].pinned = true;
    whiteId_ = t->id();
    return *t;
}

Texture& TextureCache::SoftCircle() {
    constexpr int kSize = 64;
    Texture* t = Generated("engine/soft-circle", kSize, kSize, [](SDL_Surface* s) {
        SDL_LockSurface(s);
        const float r = kSize / 2.f;
        for (int y = 0; y < kSize; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                    static_cast<std::ptrdiff_t>(y * s->pitch));
            for (int x = 0; x < kSize; ++x) {
                // Measured from the pixel's centre and scaled so that the rim is at distance 1.
                const float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Solid core, smooth falloff to the rim.
                float a = d < 0.5f ? 1.f : std::max(0.f, 1.f - (d - 0.5f) / 0.5f);
                // Smoothstep, which flattens the curve at both ends. At d = 0.875 the linear value
                // 0.25 becomes 0.15625, an alpha of 40.
                a = a * a * (3 - 2 * a);
                row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<uint8_t>(std::lround(a * 255)));
            }
        }
        SDL_UnlockSurface(s);
    });
    if (!t) throw std::runtime_error("cannot make the particle texture");
    generated_["engine/soft-circle"].pinned = true;
    return *t;
}

}  // namespace engine
