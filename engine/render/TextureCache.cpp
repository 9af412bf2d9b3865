#include "render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "core/Log.h"
#include "core/LogValue.h"
#include "core/SdlPtr.h"
#include "render/Texture.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

TextureCache::~TextureCache() = default;

bool TextureCache::IsSvg(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

std::unique_ptr<Texture> TextureCache::FromSurface(SDL_Surface* surface, const std::string& what) {
    auto t = Texture::FromSurface(renderer_, surface, keepPixels_);
    if (!t) log_.Error("Cannot make a texture of " + LogValue(what) + ": " + LogValue(SDL_GetError()));
    return t;
}

Texture* TextureCache::Load(const std::filesystem::path& path, int pixelW, int pixelH) {
    const bool svg = IsSvg(path);
    // Only vector art depends on the size it is drawn at.
    if (!svg) pixelW = pixelH = 0;
    const std::filesystem::path full = (path.is_relative() && !root_.empty() ? root_ / path : path).lexically_normal();
    const std::string key = full.generic_string() + "@" + std::to_string(pixelW) + "x" + std::to_string(pixelH);
    if (auto it = files_.find(key); it != files_.end()) return it->second.get();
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
        if (files_.emplace(failedKey, nullptr).second) {
            log_.Error("Cannot load image " + LogValue(full.string()) + ": " + LogValue(IMG_GetError()));
        }
    } else {
        texture = FromSurface(surface.get(), full.string());
    }
    Texture* raw = texture.get();
    files_[key] = std::move(texture);
    return raw;
}

Texture* TextureCache::Generated(const std::string& key, int w, int h, const std::function<void(SDL_Surface*)>& paint) {
    if (auto it = generated_.find(key); it != generated_.end()) return it->second.get();
    const SurfacePtr surface{
        SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32)};
    if (!surface) {
        log_.Error("Cannot make a surface for " + LogValue(key) + ": " + LogValue(SDL_GetError()));
        return nullptr;
    }
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    if (paint) paint(surface.get());
    auto texture = FromSurface(surface.get(), key);
    Texture* raw = texture.get();
    if (texture) generated_[key] = std::move(texture);
    return raw;
}

Texture* TextureCache::Find(const std::string& key) const {
    auto it = generated_.find(key);
    return it == generated_.end() ? nullptr : it->second.get();
}

void TextureCache::Remove(const std::string& key) {
    generated_.erase(key);
}

Texture& TextureCache::White() {
    Texture* t = Generated("engine/white", 4, 4, [](SDL_Surface* s) {
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    });
    if (!t) throw std::runtime_error("cannot make the white texture");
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
                const float dx = (x + 0.5f - r) / r, dy = (y + 0.5f - r) / r;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Solid core, smooth falloff to the rim.
                float a = d < 0.5f ? 1.f : std::max(0.f, 1.f - (d - 0.5f) / 0.5f);
                a = a * a * (3 - 2 * a);
                row[x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<uint8_t>(std::lround(a * 255)));
            }
        }
        SDL_UnlockSurface(s);
    });
    if (!t) throw std::runtime_error("cannot make the particle texture");
    return *t;
}

}  // namespace engine
