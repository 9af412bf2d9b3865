#include "render/SoftwareSpriteCache.h"

#include <SDL.h>

#include <cmath>
#include <numbers>

#include "render/Texture.h"

namespace engine {

namespace {
constexpr int64_t kUnusedFrames = 90;        // a look not drawn for this long is let go
constexpr int kMadePerFrame = 24;            // bounds the hitch when a new screen appears
constexpr int64_t kPixelBudget = 16 << 20;   // 64 MB of ARGB pixels
}  // namespace

SoftwareSpriteCache::SoftwareSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SoftwareSpriteCache::~SoftwareSpriteCache() {
    for (auto& [look, e] : ready_) SDL_DestroyTexture(e.hit.texture);
}

void SoftwareSpriteCache::BeginFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    std::erase_if(seen_, [&](const auto& s) { return frame_ - s.second > 1; });
    for (auto it = ready_.begin(); it != ready_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            pixels_ -= int64_t{it->second.hit.w} * it->second.hit.h;
            SDL_DestroyTexture(it->second.hit.texture);
            it = ready_.erase(it);
        } else {
            ++it;
        }
    }
}

const SoftwareSpriteCache::Hit* SoftwareSpriteCache::Find(Texture& source, const Look& look) {
    if (auto it = ready_.find(look); it != ready_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.hit;
    }
    // Only a look asked for twice (this frame or the last) is steady enough to be worth a texture;
    // one that changes every frame (a fade, a turning turret) is drawn directly.
    auto [seen, first] = seen_.try_emplace(look, frame_);
    if (first) return nullptr;
    seen->second = frame_;
    if (madeThisFrame_ >= kMadePerFrame || pixels_ + int64_t{look.w} * look.h > kPixelBudget) return nullptr;
    Hit hit{};
    if (!Make(source, look, hit)) return nullptr;
    ++madeThisFrame_;
    pixels_ += int64_t{hit.w} * hit.h;
    seen_.erase(seen);
    return &ready_.emplace(look, Entry{hit, frame_}).first->second.hit;
}

bool SoftwareSpriteCache::Make(Texture& source, const Look& look, Hit& out) {
    const double angle = look.angleSteps / 4.0;
    int w = look.w, h = look.h;
    if (look.angleSteps != 0) {
        const double r = angle * std::numbers::pi / 180.0;
        const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
        w = static_cast<int>(std::ceil(look.w * c + look.h * s)) + 2;
        h = static_cast<int>(std::ceil(look.w * s + look.h * c)) + 2;
        // Same parity as the sprite keeps the centre on the same pixel grid.
        w += (w - look.w) & 1;
        h += (h - look.h) & 1;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, t) != 0) {
        SDL_DestroyTexture(t);
        return false;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);

    // Copied, not blended: the tinted colours and alpha land as they are and blend when drawn.
    SDL_Texture* src = source.sdl();
    SDL_BlendMode oldMode;
    SDL_GetTextureBlendMode(src, &oldMode);
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(src, static_cast<Uint8>(look.tint >> 24), static_cast<Uint8>(look.tint >> 16),
                           static_cast<Uint8>(look.tint >> 8));
    SDL_SetTextureAlphaMod(src, static_cast<Uint8>(look.tint));
    const SDL_Rect srcRect{look.srcX, look.srcY, look.srcW, look.srcH};
    const SDL_FRect dst{(w - look.w) / 2.f, (h - look.h) / 2.f, static_cast<float>(look.w),
                        static_cast<float>(look.h)};
    SDL_RenderCopyExF(renderer_, src, look.srcW > 0 ? &srcRect : nullptr, &dst, angle, nullptr,
                      static_cast<SDL_RendererFlip>(look.flip));
    SDL_SetRenderTarget(renderer_, previous);  // runs the queued copy
    SDL_SetTextureBlendMode(src, oldMode);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    out = {t, w, h};
    return true;
}

}  // namespace engine
