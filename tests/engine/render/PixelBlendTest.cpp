#include "render/PixelBlend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "RenderFixtures.h"

namespace {

using engine::BlendArgbOver;
using engine::BlendArgbPixel;
using engine::Color;
using render_test::Near;
using render_test::PixelAt;

TEST(PixelBlend, OnePixelIsSourceOverWithTheFrameKeptOpaque) {
    struct Case {
        const char* what;
        uint32_t src, dst, want;
    };
    const Case cases[] = {
        {"clear leaves the frame", 0x00FF0000, 0xFF102030, 0xFF102030},
        {"solid replaces it", 0xFF405060, 0xFF102030, 0xFF405060},
        {"half red over blue", 0x80FF0000, 0xFF0000FF, 0xFF80007F},
        {"faint white over black", 0x1AFFFFFF, 0xFF000000, 0xFF1A1A1A},
        {"over a clear frame alpha is the source's", 0x80FFFFFF, 0x00000000, 0x80808080},
    };
    for (const Case& c : cases) EXPECT_EQ(BlendArgbPixel(c.src, c.dst), c.want) << c.what;
}

// The eight- and four-at-a-time paths, their skips for clear and solid runs and the row tails must
// all give what the single-pixel blend gives, at every width and offset. (Without AVX2 both calls
// take the four-pixel path.)
TEST(PixelBlend, RowsMatchThePixelBlendAtEveryWidth) {
    struct Path {
        const char* what;
        void (*blend)(const uint32_t*, int, uint32_t*, int, int, int);
    };
    const Path paths[] = {{"best", &BlendArgbOver}, {"narrow", &engine::BlendArgbOverNarrow}};
    std::mt19937 random(7);
    auto pick = [&](uint32_t alpha) { return alpha << 24 | (random() & 0xFFFFFFu); };
    for (const Path& path : paths) {
        for (int w = 1; w <= 37; ++w) {
            constexpr int kH = 3, kPitch = 40, kDstPitch = 44;
            std::vector<uint32_t> src(static_cast<size_t>(kPitch * kH)), dst(static_cast<size_t>(kDstPitch * kH)), want;
            // Runs of clear, solid and translucent pixels, some long enough to fill a whole block.
            for (size_t i = 0; i < src.size();) {
                const uint32_t kind = random() % 3;
                const size_t run = random() % 2 ? 1 + random() % 3 : 8 + random() % 9;
                for (size_t k = 0; k < run && i < src.size(); ++k, ++i)
                    src[i] = kind == 0 ? pick(0) : kind == 1 ? pick(255) : pick(random() % 256);
            }
            for (uint32_t& d : dst) d = pick(random() % 2 ? 255 : random() % 256);
            want = dst;
            for (int y = 0; y < kH; ++y) {
                for (int x = 0; x < w; ++x)
                    want[y * kDstPitch + x + 1] = BlendArgbPixel(src[y * kPitch + x], want[y * kDstPitch + x + 1]);
            }
            path.blend(src.data(), kPitch, dst.data() + 1, kDstPitch, w, kH);
            EXPECT_EQ(dst, want) << path.what << " width " << w;
        }
    }
}

// A renderer drawing into an ARGB frame it was given stretches, tints, turns and blends by itself;
// the picture must be SDL's, inside the clip only, also where a sprite hangs over the frame's edges,
// both on the first frame (drawn directly) and once the steady looks are ready-made.
// The renderer goes first, then its SDL renderer, then the surface.
struct Target {
    engine::SurfacePtr frame;
    engine::RendererPtr sdl;
    std::unique_ptr<engine::Renderer> renderer;
    SDL_Surface* surface = nullptr;
};

// A 540 x 960 ARGB frame drawn either by SDL alone or by the renderer straight into its pixels.
Target MakeTarget(engine::Log& log, bool straight) {
    Target t;
    t.frame.reset(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888));
    t.surface = t.frame.get();
    t.sdl.reset(SDL_CreateSoftwareRenderer(t.surface));
    t.renderer = std::make_unique<engine::Renderer>(t.sdl.get(), log);
    if (straight) {
        t.renderer->SetFrameSurface(t.surface);
    } else {
        t.renderer->SetLookCache(false);
    }
    return t;
}

// Stretched and tinted copies, with their shortcuts for unscaled runs and tints that only fade,
// must give per pixel what the nearest source pixel, tinted and blended one at a time, gives.
TEST(PixelBlend, ScaledAndTintedCopiesMatchThePixelRules) {
    struct Case {
        const char* what;
        int sw, sh, dw, dh;
        uint32_t tint;
    };
    const Case cases[] = {
        {"unscaled, untinted", 37, 9, 37, 9, 0xFFFFFFFFu},
        {"unscaled, faded", 37, 9, 37, 9, 0x80FFFFFFu},
        {"unscaled, almost gone", 37, 9, 37, 9, 0x01FFFFFFu},
        {"unscaled, coloured", 37, 9, 37, 9, 0xFF80C040u},
        {"unscaled, coloured and faded", 37, 9, 37, 9, 0x7F80C040u},
        {"stretched, faded", 13, 5, 40, 11, 0x80FFFFFFu},
        {"shrunk, coloured", 40, 11, 13, 5, 0xC0FF8000u},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every alpha, clear and solid included, under random colours.
        std::vector<uint32_t> src(static_cast<size_t>(c.sw + 3) * static_cast<size_t>(c.sh + 2));
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = (static_cast<uint32_t>(i * 37) & 0xFF) << 24 | (random() & 0xFFFFFF);
        const int framePitch = 64, frameH = 24;
        std::vector<uint32_t> under(static_cast<size_t>(framePitch * frameH));
        for (uint32_t& p : under) p = 0xFF000000u | (random() & 0xFFFFFF);
        const engine::ScaledCopy copy{src.data(), c.sw + 3, 2, 1, c.sw, c.sh, 5, 3, c.dw, c.dh, c.tint};
        // Clipped on the left and at the bottom.
        const int x0 = 7, y0 = 0, x1 = framePitch, y1 = 3 + c.dh - 1;
        std::vector<uint32_t> blended = under, copied = under;
        engine::BlendArgbScaled(copy, blended.data(), framePitch, x0, y0, x1, y1);
        engine::CopyArgbScaled(copy, copied.data(), framePitch, x0, y0, x1, y1);
        int wrong = 0;
        for (int y = 0; y < frameH; ++y) {
            for (int x = 0; x < framePitch; ++x) {
                const size_t at = static_cast<size_t>(y) * framePitch + x;
                uint32_t blendWant = under[at], copyWant = under[at];
                if (x >= std::max(x0, copy.dx) && x < std::min(x1, copy.dx + c.dw) && y >= std::max(y0, copy.dy) &&
                    y < std::min(y1, copy.dy + c.dh)) {
                    const int sx = copy.sx + std::min((2 * (x - copy.dx) + 1) * c.sw / (2 * c.dw), c.sw - 1);
                    const int sy = copy.sy + std::min((2 * (y - copy.dy) + 1) * c.sh / (2 * c.dh), c.sh - 1);
                    uint32_t p = src[static_cast<size_t>(sy) * copy.srcPitch + sx];
                    if (p >> 24) p = engine::TintArgbPixel(p, c.tint);
                    copyWant = p;
                    blendWant = BlendArgbPixel(p, under[at]);
                }
                wrong += blended[at] != blendWant;
                wrong += copied[at] != copyWant;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

// A turned copy looks only at the part of each row the rectangle can reach; it must give exactly
// the pixels that testing every pixel of its bounds gives, at any angle, size and place.
TEST(PixelBlend, TurnedCopiesGiveThePixelsOfTestingEveryPixel) {
    // Every pixel of the bounds mapped back into the rectangle, nearest source pixel, as defined.
    auto reference = [](const engine::RotatedCopy& c, std::vector<uint32_t>& frame, int pitch, int h) {
        const double r = c.angle * std::numbers::pi / 180.0;
        const float cosA = static_cast<float>(std::cos(r)), sinA = static_cast<float>(std::sin(r));
        const float hx = (std::fabs(c.w * cosA) + std::fabs(c.h * sinA)) / 2;
        const float hy = (std::fabs(c.w * sinA) + std::fabs(c.h * cosA)) / 2;
        const int x0 = std::max(0, static_cast<int>(std::floor(c.cx - hx)));
        const int y0 = std::max(0, static_cast<int>(std::floor(c.cy - hy)));
        const int x1 = std::min(pitch, static_cast<int>(std::ceil(c.cx + hx)));
        const int y1 = std::min(h, static_cast<int>(std::ceil(c.cy + hy)));
        const float kx = static_cast<float>(c.sw) / c.w, ky = static_cast<float>(c.sh) / c.h;
        for (int y = y0; y < y1; ++y) {
            const float py = static_cast<float>(y) + 0.5f - c.cy;
            float px = static_cast<float>(x0) + 0.5f - c.cx;
            for (int x = x0; x < x1; ++x, px += 1) {
                const float u = px * cosA + py * sinA + c.w / 2, v = -px * sinA + py * cosA + c.h / 2;
                if (!(u >= 0 && v >= 0 && u < c.w && v < c.h)) continue;
                int ix = std::min(static_cast<int>(u * kx), c.sw - 1),
                    iy = std::min(static_cast<int>(v * ky), c.sh - 1);
                if (c.flipX) ix = c.sw - 1 - ix;
                if (c.flipY) iy = c.sh - 1 - iy;
                uint32_t p = c.src[static_cast<std::ptrdiff_t>(c.sy + iy) * c.srcPitch + c.sx + ix];
                if (c.tint != 0xFFFFFFFFu && p >> 24) p = engine::TintArgbPixel(p, c.tint);
                uint32_t& d = frame[static_cast<size_t>(y) * pitch + x];
                d = BlendArgbPixel(p, d);
            }
        }
    };
    std::mt19937 random(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const float angles[] = {0, 0.001f, 30, 45, 89.999f, 90, 90.25f, 135, 179.5f, 180, 269.9f, 270, 333.3f, -12};
    const int pitch = 96, h = 96;
    std::vector<uint32_t> src(static_cast<size_t>(40 * 30));
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = (static_cast<uint32_t>(i * 53) & 0xFF) << 24 | (random() & 0xFFFFFF);
    for (int round = 0; round < 400; ++round) {
        const float angle = round < static_cast<int>(std::size(angles)) ? angles[round] : unit(random) * 720 - 360;
        const engine::RotatedCopy copy{src.data(),
                                       40,
                                       1,
                                       2,
                                       37,
                                       26,
                                       unit(random) * 110 - 7,
                                       unit(random) * 110 - 7,  // partly off the frame at times
                                       2 + unit(random) * 60,
                                       2 + unit(random) * 60,
                                       angle,
                                       (round & 1) != 0,
                                       (round & 2) != 0,
                                       round % 3 ? 0xFFFFFFFFu : 0x9080FFC0u};
        SCOPED_TRACE(testing::Message() << "round " << round << " angle " << angle);
        std::vector<uint32_t> frame(static_cast<size_t>(pitch * h));
        for (uint32_t& p : frame) p = 0xFF000000u | (random() & 0xFFFFFF);
        std::vector<uint32_t> want = frame;
        engine::DrawArgbRotated(copy, frame.data(), pitch, 0, 0, pitch, h, true);
        reference(copy, want, pitch, h);
        int wrong = 0;
        for (size_t i = 0; i < frame.size(); ++i) wrong += frame[i] != want[i];
        ASSERT_EQ(wrong, 0);
    }
}

// The eight-pixel turn must give bit for bit the pixels of the one-pixel turn: the same u and v
// (no fused multiply-add, same order), the same truncation, clamp and mirror, tint, first and last
// pixel per row and the 0 between them, at every angle, scale, place and clip, blended or stored.
TEST(PixelBlend, WideTurnedCopiesMatchTheNarrowOnes) {
    if (!engine::WideBlendAvailable()) GTEST_SKIP() << "this CPU has no AVX2";
    struct Shape {
        const char* what;
        int sx, sy, sw, sh;
        float cx, cy, w, h;
        int x0, y0, x1, y1;  // the clip
    };
    const Shape shapes[] = {
        {"unscaled", 1, 2, 37, 26, 40.5f, 36, 37, 26, 0, 0, 80, 72},
        {"stretched, fractional centre", 3, 1, 13, 7, 39.37f, 35.81f, 61.3f, 29.7f, 0, 0, 80, 72},
        {"shrunk", 0, 0, 40, 30, 20.13f, 50.9f, 9.6f, 5.2f, 0, 0, 80, 72},
        {"clipped on every side", 1, 2, 37, 26, 40.3f, 35.7f, 70, 50, 21, 17, 59, 53},
        {"hanging off the frame's corner", 1, 2, 37, 26, -3.3f, 69.6f, 44.2f, 31.9f, 0, 0, 80, 72},
        {"one pixel", 5, 5, 1, 1, 10.5f, 10.5f, 1, 1, 0, 0, 80, 72},
        {"one pixel, stretched", 7, 3, 1, 1, 30.71f, 20.2f, 17.3f, 3.1f, 0, 0, 80, 72},
        {"below a pixel", 7, 3, 2, 3, 60.4f, 60.6f, 0.7f, 0.45f, 0, 0, 80, 72},
        {"a thin line", 0, 9, 37, 1, 41.1f, 37.9f, 40, 1.5f, 0, 0, 80, 72},
        {"odd sizes", 2, 4, 5, 3, 33.3f, 44.4f, 11.7f, 6.3f, 3, 0, 77, 71},
    };
    std::vector<float> angles = {0, 90, 180, 270, -90, -37.3f, 359.9f, 0.25f, 45, 90.25f, 179.75f, -720.5f};
    const size_t special = angles.size();
    for (int quarter = 0; quarter < 4 * 360; ++quarter) angles.push_back(static_cast<float>(quarter) * 0.25f);
    std::mt19937 random(13);
    std::vector<uint32_t> src(static_cast<size_t>(40 * 30));
    for (uint32_t& p : src) {
        const uint32_t kind = random() % 4;
        const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        p = alpha << 24 | (random() & 0xFFFFFF);
    }
    const int pitch = 83, frameH = 75;
    std::vector<uint32_t> under(static_cast<size_t>(pitch * frameH));
    for (uint32_t& p : under) p = (random() % 2 ? 0xFF000000u : (random() % 256) << 24) | (random() & 0xFFFFFF);
    int drawn = 0, draws = 0;
    for (const Shape& s : shapes) {
        for (size_t a = 0; a < angles.size(); ++a) {
            // The special angles with every mirror, tint and blend; the sweep one of them in turn.
            const int from = a < special ? 0 : static_cast<int>(a % 16), to = a < special ? 16 : from + 1;
            for (int flags = from; flags < to; ++flags) {
                const bool tinted = (flags & 4) != 0, blend = (flags & 8) != 0;
                const engine::RotatedCopy copy{.src = src.data(),
                                               .srcPitch = 40,
                                               .sx = s.sx,
                                               .sy = s.sy,
                                               .sw = s.sw,
                                               .sh = s.sh,
                                               .cx = s.cx,
                                               .cy = s.cy,
                                               .w = s.w,
                                               .h = s.h,
                                               .angle = angles[a],
                                               .flipX = (flags & 1) != 0,
                                               .flipY = (flags & 2) != 0,
                                               .tint = tinted ? 0x9080FFC0u : 0xFFFFFFFFu};
                std::vector<uint32_t> wide = under, narrow = under;
                engine::DrawArgbRotated(copy, wide.data(), pitch, s.x0, s.y0, s.x1, s.y1, blend);
                engine::DrawArgbRotatedNarrow(copy, narrow.data(), pitch, s.x0, s.y0, s.x1, s.y1, blend);
                ++draws;
                drawn += narrow != under;
                if (wide != narrow) {
                    int wrong = 0;
                    for (size_t i = 0; i < wide.size(); ++i) wrong += wide[i] != narrow[i];
                    FAIL() << s.what << ", angle " << angles[a] << ", flags " << flags << ": " << wrong
                           << " pixels differ";
                }
            }
        }
    }
    // Nearly every draw changed something, so the pixels compared were the copy's.
    EXPECT_GT(drawn, draws * 9 / 10);
}

TEST(PixelBlend, RendererDrawsIntoItsFrameAsSdlWould) {
    engine::SdlContext sdl(true);
    engine::Log log;
    Target viaSdl = MakeTarget(log, false), straight = MakeTarget(log, true);
    // Four blocks of colour, one of them translucent, so a wrong turn or mirror shows everywhere.
    auto paint = [](SDL_Surface* s) {
        const SDL_Rect quarters[] = {{0, 0, 8, 8}, {8, 0, 8, 8}, {0, 8, 8, 8}, {8, 8, 8, 8}};
        const Uint32 colours[] = {SDL_MapRGBA(s->format, 255, 40, 40, 255), SDL_MapRGBA(s->format, 40, 255, 40, 255),
                                  SDL_MapRGBA(s->format, 40, 40, 255, 255), SDL_MapRGBA(s->format, 255, 255, 255, 120)};
        for (int i = 0; i < 4; ++i) SDL_FillRect(s, &quarters[i], colours[i]);
    };
    struct Draw {
        engine::RectF at;
        float angle;
        bool flipX;
        Color tint;
    };
    const Draw draws[] = {{{100, 100, 320, 320}, 0, false, Color::Hex(0xFFFFFF, 0.8f)},
                          {{-120, 1300, 400, 400}, 0, false, Color::White()},
                          {{900, -100, 300, 300}, 0, false, Color::Hex(0xF2994A)},
                          {{560, 500, 360, 240}, 30, false, Color::White()},
                          {{150, 900, 300, 300}, 200, true, Color{0.5f, 1, 1, 0.5f}}};
    auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        int off = 0, seen = 0;
        for (int y = 3; y < 960; y += 7) {
            for (int x = 2; x < 540; x += 7, ++seen) {
                if (!Near(PixelAt(straight.surface, x, y), PixelAt(viaSdl.surface, x, y), 3)) ++off;
            }
        }
        // Nearest-pixel sampling may pick the neighbour along block edges, nowhere else.
        EXPECT_LT(off, seen / 50) << off << " of " << seen << " pixels differ";
        // Below the clip the lower-left sprite left nothing.
        EXPECT_TRUE(Near(PixelAt(straight.surface, 60, 800), {0x30, 0x60, 0xA0, 255}, 0));
    };
    for (int frame = 0; frame < 3; ++frame) {
        for (Target* t : {&viaSdl, &straight}) {
            engine::Texture& art = *t->renderer->textures().Generated("test/blocks", 16, 16, paint);
            t->renderer->BeginFrame(Color::Hex(0x1E2420));
            t->renderer->FillRect({0, 0, 540, 1920}, Color::Hex(0x3060A0));
            t->renderer->SetClip({0, 0, 1080, 1500});
            for (const Draw& d : draws) t->renderer->DrawTextureEx(art, d.at, d.tint, d.angle, d.flipX, false);
            t->renderer->ClearClip();
            t->renderer->EndFrame();
        }
        if (frame == 0) compare("drawn directly");
    }
    EXPECT_EQ(straight.renderer->cachedLooks(), 5);
    compare("from ready looks");
}

// A ribbon as a trail draws it: a strip of quads, two triangles each, sharing their edges, its
// colour fading along it. x, y and the half width are in canvas units.
void Ribbon(engine::Renderer& r, float x, float y, float half, Color head, Color tail, int segments, float bend) {
    std::vector<engine::VertexF> v;
    std::vector<int> idx;
    for (int i = 0; i <= segments; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(segments);
        const float cx = x + 600 * f, cy = y + bend * std::sin(f * 3.1f);
        const Color c = Color::Lerp(head, tail, f);
        v.push_back({{cx, cy - half * (1 - f / 2)}, c, {0, 0}});
        v.push_back({{cx, cy + half * (1 - f / 2)}, c, {0, 1}});
        if (i > 0) {
            const int k = i * 2;
            idx.insert(idx.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    r.DrawGeometry(nullptr, v, idx);
}

// Untextured triangles go straight into the frame rather than through a surface SDL makes for
// each one: the picture must stay SDL's but for the odd edge pixel, inside the clip only, and a
// ribbon's shared edges must be blended once, not twice.
TEST(PixelBlend, RibbonsFilledIntoTheFrameMatchSdls) {
    engine::SdlContext sdl(true);
    engine::Log log;
    Target viaSdl = MakeTarget(log, false), straight = MakeTarget(log, true);
    const Color ground = Color::Hex(0x3060A0), even = Color::Hex(0xF2994A, 0.5f);
    const render_test::Rgba bare{0x30, 0x60, 0xA0, 255};
    for (Target* t : {&viaSdl, &straight}) {
        engine::Renderer& r = *t->renderer;
        r.BeginFrame(Color::Black());
        r.FillRect({0, 0, 1080, 1920}, ground);
        r.SetClip({0, 0, 1080, 1500});
        Ribbon(r, 100, 300, 40, Color::Hex(0xF2994A), Color::Hex(0xF2994A, 0), 24, 160);
        Ribbon(r, 300, 200, 25, Color::Hex(0xF2F0E6, 0.8f), Color::Hex(0xF2F0E6, 0), 40, 300);
        Ribbon(r, 200, 1450, 60, Color::Hex(0x40FF40), Color::Hex(0xFF4040, 0.3f), 12, 40);  // runs off the clip
        Ribbon(r, 100, 1000, 50, even, even, 30, 200);
        r.ClearClip();
        r.EndFrame();
    }
    int off = 0, drawn = 0, drawnBySdl = 0;
    for (int y = 0; y < 960; ++y) {
        for (int x = 0; x < 540; ++x) {
            const render_test::Rgba a = PixelAt(straight.surface, x, y), b = PixelAt(viaSdl.surface, x, y);
            drawn += !Near(a, bare, 0);
            drawnBySdl += !Near(b, bare, 0);
            if (!Near(a, b, 3)) ++off;
        }
    }
    ASSERT_GT(drawnBySdl, 20000);
    EXPECT_NEAR(drawn, drawnBySdl, drawnBySdl / 50);  // NOLINT(bugprone-integer-division): whole pixels
    EXPECT_LT(off, drawnBySdl / 100) << off << " of " << drawnBySdl << " pixels differ";
    // Below the clip nothing was drawn.
    for (int x = 0; x < 540; x += 3) EXPECT_TRUE(Near(PixelAt(straight.surface, x, 752), bare, 0)) << x;
    // The even ribbon is one colour blended once wherever it lies, seams included.
    const render_test::Rgba once = render_test::Over(even, bare);
    int seams = 0;
    for (int y = 440; y < 660; ++y) {
        for (int x = 50; x < 360; ++x) {
            const render_test::Rgba p = PixelAt(straight.surface, x, y);
            if (!Near(p, bare, 0) && !Near(p, once, 2)) ++seams;
        }
    }
    EXPECT_EQ(seams, 0);
}

}  // namespace
