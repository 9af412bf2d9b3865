#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/Color.h"
#include "core/Vector.h"

struct SDL_Color;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class DrawList;
class Log;
class SoftwareSpriteCache;
struct ScaledCopy;
struct RotatedCopy;
class Texture;
class TextureCache;
class TextureMaker;

// A rectangle in canvas units (1080 x 1920, origin top-left, y down).
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool operator==(const RectF&) const = default;
};

// Output pixels [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A corner of a triangle for DrawGeometry: canvas position, colour, texture coordinate 0..1.
struct VertexF {
    Vec2 position;
    Color color;
    Vec2 uv;
};

// What a frame cost the renderer: calls handed to SDL and the output pixels they covered, by the
// kind of copy (the software renderer's cost differs by an order of magnitude between them).
struct DrawStats {
    int cachedCopies = 0;   // ready-made looks, copied unscaled
    int plainCopies = 0;    // unscaled, untinted
    int tintedCopies = 0;   // unscaled with a colour or alpha mod
    int scaledCopies = 0;   // stretched on the fly
    int rotatedCopies = 0;  // rotated or mirrored on the fly
    int fills = 0;
    int geometry = 0;
    int64_t blendedPixels = 0;  // everything drawn with blending
    int64_t opaquePixels = 0;   // copied or filled without blending
    int64_t scaledPixels = 0;   // of them, through the scaling or rotating paths
    bool clearSkipped = false;  // opaque drawing covered the whole output
};

// Draws in canvas units onto an SDL renderer (a window's or a software one over a surface),
// scaling the portrait canvas into the output with letterboxing.
class Renderer {
public:
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    // Without a log, load errors go to a log of its own (still echoed to stderr).
    explicit Renderer(SDL_Renderer* sdl);
    Renderer(SDL_Renderer* sdl, Log& log);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }
    TextureCache& textures() { return *textures_; }
    // Makes textures ahead of the frames that draw them (off by default).
    TextureMaker& maker() { return *maker_; }
    Log& log() { return *log_; }

    // Reads the output size and recomputes the letterbox; call at the start of every frame.
    // `covered`: the frame's opaque drawing will cover every output pixel (see CoversOutput), so
    // the clear is left out unless SetSkipCoveredClear turned that off.
    void BeginFrame(Color clear, bool covered = false);
    // The part of BeginFrame that touches the output (the clear and the clip), for playing a
    // recorded frame onto it.
    void ClearOutput(Color clear, bool covered);
    // While a list is set, BeginFrame and the drawing calls below go into it instead of the output
    // (see DrawList); null draws again. Layout, textures and the counters work as ever.
    void RecordInto(DrawList* list) { recording_ = list; }
    // The last frame drawn asked for looks not ready yet, so drawing it again would come out a
    // little different (ready-made looks are copied rather than scaled on the fly).
    bool looksSettling() const;
    // Whether the rectangles together cover the whole output (after UpdateLayout); false while a
    // clip is set, since it would cut the drawing short.
    bool CoversOutput(std::span<const PixelRect> rects) const;
    // Off clears every frame (kept for comparing the two pictures).
    void SetSkipCoveredClear(bool on) { skipCoveredClear_ = on; }
    // The output pixels DrawTextureEx with these arguments surely covers with the texture's own
    // opaque pixels: an unblended texture copied unscaled, unturned, untinted and unclipped.
    std::optional<PixelRect> OpaqueCover(Texture& texture, RectF canvasRect, Color tint, float angleDegrees, bool flipX,
                                         bool flipY) const;
    // Only the letterbox part of BeginFrame: after a resize, before mapping pointer events.
    void UpdateLayout();
    float scale() const { return scale_; }  // output pixels per canvas unit
    Vec2 CanvasToPixels(Vec2 canvas) const;
    Vec2 PixelsToCanvas(Vec2 pixels) const;  // for mouse and touch events
    // Where the canvas lies in the output, in pixels (the rest is black bars).
    RectF canvasPixels() const;
    int outputWidth() const { return outW_; }
    int outputHeight() const { return outH_; }
    // Hands the frame's queued drawing to the output (and shows it in a window).
    void EndFrame();
    // Before a frame is recorded or drawn: the caches let go of what does not fit their budgets
    // (which follow the output's size), sparing what the last frame used.
    void NextPass();
    // Lets go of every texture and ready-made look the latest frame did not use.
    void ReleaseUnused();
    // Lets go of every texture and ready-made look (but the cache's own white and soft disc): the
    // art of a scene that is being replaced, before the next one's is made.
    void ReleaseAll();

    void FillRect(RectF canvasRect, Color color);
    // A texture (or part of it, src in texture pixels) into a canvas rectangle, tinted,
    // rotated by angle degrees clockwise about the rectangle's centre.
    void DrawTexture(Texture& texture, RectF canvasRect, Color tint, float angleDegrees = 0,
                     const RectF* srcPixels = nullptr);
    // The same with mirroring about the rectangle's own axes.
    void DrawTextureEx(Texture& texture, RectF canvasRect, Color tint, float angleDegrees, bool flipX, bool flipY,
                       const RectF* srcPixels = nullptr);
    // Triangles in canvas units, optionally textured; three indices per triangle (or none: the
    // vertices taken three at a time).
    void DrawGeometry(Texture* texture, std::span<const VertexF> vertices, std::span<const int> indices = {});
    // Clipping in canvas units; nothing clears it but ClearClip.
    // Drawing never spills into the letterbox bars, clip or not.
    void SetClip(RectF canvasRect);
    void ClearClip();

    // A texture from a surface the caller still owns (text, generated art).
    std::unique_ptr<Texture> CreateTexture(SDL_Surface* surface);

    // Text rasterisations done this frame; an unchanged UI must leave it at 0.
    int textRendersThisFrame() const { return textRenders_; }
    void CountTextRender() { ++textRenders_; }
    // Since BeginFrame.
    const DrawStats& stats() const { return stats_; }

    // Steady sprites reuse ready-made textures on the software renderer; off draws everything directly.
    void SetLookCache(bool on);
    // The surface a software renderer draws into, when the caller owns it: ready-made looks are
    // then blended straight into its pixels, a few times faster than SDL's own blitter. Set it
    // before any texture is made: only textures made after it keep the pixels that path reads.
    void SetFrameSurface(SDL_Surface* frame);
    int cachedLooks() const;
    // Held by the ready-made looks.
    int64_t lookBytes() const;
    // Untextured triangles are filled straight into the frame surface; off hands them to SDL, which
    // makes a surface for each (kept for comparing the two pictures).
    void SetOwnTriangles(bool on) { ownTriangles_ = on; }
    // A large part of one colour (the middle of a rounded panel), stretched or tinted, has its
    // ready-made look kept as a band of rows copied down the rectangle; off keeps the whole look
    // (kept for comparing the two pictures). Only where SDL blends (no frame surface).
    void SetDirectUniform(bool on) { directUniform_ = on; }

private:
    void Init();
    void ApplyClip();
    // A ready look straight into the frame surface, clipped; false when that cannot be done here.
    bool BlendIntoFrame(const uint32_t* pixels, int w, int h, int x, int y);
    bool StretchIntoFrame(const ScaledCopy& copy);
    bool TurnIntoFrame(const RotatedCopy& copy);
    // Untextured triangles straight into the frame surface (SDL makes a surface per triangle).
    bool FillIntoFrame(std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    // A part of one colour, w x h output pixels large: bands of its look, or directly.
    void CopyUniform(Texture& texture, const SDL_Rect* src, const SDL_FRect& dst, int w, int h, SDL_Color tint);

    SDL_Renderer* sdl_;
    std::unique_ptr<Log> ownLog_;
    Log* log_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextureMaker> maker_;         // goes before the cache it fills
    std::unique_ptr<SoftwareSpriteCache> looks_;  // only on SDL's software renderer
    int outW_ = 0, outH_ = 0;
    std::optional<RectF> clip_;
    SDL_Surface* frame_ = nullptr;
    bool ownTriangles_ = true;
    bool directUniform_ = true;
    bool software_ = false;  // SDL's software renderer, which draws on whole pixels only
    bool skipCoveredClear_ = true;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // the clip in output pixels, as SDL holds it
    float scale_ = 1;
    float passScale_ = 0;  // of the latest pass
    bool releaseAfterPass_ = false;
    Vec2 offset_{};
    int textRenders_ = 0;
    DrawStats stats_;
    DrawList* recording_ = nullptr;
};

}  // namespace engine
