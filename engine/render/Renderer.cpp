#include "render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/Log.h"
#include "render/DrawList.h"
#include "render/PixelBlend.h"
#include "render/SoftwareSpriteCache.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "render/TextureMaker.h"
#include "render/TriangleFill.h"

namespace engine {

namespace {

// Clamping comes before the cast, so values out of range saturate instead of wrapping; 0.5 becomes
// 127.5 and rounds to 128.
uint8_t Channel(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Red is in the top byte and alpha in the lowest, unlike the ARGB words that the pixel code takes.
// Opaque white is 0xFFFFFFFF in both orders, which is how the code below tests for no tint.
uint32_t Pack(SDL_Color c) {
    return uint32_t{c.r} << 24 | uint32_t{c.g} << 16 | uint32_t{c.b} << 8 | uint32_t{c.a};
}

// Opaque fills skip blending: SDL's software renderer fills many times faster that way.
void SetFillMode(SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
}

// The modulation stays on the SDL texture after a draw, so the SDL paths set it again each time
// they use a caller's texture.
void Tint(SDL_Texture* t, Color c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
}

// The part of a rectangle that lands in a w x h output, in pixels.
int64_t Covered(float x, float y, float rw, float rh, int w, int h) {
    // Used for the counters only, and blind to the clip. With x = -10, rw = 30 and w = 100 the
    // columns run from 0 to 20, so 20 count; a rectangle wholly outside gives 0.
    const float x0 = std::max(x, 0.f), y0 = std::max(y, 0.f);
    const float x1 = std::min(x + rw, static_cast<float>(w)), y1 = std::min(y + rh, static_cast<float>(h));
    return x1 > x0 && y1 > y0 ? static_cast<int64_t>((x1 - x0) * (y1 - y0)) : 0;
}

// The whole pixels a copy to dst covers: its size rounded, centred where dst's centre is. Every
// axis-aligned copy of the software renderer lands on these, so a sprite keeps its place when its
// ready-made look arrives, and pieces laid edge to edge on whole pixels meet without a gap.
SDL_Rect OnPixels(const SDL_FRect& dst) {
    const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
    return {static_cast<int>(std::lround(dst.x + dst.w / 2 - w / 2.f)),
            static_cast<int>(std::lround(dst.y + dst.h / 2 - h / 2.f)), w, h};
}

// Art that does not grow with the output (tank pictures, icons) needs room even in a small window.
constexpr int64_t kTextureBudgetFloor = int64_t{16} << 20;
constexpr int64_t kLookBudgetFloor = int64_t{4} << 20;
// A panel's middle this large costs a quarter of a megabyte as a whole look; a band of this many
// rows of it is enough.
constexpr int64_t kUniformPixels = int64_t{256} * 256;
constexpr int kUniformBand = 32;

bool Blends(SDL_Texture* t) {
    // Preset so that a failed query counts as not blending.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(t, &mode);
    return mode != SDL_BLENDMODE_NONE;
}

}  // namespace

// log_ is read from ownLog_, so ownLog_ must be declared before log_ in the class: members are
// initialised in the order of declaration.
Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl), ownLog_(std::make_unique<Log>()), log_(ownLog_.get()) {
    Init();
}

Renderer::Renderer(SDL_Renderer* sdl, Log& log) : sdl_(sdl), log_(&log) {
    Init();
}

void Renderer::Init() {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    textures_ = std::make_unique<TextureCache>(sdl_, *log_);
    maker_ = std::make_unique<TextureMaker>(*textures_);
    SetLookCache(true);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    UpdateLayout();
}

// Defined here, where the included headers give the full types that deleting through the
// unique_ptr members needs.
Renderer::~Renderer() = default;

// Looks are kept for software renderers only, and a failed query counts as not software. Turning
// it on again keeps the existing cache; turning it off drops it with its looks.
void Renderer::SetLookCache(bool on) {
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (on && software) {
        if (!looks_) looks_ = std::make_unique<SoftwareSpriteCache>(sdl_);
        // With a frame set, a look is blended from its pixels rather than copied from an SDL
        // texture.
        looks_->KeepTextures(frame_ == nullptr);
    } else {
        looks_.reset();
    }
}

// Only an ARGB8888 surface that needs no locking is taken; anything else, null included, sends all
// drawing back to SDL. Just the pointer is kept, so the surface must live as long as it is set
// here, and it must be the one sdl_ draws to, because both write into the same picture.
void Renderer::SetFrameSurface(SDL_Surface* frame) {
    const bool usable = frame && frame->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(frame);
    frame_ = usable ? frame : nullptr;
    // Call it before drawing: textures made earlier keep no pixels and take SDL's slower path.
    textures_->KeepPixels(frame_ != nullptr);
    if (looks_) looks_->KeepTextures(frame_ == nullptr);
}

// The pixels must be packed with no gap between rows, as w is also the pitch. Equal sizes and a
// white tint lead StretchIntoFrame to its unscaled branch.
bool Renderer::BlendIntoFrame(const uint32_t* pixels, int w, int h, int x, int y) {
    return StretchIntoFrame({pixels, w, 0, 0, w, h, x, y, w, h, 0xFFFFFFFFu});
}

bool Renderer::TurnIntoFrame(const RotatedCopy& copy) {
    // A render target means SDL is drawing somewhere other than the frame, so a direct write would
    // land in the wrong picture.
    if (!frame_ || !copy.src || SDL_GetRenderTarget(sdl_)) return false;
    // Draws queued earlier must reach the surface first, or SDL would later paint them over this
    // one.
    SDL_RenderFlush(sdl_);
    // SDL's pitch is in bytes and the blend wants pixels, hence the division by 4. The bounds are
    // cut to the surface as well as the clip, so no write falls outside it.
    DrawArgbRotated(copy, static_cast<uint32_t*>(frame_->pixels), frame_->pitch / 4, std::max(clipX0_, 0),
                    std::max(clipY0_, 0), std::min(clipX1_, frame_->w), std::min(clipY1_, frame_->h), true);
    return true;
}

bool Renderer::StretchIntoFrame(const ScaledCopy& copy) {
    if (!frame_ || !copy.src || SDL_GetRenderTarget(sdl_)) return false;
    const int x0 = std::max({copy.dx, clipX0_, 0}), y0 = std::max({copy.dy, clipY0_, 0});
    const int x1 = std::min({copy.dx + copy.dw, clipX1_, frame_->w}),
              y1 = std::min({copy.dy + copy.dh, clipY1_, frame_->h});
    // Nothing visible still counts as drawn: the caller must not fall back to SDL, and the flush
    // is saved.
    if (x1 <= x0 || y1 <= y0) return true;
    // What SDL has queued lies under this.
    SDL_RenderFlush(sdl_);
    const int pitch = frame_->pitch / 4;
    auto* frame = static_cast<uint32_t*>(frame_->pixels);
    if (copy.sw == copy.dw && copy.sh == copy.dh && copy.tint == 0xFFFFFFFFu) {
        // Skips the source pixels cut off at the left and top: with dx = -5, x0 = 0 and sx = 10,
        // reading starts at column 15. The row offset is widened before the multiplication so that
        // it cannot overflow an int.
        const uint32_t* from =
            copy.src + static_cast<std::ptrdiff_t>(copy.sy + y0 - copy.dy) * copy.srcPitch + copy.sx + (x0 - copy.dx);
        BlendArgbOver(from, copy.srcPitch, frame + static_cast<std::ptrdiff_t>(y0) * pitch + x0, pitch, x1 - x0,
                      y1 - y0);
    } else {
        BlendArgbScaled(copy, frame, pitch, x0, y0, x1, y1);
    }
    return true;
}

// One colour stretched is that colour everywhere: its ready-made look is kept as a band of rows
// only, copied down the rectangle band after band. Each copy blends as the whole look would, so
// the pixels are the same, for a small part of the memory (a panel's middle is a look the size of
// the panel). Until the band is ready it is copied directly as any other, but without smoothing:
// the same pixels again, and SDL makes no stretched picture of the panel's size in between.
void Renderer::CopyUniform(Texture& texture, const SDL_Rect* src, const SDL_FRect& dst, int w, int h, SDL_Color tint) {
    const int band = std::min(h, kUniformBand);
    const SoftwareSpriteCache::Look look{
        texture.id(), src ? src->x : 0, src ? src->y : 0, src ? src->w : 0, src ? src->h : 0, w, band, 0, 0,
        Pack(tint)};
    // Where the whole look's copy would land.
    const int x = static_cast<int>(std::lround(dst.x + dst.w / 2 - static_cast<float>(w) / 2.f));
    const int y = static_cast<int>(std::lround(dst.y + dst.h / 2 - static_cast<float>(h) / 2.f));
    stats_.blendedPixels += Covered(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                    static_cast<float>(h), outW_, outH_);
    if (const SoftwareSpriteCache::Hit* hit = looks_->Find(texture, look); hit && hit->texture) {
        for (int top = 0; top < h; top += band) {
            const SDL_Rect part{0, 0, w, std::min(band, h - top)};
            const SDL_Rect out{x, y + top, w, part.h};
            SDL_RenderCopy(sdl_, hit->texture, &part, &out);
        }
        ++stats_.cachedCopies;
        return;
    }
    SDL_Texture* t = texture.sdl();
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(t, &mode);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    const SDL_Rect out{x, y, w, h};
    SDL_RenderCopy(sdl_, t, src, &out);
    // The queued copy reads the scale mode when it runs.
    SDL_RenderFlush(sdl_);
    SDL_SetTextureScaleMode(t, mode);
    ++stats_.scaledCopies;
    stats_.scaledPixels += int64_t{w} * h;
}

bool Renderer::FillIntoFrame(std::span<const SDL_Vertex> v, std::span<const int> indices) {
    if (!frame_ || !ownTriangles_ || SDL_GetRenderTarget(sdl_)) return false;
    const size_t n = indices.empty() ? v.size() : indices.size();
    // Every index is checked before anything is flushed or drawn, so a false return leaves the
    // frame untouched and SDL can take the whole list.
    for (size_t i = 0; i < n; ++i) {
        const int k = indices.empty() ? static_cast<int>(i) : indices[i];
        if (k < 0 || static_cast<size_t>(k) >= v.size()) return false;
    }
    // What SDL has queued lies under this.
    SDL_RenderFlush(sdl_);
    auto corner = [&](size_t i) {
        const SDL_Vertex& p = v[indices.empty() ? i : static_cast<size_t>(indices[i])];
        // SDL's software renderer cuts its corners down to whole pixels.
        return ColouredCorner{
            std::trunc(p.position.x), std::trunc(p.position.y),
            uint32_t{p.color.a} << 24 | uint32_t{p.color.r} << 16 | uint32_t{p.color.g} << 8 | p.color.b};
    };
    const int x0 = std::max(clipX0_, 0), y0 = std::max(clipY0_, 0);
    const int x1 = std::min(clipX1_, frame_->w), y1 = std::min(clipY1_, frame_->h);
    // Corners left over after the last full triple are ignored: seven indices draw two triangles.
    for (size_t i = 0; i + 3 <= n; i += 3) {
        FillArgbTriangle(corner(i), corner(i + 1), corner(i + 2), static_cast<uint32_t*>(frame_->pixels),
                         frame_->pitch / 4, x0, y0, x1, y1);
    }
    return true;
}

int Renderer::cachedLooks() const {
    return looks_ ? looks_->size() : 0;
}

int64_t Renderer::lookBytes() const {
    return looks_ ? looks_->bytes() : 0;
}

bool Renderer::looksSettling() const {
    return looks_ && looks_->settling();
}

void Renderer::NextPass() {
    // Art made for another window size is of no more use once a frame has been drawn at this one.
    if (releaseAfterPass_) ReleaseUnused();
    releaseAfterPass_ = passScale_ != 0 && scale_ != passScale_;
    passScale_ = scale_;
    textures_->NextPass();
}

void Renderer::ReleaseUnused() {
    textures_->ReleaseUnused();
    if (looks_) looks_->ReleaseUnused();
}

void Renderer::ReleaseAll() {
    textures_->ReleaseAll();
    if (looks_) looks_->ReleaseAll();
}

void Renderer::UpdateLayout() {
    if (SDL_GetRendererOutputSize(sdl_, &outW_, &outH_) != 0) outW_ = outH_ = 0;
    // What one scene's art comes to grows with the output: its textures about four screens of
    // pixels (the battle's field stretches and scenery, the menu's two backdrops), the looks made
    // of them a screen and a half.
    const int64_t screen = int64_t{std::max(outW_, 0)} * std::max(outH_, 0) * 4;
    textures_->SetByteBudget(std::max(kTextureBudgetFloor, screen * 4));
    // The menu's backdrops cover the whole screen; the battle's field stretches half of it.
    textures_->SetBackdropBytes(screen > 0 ? screen * 3 / 4 : std::numeric_limits<int64_t>::max());
    if (maker_) maker_->SetLargePixels(screen > 0 ? screen / 4 * 3 / 4 : std::numeric_limits<int64_t>::max());
    if (looks_) looks_->SetByteBudget(std::max(kLookBudgetFloor, screen * 3 / 2));
    scale_ = std::min(outW_ / kCanvasWidth, outH_ / kCanvasHeight);
    if (scale_ <= 0) scale_ = 1;
    // Whole pixels for the bars keep the canvas edges crisp.
    offset_ = {std::floor((outW_ - kCanvasWidth * scale_) / 2), std::floor((outH_ - kCanvasHeight * scale_) / 2)};
}

void Renderer::BeginFrame(Color clear, bool covered) {
    textRenders_ = 0;
    stats_ = {};
    UpdateLayout();
    if (recording_) {
        const unsigned modes = (looks_ ? 1u : 0u) | (skipCoveredClear_ ? 2u : 0u) | (ownTriangles_ ? 4u : 0u);
        recording_->Begin(clear, covered, outW_, outH_, modes);
        return;
    }
    ClearOutput(clear, covered);
}

void Renderer::ClearOutput(Color clear, bool covered) {
    if (looks_) looks_->BeginFrame();

    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_Color c = ToSdl(clear);
    c.a = 255;
    const RectF px = canvasPixels();
    const bool bars = px.x > 0 || px.y > 0 || px.w < static_cast<float>(outW_) || px.h < static_cast<float>(outH_);
    // Every pixel the clear would set is drawn over opaquely before the frame is shown.
    if (covered && skipCoveredClear_ && !bars && !clip_) {
        stats_.clearSkipped = true;
        ApplyClip();
        return;
    }
    SetFillMode(sdl_, bars ? SDL_Color{0, 0, 0, 255} : c);
    SDL_RenderClear(sdl_);
    if (bars) {
        SetFillMode(sdl_, c);
        const SDL_FRect r{px.x, px.y, px.w, px.h};
        SDL_RenderFillRectF(sdl_, &r);
    }
    ApplyClip();
}

// True only if the rectangles together leave no pixel of the output bare. For a 100-wide output,
// full-height spans 0 to 60 and 50 to 100 cover it; if the second began at 61, column 60 would
// stay bare and the answer would be false.
bool Renderer::CoversOutput(std::span<const PixelRect> rects) const {
    if (clip_ || outW_ <= 0 || outH_ <= 0) return false;
    // Bands between the rectangles' top and bottom edges; in each, the rectangles spanning it
    // must leave no column uncovered.
    std::vector<int> edges{0, outH_};
    for (const PixelRect& r : rects) {
        if (r.x1 <= r.x0 || r.y1 <= r.y0) continue;
        edges.push_back(std::clamp(r.y0, 0, outH_));
        edges.push_back(std::clamp(r.y1, 0, outH_));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<std::pair<int, int>> spans;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band], bottom = edges[band + 1];
        spans.clear();
        for (const PixelRect& r : rects) {
            // Every top and bottom is a band edge, so a rectangle either spans a band fully or
            // misses it; partial overlap cannot occur.
            if (r.x1 > r.x0 && r.y0 <= top && r.y1 >= bottom) spans.emplace_back(r.x0, r.x1);
        }
        std::sort(spans.begin(), spans.end());
        int reached = 0;
        for (const auto& [from, to] : spans) {
            // Spans are sorted by their left end, so once one starts past the covered part, no
            // later one can close the gap.
            if (from > reached) break;
            reached = std::max(reached, to);
        }
        if (reached < outW_) return false;
    }
    return true;
}

std::optional<PixelRect> Renderer::OpaqueCover(Texture& texture, RectF rect, Color tint, float angle, bool flipX,
                                               bool flipY) const {
    // Only the plain SDL copy at the end of DrawTextureEx: it writes the texture's pixels as they are.
    if (angle != 0 || flipX || flipY || texture.id() == textures_->whiteId() || Blends(texture.sdl()))
        return std::nullopt;
    if (Pack(ToSdl(tint)) != 0xFFFFFFFFu) return std::nullopt;
    const Vec2 p = CanvasToPixels({rect.x, rect.y});
    const float w = rect.w * scale_, h = rect.h * scale_;
    // Only an unscaled draw of the whole texture qualifies. At x = 10.4 and width 20 the copy may
    // occupy 10 to 30 or 11 to 31, so the result claims only 11 to 30. It is not cut to the
    // output; CoversOutput copes with that.
    if (std::lround(w) != texture.width() || std::lround(h) != texture.height()) return std::nullopt;
    // SDL places the copy at the float corner cut to a whole pixel either way: the pixels both
    // placements cover.
    return PixelRect{static_cast<int>(std::ceil(p.x)), static_cast<int>(std::ceil(p.y)),
                     static_cast<int>(std::floor(p.x)) + texture.width(),
                     static_cast<int>(std::floor(p.y)) + texture.height()};
}

void Renderer::EndFrame() {
    // A renderer over a surface has nothing to show; its pixels only need the queue run.
    if (SDL_RenderGetWindow(sdl_)) {
        SDL_RenderPresent(sdl_);
    } else {
        SDL_RenderFlush(sdl_);
    }
}

Vec2 Renderer::CanvasToPixels(Vec2 canvas) const {
    return canvas * scale_ + offset_;
}

// The inverse of CanvasToPixels; UpdateLayout keeps scale_ above zero.
Vec2 Renderer::PixelsToCanvas(Vec2 pixels) const {
    return (pixels - offset_) / scale_;
}

RectF Renderer::canvasPixels() const {
    return {offset_.x, offset_.y, kCanvasWidth * scale_, kCanvasHeight * scale_};
}

void Renderer::FillRect(RectF rect, Color color) {
    if (color.a <= 0) return;
    if (recording_) {
        recording_->Fill(rect, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    SetFillMode(sdl_, c);
    const Vec2 p = CanvasToPixels({rect.x, rect.y});
    const SDL_FRect r{p.x, p.y, rect.w * scale_, rect.h * scale_};
    ++stats_.fills;
    (c.a == 255 ? stats_.opaquePixels : stats_.blendedPixels) += Covered(r.x, r.y, r.w, r.h, outW_, outH_);
    SDL_RenderFillRectF(sdl_, &r);
}

void Renderer::DrawTexture(Texture& texture, RectF rect, Color tint, float angle, const RectF* src) {
    DrawTextureEx(texture, rect, tint, angle, false, false, src);
}

void Renderer::DrawTextureEx(Texture& texture, RectF rect, Color tint, float angle, bool flipX, bool flipY,
                             const RectF* src) {
    if (tint.a <= 0 || rect.w <= 0 || rect.h <= 0) return;
    if (recording_) {
        recording_->Copy(texture, rect, tint, angle, flipX, flipY, src);
        return;
    }
    const Vec2 p = CanvasToPixels({rect.x, rect.y});
    const SDL_FRect dst{p.x, p.y, rect.w * scale_, rect.h * scale_};
    // A solid rectangle needs no texture: an opaque fill is many times cheaper than any copy. Its
    // pixels are the ones a ready-made look would cover.
    if (texture.id() == textures_->whiteId() && std::fmod(angle, 360.f) == 0) {
        const SDL_Color c = ToSdl(tint);
        const SDL_Rect r = OnPixels(dst);
        const int w = r.w, h = r.h;
        SetFillMode(sdl_, c);
        ++stats_.fills;
        (c.a == 255 ? stats_.opaquePixels : stats_.blendedPixels) +=
            Covered(static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(w), static_cast<float>(h),
                    outW_, outH_);
        SDL_RenderFillRect(sdl_, &r);
        return;
    }
    SDL_Rect srcRect{0, 0, 0, 0};
    if (src) {
        srcRect = {static_cast<int>(std::lround(src->x)), static_cast<int>(std::lround(src->y)),
                   static_cast<int>(std::lround(src->w)), static_cast<int>(std::lround(src->h))};
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    const SDL_Color tintBytes = ToSdl(tint);
    if (looks_) {
        const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
        float a = std::fmod(angle, 360.f);
        if (a < 0) a += 360;
        int steps = static_cast<int>(std::lround(a * 4)) % 1440;
        const bool plain = steps == 0 && flip == 0 && Pack(tintBytes) == 0xFFFFFFFFu &&
                           w == (src ? srcRect.w : texture.width()) && h == (src ? srcRect.h : texture.height());
        const int sw = src ? srcRect.w : texture.width(), sh = src ? srcRect.h : texture.height();
        if (!plain && int64_t{w} * h >= kUniformPixels && directUniform_ && !frame_ && steps == 0 && flip == 0 &&
            texture.Uniform(srcRect.x, srcRect.y, sw, sh)) {
            CopyUniform(texture, src ? &srcRect : nullptr, dst, w, h, tintBytes);
            return;
        }
        if (!plain && w > 0 && h > 0) {
            const SoftwareSpriteCache::Look look{texture.id(), srcRect.x, srcRect.y,      srcRect.w, srcRect.h, w, h,
                                                 steps,        flip,      Pack(tintBytes)};
            if (const auto* hit = looks_->Find(texture, look)) {
                const float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
                const SDL_Rect out{static_cast<int>(std::lround(cx - hit->w / 2.f)),
                                   static_cast<int>(std::lround(cy - hit->h / 2.f)), hit->w, hit->h};
                if (!BlendIntoFrame(hit->pixels, hit->w, hit->h, out.x, out.y)) {
                    if (!hit->texture) return;
                    SDL_RenderCopy(sdl_, hit->texture, nullptr, &out);
                }
                ++stats_.cachedCopies;
                stats_.blendedPixels += Covered(static_cast<float>(out.x), static_cast<float>(out.y),
                                                static_cast<float>(out.w), static_cast<float>(out.h), outW_, outH_);
                return;
            }
        }
    }
    const int srcW = src ? srcRect.w : texture.width(), srcH = src ? srcRect.h : texture.height();
    const bool blends = Blends(texture.sdl());
    const bool inside = srcRect.x >= 0 && srcRect.y >= 0 && srcRect.x + srcW <= texture.width() &&
                        srcRect.y + srcH <= texture.height() && srcW > 0 && srcH > 0;
    const uint32_t argbTint =
        uint32_t{tintBytes.a} << 24 | uint32_t{tintBytes.r} << 16 | uint32_t{tintBytes.g} << 8 | tintBytes.b;
    if ((angle != 0 || flip != 0) && blends && inside && texture.pixels()) {
        const RotatedCopy copy{
            texture.pixels(),  texture.width(), srcRect.x, srcRect.y, srcW,  srcH,  dst.x + dst.w / 2,
            dst.y + dst.h / 2, dst.w,           dst.h,     angle,     flipX, flipY, argbTint};
        if (TurnIntoFrame(copy)) {
            ++stats_.rotatedCopies;
            const int64_t covered = Covered(dst.x, dst.y, dst.w, dst.h, outW_, outH_);
            stats_.blendedPixels += covered;
            stats_.scaledPixels += covered;
            return;
        }
    }
    if (angle == 0 && flip == 0 && blends && inside && texture.pixels()) {
        // Placed as a ready-made look would be, so the sprite does not move when its look is ready.
        const SDL_Rect out = OnPixels(dst);
        const int w = out.w, h = out.h;
        const ScaledCopy copy{texture.pixels(), texture.width(), srcRect.x, srcRect.y, srcW, srcH, out.x, out.y, w, h,
                              argbTint};
        if (w > 0 && h > 0 && StretchIntoFrame(copy)) {
            const bool scaled = w != srcW || h != srcH;
            ++(scaled                           ? stats_.scaledCopies
               : Pack(tintBytes) == 0xFFFFFFFFu ? stats_.plainCopies
                                                : stats_.tintedCopies);
            stats_.blendedPixels += Covered(static_cast<float>(copy.dx), static_cast<float>(copy.dy),
                                            static_cast<float>(w), static_cast<float>(h), outW_, outH_);
            return;
        }
    }
    Tint(texture.sdl(), tint);
    const bool scaled = std::lround(dst.w) != srcW || std::lround(dst.h) != srcH;
    const int64_t covered = Covered(dst.x, dst.y, dst.w, dst.h, outW_, outH_);
    (blends ? stats_.blendedPixels : stats_.opaquePixels) += covered;
    if (angle != 0 || flip != 0) {
        ++stats_.rotatedCopies;
        stats_.scaledPixels += covered;
    } else if (scaled) {
        ++stats_.scaledCopies;
        stats_.scaledPixels += covered;
    } else {
        ++(Pack(tintBytes) == 0xFFFFFFFFu ? stats_.plainCopies : stats_.tintedCopies);
    }
    if (angle == 0 && flip == 0) {
        // The plain copy is much cheaper than the rotating one in the software renderer.
        if (software_) {
            // SDL would cut the corner and the size down to whole pixels each on its own.
            const SDL_Rect out = OnPixels(dst);
            SDL_RenderCopy(sdl_, texture.sdl(), src ? &srcRect : nullptr, &out);
        } else {
            SDL_RenderCopyF(sdl_, texture.sdl(), src ? &srcRect : nullptr, &dst);
        }
    } else {
        SDL_RenderCopyExF(sdl_, texture.sdl(), src ? &srcRect : nullptr, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void Renderer::DrawGeometry(Texture* texture, std::span<const VertexF> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    if (recording_) {
        recording_->Geometry(texture, vertices, indices);
        return;
    }
    std::vector<SDL_Vertex> v(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 p = CanvasToPixels(vertices[i].position);
        v[i].position = {p.x, p.y};
        v[i].color = ToSdl(vertices[i].color);
        v[i].tex_coord = {vertices[i].uv.x, vertices[i].uv.y};
    }
    ++stats_.geometry;
    if (!texture && FillIntoFrame(v, indices)) return;
    if (texture) Tint(texture->sdl(), Color::White());
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(sdl_, texture ? texture->sdl() : nullptr, v.data(), static_cast<int>(v.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

// The effective clip is the canvas area, narrowed by clip_ if one is set, so drawing never reaches
// the bars.
void Renderer::ApplyClip() {
    RectF area = canvasPixels();
    if (clip_) {
        const Vec2 a = CanvasToPixels({clip_->x, clip_->y});
        const Vec2 b = CanvasToPixels({clip_->x + clip_->w, clip_->y + clip_->h});
        const float x0 = std::max(a.x, area.x), y0 = std::max(a.y, area.y);
        const float x1 = std::min(b.x, area.x + area.w), y1 = std::min(b.y, area.y + area.h);
        // A clip wholly outside the canvas ends up with zero size rather than a negative one.
        area = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    // Edges are rounded rather than the size, so clips that share an edge meet without gap or
    // overlap: 10.4 with width 5.2 ends at 15.6 and gives 10 to 16.
    const int x0 = static_cast<int>(std::lround(area.x)), y0 = static_cast<int>(std::lround(area.y));
    const int x1 = static_cast<int>(std::lround(area.x + area.w)), y1 = static_cast<int>(std::lround(area.y + area.h));
    const SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // The same bounds for the direct paths. An empty clip leaves equal start and end, so they draw
    // nothing.
    clipX0_ = x0, clipY0_ = y0, clipX1_ = x0 + r.w, clipY1_ = y0 + r.h;
    if (r.w == 0 || r.h == 0) {
        // SDL reads an empty clip as "no clip"; a one-pixel clip off the output draws nothing.
        const SDL_Rect none{-2, -2, 1, 1};
        SDL_RenderSetClipRect(sdl_, &none);
        return;
    }
    SDL_RenderSetClipRect(sdl_, &r);
}

void Renderer::SetClip(RectF canvasRect) {
    if (recording_) {
        recording_->Clip(canvasRect);
        return;
    }
    clip_ = canvasRect;
    ApplyClip();
}

void Renderer::ClearClip() {
    if (recording_) {
        recording_->ClearClip();
        return;
    }
    clip_.reset();
    ApplyClip();
}

// The caller owns the result and keeps the surface. A null surface gives null silently, while a
// failure in SDL is logged. Whether the texture keeps its pixels, which the direct paths need,
// follows the last SetFrameSurface call.
std::unique_ptr<Texture> Renderer::CreateTexture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto t = Texture::FromSurface(sdl_, surface, textures_->keepsPixels());
    if (!t) log_->Error(std::string("Cannot make a texture: ") + SDL_GetError());
    return t;
}

}  // namespace engine
