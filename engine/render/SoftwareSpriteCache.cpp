/*
 * Keeps finished renderings of repeated sprite looks, so that a frame can copy them instead of
 * scaling, turning and tinting again. BeginFrame advances the frame number that the stamps in
 * ready_ and seen_ are compared with, so it has to run before the frame's Find calls. Find moves a
 * look from seen_ to ready_ once it is asked for again, by way of MakeRoom and Make; until then it
 * returns nullptr and the caller draws directly. bytes_ follows ready_ through Find, Drop and
 * Clear, and eviction relies on it.
 */
#include "render/SoftwareSpriteCache.h"

#include <SDL.h>

#include <cmath>
#include <iterator>
#include <numbers>

#include "render/PixelBlend.h"
#include "render/Texture.h"

namespace engine {

namespace {
constexpr int64_t kUnusedFrames = 30;  // a look not drawn for this long is let go
constexpr int kMadePerFrame = 24;      // bounds the hitch when a new screen appears

// Widened to 64 bits before multiplying, so large sizes do not overflow int. The 4 is one 32-bit
// ARGB pixel, the same for a texture and for plain pixels.
int64_t Bytes(int w, int h) {
    return int64_t{w} * h * 4;
}
}  // namespace

SoftwareSpriteCache::SoftwareSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SoftwareSpriteCache::~SoftwareSpriteCache() = default;

void SoftwareSpriteCache::Clear() {
    ready_.clear();
    seen_.clear();
    bytes_ = 0;
}

// Asking for the mode already set keeps the looks. On a change they go, because an entry holds
// either a texture or pixels and has nothing to offer in the other mode.
void SoftwareSpriteCache::KeepTextures(bool keep) {
    if (keep == keepTextures_) return;
    Clear();
    keepTextures_ = keep;
}

void SoftwareSpriteCache::BeginFrame() {
    ++frame_;
    madeThisFrame_ = 0;
    settling_ = false;
    // A look asked for in frame 7 is still known in frame 8 and forgotten at the start of frame 9,
    // unless Find renewed its stamp.
    std::erase_if(seen_, [&](const auto& s) { return frame_ - s.second > 1; });
    for (auto it = ready_.begin(); it != ready_.end();) {
        auto next = std::next(it);
        if (frame_ - it->second.lastUsed > kUnusedFrames) Drop(it);
        it = next;
    }
}

// Subtracts the size Find added, so hit.w and hit.h must not change while the entry is in ready_.
// A Hit pointer handed out for this look dangles afterwards.
void SoftwareSpriteCache::Drop(std::map<Look, Entry>::iterator it) {
    bytes_ -= Bytes(it->second.hit.w, it->second.hit.h);
    ready_.erase(it);
}

void SoftwareSpriteCache::ReleaseUnused() {
    for (auto it = ready_.begin(); it != ready_.end();) {
        auto next = std::next(it);
        if (it->second.lastUsed < frame_) Drop(it);
        it = next;
    }
    seen_.clear();
}

// Each round scans for one look to drop. False means only looks drawn this frame are left and the
// new one still does not fit.
bool SoftwareSpriteCache::MakeRoom(int64_t bytes) {
    while (bytes_ + bytes > budget_) {
        auto oldest = ready_.end();
        for (auto it = ready_.begin(); it != ready_.end(); ++it) {
            if (it->second.lastUsed < frame_ &&
                (oldest == ready_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        }
        if (oldest == ready_.end()) return false;
        Drop(oldest);
    }
    return true;
}

const SoftwareSpriteCache::Hit* SoftwareSpriteCache::Find(Texture& source, const Look& look) {
    if (auto it = ready_.find(look); it != ready_.end()) {
        // The stamp also shields the entry from MakeRoom for the rest of the frame, so later Find
        // calls cannot evict what was just returned.
        it->second.lastUsed = frame_;
        return &it->second.hit;
    }
    // Only a look asked for twice (this frame or the last) is steady enough to be worth a texture;
    // one that changes every frame (a fade, a turning turret) is drawn directly.
    auto [seen, first] = seen_.try_emplace(look, frame_);
    if (first) {
        settling_ = true;
        return nullptr;
    }
    // Renewed even if the look has to wait below; otherwise BeginFrame would forget it and it
    // would start over as a first ask.
    seen->second = frame_;
    if (madeThisFrame_ >= kMadePerFrame) {
        settling_ = true;
        return nullptr;
    }
    if (!MakeRoom(Bytes(look.w, look.h))) return nullptr;
    Entry made{};
    if (!Make(source, look, made)) return nullptr;
    ++madeThisFrame_;
    bytes_ += Bytes(made.hit.w, made.hit.h);
    seen_.erase(seen);
    made.lastUsed = frame_;
    Entry& e = ready_.emplace(look, std::move(made)).first->second;
    // Taken again after the move, from the vector that now owns the rows. Map nodes stay put, so
    // the address holds until the entry is dropped.
    if (!keepTextures_) e.hit.pixels = e.pixels.data();
    return &e.hit;
}

// When pixels are wanted and the source has its own, they are computed directly, by a plain
// stretch or a rotated draw. Otherwise SDL renders into a target texture, which is read back if
// only pixels are kept. On false, out must not be used.
bool SoftwareSpriteCache::Make(Texture& source, const Look& look, Entry& out) {
    if (!keepTextures_ && source.pixels() && look.angleSteps == 0 && look.flip == 0) {
        // Stretched and tinted straight from the source's pixels, with no SDL texture between.
        const int sw = look.srcW > 0 ? look.srcW : source.width(), sh = look.srcW > 0 ? look.srcH : source.height();
        if (look.srcX < 0 || look.srcY < 0 || look.srcX + sw > source.width() || look.srcY + sh > source.height())
            return false;
        out.pixels.assign(static_cast<size_t>(look.w) * static_cast<size_t>(look.h), 0);
        // Moves alpha from the lowest byte to the highest: RGBA 0x11223344 becomes ARGB
        // 0x44112233.
        const uint32_t argbTint = (look.tint & 0xFF) << 24 | look.tint >> 8;
        CopyArgbScaled({source.pixels(), source.width(), look.srcX, look.srcY, sw, sh, 0, 0, look.w, look.h, argbTint},
                       out.pixels.data(), look.w, 0, 0, look.w, look.h);
        out.hit = {nullptr, look.w, look.h, out.pixels.data()};
        return true;
    }
    const double angle = look.angleSteps / 4.0;
    int w = look.w, h = look.h;
    if (look.angleSteps != 0) {
        // The box that encloses the turned sprite, plus a margin of 2. A 100 x 50 look at 180
        // steps is turned 45 degrees: both sides come to 106.07, round up to 107, grow to 109, and
        // become 110 to match the even sizes.
        const double r = angle * std::numbers::pi / 180.0;
        const double c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
        w = static_cast<int>(std::ceil(look.w * c + look.h * s)) + 2;
        h = static_cast<int>(std::ceil(look.w * s + look.h * c)) + 2;
        // Same parity as the sprite keeps the centre on the same pixel grid.
        w += (w - look.w) & 1;
        h += (h - look.h) & 1;
    }
    if (!keepTextures_ && source.pixels()) {
        const int sw = look.srcW > 0 ? look.srcW : source.width(), sh = look.srcW > 0 ? look.srcH : source.height();
        if (look.srcX < 0 || look.srcY < 0 || look.srcX + sw > source.width() || look.srcY + sh > source.height())
            return false;
        out.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        const uint32_t argbTint = (look.tint & 0xFF) << 24 | look.tint >> 8;
        DrawArgbRotated({source.pixels(), source.width(), look.srcX, look.srcY, sw, sh, w / 2.f, h / 2.f,
                         static_cast<float>(look.w), static_cast<float>(look.h), static_cast<float>(angle),
                         (look.flip & SDL_FLIP_HORIZONTAL) != 0, (look.flip & SDL_FLIP_VERTICAL) != 0, argbTint},
                        out.pixels.data(), w, 0, 0, w, h, false);
        out.hit = {nullptr, w, h, out.pixels.data()};
        return true;
    }
    TexturePtr t{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h)};
    if (!t) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, t.get()) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    // A new target texture has undefined contents, and the corners around a turned sprite must be
    // transparent.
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
    const SDL_FRect dst{(w - look.w) / 2.f, (h - look.h) / 2.f, static_cast<float>(look.w), static_cast<float>(look.h)};
    if (look.angleSteps == 0 && look.flip == 0) {
        // SDL's rotating copy is several times slower even at no angle.
        SDL_RenderCopyF(renderer_, src, look.srcW > 0 ? &srcRect : nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, src, look.srcW > 0 ? &srcRect : nullptr, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(look.flip));
    }
    bool read = true;
    if (!keepTextures_) {
        out.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        // Has to happen while the new texture is still the render target, as SDL reads from the
        // current one.
        read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(), w * 4) == 0;
    }
    SDL_SetRenderTarget(renderer_, previous);  // runs the queued copy, if not read already
    SDL_SetTextureBlendMode(src, oldMode);
    // Checked only now, so a failed read also leaves the render target and the source's blend mode
    // restored.
    if (!read) return false;
    if (keepTextures_) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    } else {
        t.reset();
    }
    // Filled in before the move below empties t. In pixel mode t was reset above, so hit.texture
    // is nullptr.
    out.hit = {t.get(), w, h, keepTextures_ ? nullptr : out.pixels.data()};
    out.texture = std::move(t);
    return true;
}

}  // namespace engine
