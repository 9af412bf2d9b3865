#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "render/Texture.h"

using engine::Color;
using engine::RectF;
using engine::Vec2;
using render_test::Near;
using render_test::Rgba;
using render_test::SurfaceTarget;

namespace {

struct LetterboxCase {
    int outW, outH;
    // The smaller of outW / 1080 and outH / 1920, so the whole canvas fits. For 800 x 800 that is
    // 800 / 1920, making the canvas 450 pixels wide and leaving (800 - 450) / 2 = 175 on each
    // side.
    float scale;
    // Whole pixels: at 1920 x 1080 the canvas is 607.5 wide, half the remainder is 656.25, and 656
    // is expected.
    Vec2 offset;  // top-left of the canvas in output pixels
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(Letterbox, MapsBothWaysAndKeepsBarsBlack) {
    const LetterboxCase c = GetParam();
    SurfaceTarget target(c.outW, c.outH);
    auto& r = target.renderer();
    // The scale and offset are read after BeginFrame, and the red clear colour makes canvas and
    // bars easy to tell apart.
    r.BeginFrame(Color::Red());
    EXPECT_FLOAT_EQ(r.scale(), c.scale);

    const Vec2 topLeft = r.CanvasToPixels({0, 0});
    const Vec2 bottomRight = r.CanvasToPixels({1080, 1920});
    EXPECT_NEAR(topLeft.x, c.offset.x, 1e-3);
    EXPECT_NEAR(topLeft.y, c.offset.y, 1e-3);
    EXPECT_NEAR(bottomRight.x, c.offset.x + 1080 * c.scale, 1e-3);
    EXPECT_NEAR(bottomRight.y, c.offset.y + 1920 * c.scale, 1e-3);

    // Corners, centre and a fractional point go out and back, so an offset applied in the wrong
    // order in one direction would show up.
    for (Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1079, 1}, Vec2{13.5f, 1900}}) {
        const Vec2 back = r.PixelsToCanvas(r.CanvasToPixels(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // A pointer in a bar maps outside the canvas, not onto its edge.
    if (c.offset.x >= 1) {
        // With a 656 pixel bar and scale 0.5625, pixel 0 maps to about -1166. Clamping to 0 would
        // make a press in the bar look like one on the canvas edge.
        EXPECT_LT(r.PixelsToCanvas({0, c.outH / 2.f}).x, 0);
    }
    if (c.offset.y >= 1) {
        EXPECT_LT(r.PixelsToCanvas({c.outW / 2.f, 0}).y, 0);
    }

    // The canvas is filled with the clear colour, the bars stay black.
    const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
    EXPECT_TRUE(Near(target.At(c.outW / 2, c.outH / 2), red));
    if (c.offset.x >= 1) {
        EXPECT_TRUE(Near(target.At(0, c.outH / 2), black));
        // Both bars are sampled at the outermost pixel, so a canvas pushed against one side fails
        // too.
        EXPECT_TRUE(Near(target.At(c.outW - 1, c.outH / 2), black));
    }
    if (c.offset.y >= 1) {
        EXPECT_TRUE(Near(target.At(c.outW / 2, 0), black));
        EXPECT_TRUE(Near(target.At(c.outW / 2, c.outH - 1), black));
    }
}

INSTANTIATE_TEST_SUITE_P(OutputSizes, Letterbox,
                         ::testing::Values(LetterboxCase{1080, 1920, 1.f, {0, 0}},
                                           LetterboxCase{540, 960, 0.5f, {0, 0}},
                                           LetterboxCase{1920, 1080, 0.5625f, {656, 0}},  // landscape: side bars
                                           LetterboxCase{1080, 2400, 1.f, {0, 240}},      // tall phone: top and bottom
                                           LetterboxCase{800, 800, 800.f / 1920, {175, 0}},
                                           LetterboxCase{720, 1400, 720.f / 1080, {0, 60}}));

// A half-size output with bars above and below: 540 x 1200, scale 0.5, canvas from y = 120.
class RendererDrawing : public ::testing::Test {
protected:
    SurfaceTarget target{540, 1200};
    // Bound to the target above it, so target must stay declared first.
    engine::Renderer& r = target.renderer();
    const Rgba black{0, 0, 0, 255};
    const Rgba green{0, 255, 0, 255};
};

TEST_F(RendererDrawing, FillRectLandsOnScaledPixels) {
    r.BeginFrame(Color::Black());
    r.FillRect({100, 100, 200, 200}, Color::Green());  // pixels x 50..150, y 170..270
    // The samples lie one or two pixels inside or outside the edges, so the rounding of an edge
    // pixel doesn't decide the result.
    EXPECT_TRUE(Near(target.At(51, 171), green));
    EXPECT_TRUE(Near(target.At(148, 268), green));
    EXPECT_TRUE(Near(target.At(48, 200), black));
    EXPECT_TRUE(Near(target.At(100, 168), black));
    EXPECT_TRUE(Near(target.At(152, 200), black));
}

TEST_F(RendererDrawing, HalfAlphaBlendsOverWhatIsBelow) {
    r.BeginFrame(Color::Black());
    r.FillRect({0, 0, 1080, 1920}, Color::White().WithAlpha(0.5f));
    // White at half alpha over black is 127.5 per channel, and Near's tolerance takes in either
    // rounding.
    EXPECT_TRUE(Near(target.At(270, 600), {128, 128, 128, 255}));
}

TEST_F(RendererDrawing, NothingSpillsIntoTheBarsAndClipHoldsUntilCleared) {
    r.BeginFrame(Color::Black());
    // In pixels this reaches from -250 to 1250 across and from -130 to 1370 down, so it would
    // cover both bars if nothing cut it off at the canvas.
    r.FillRect({-500, -500, 3000, 3000}, Color::Green());
    EXPECT_TRUE(Near(target.At(270, 10), black)) << "top bar";
    EXPECT_TRUE(Near(target.At(270, 1190), black)) << "bottom bar";
    EXPECT_TRUE(Near(target.At(270, 600), green));

    r.SetClip({0, 0, 540, 960});   // the canvas's top-left quarter
    r.BeginFrame(Color::Black());  // a new frame keeps the clip
    r.FillRect({0, 0, 1080, 1920}, Color::Green());
    // The clip covers pixels x 0..270 and y 120..600. The three samples are inside it, to its
    // right and below it.
    EXPECT_TRUE(Near(target.At(100, 300), green));
    EXPECT_TRUE(Near(target.At(400, 300), black));
    EXPECT_TRUE(Near(target.At(100, 700), black));

    r.SetClip({2000, 0, 100, 100});  // wholly off the canvas: draws nothing at all
    // There is no BeginFrame here, so the green from before must survive. If an empty clip were
    // taken as no clip, this red would replace it.
    r.FillRect({0, 0, 1080, 1920}, Color::Red());
    EXPECT_TRUE(Near(target.At(100, 300), green));

    r.ClearClip();
    r.FillRect({0, 0, 1080, 1920}, Color::Green());
    // This point was outside the earlier clip, so green here shows the clip is gone, while the
    // next check shows the bars are still protected.
    EXPECT_TRUE(Near(target.At(400, 700), green));
    EXPECT_TRUE(Near(target.At(270, 10), black));
}

class RendererTextures : public RendererDrawing {
protected:
    // Generated is called with the same key each time, and the 8 x 4 size gives two square halves
    // whose colours show orientation.
    engine::Texture& TwoColour() {
        // Left half red, right half blue.
        return *r.textures().Generated("test/halves", 8, 4, [](SDL_Surface* s) {
            SDL_Rect left{0, 0, 4, 4}, right{4, 0, 4, 4};
            SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
            SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        });
    }
};

TEST_F(RendererTextures, EachDrawKeepsItsOwnTint) {
    // One shared texture drawn twice in a frame: a tint left on the texture would colour both.
    engine::Texture& white = r.textures().White();
    // The two draws meet at pixel x = 270, so x = 100 sees the first tint and x = 400 the second.
    r.BeginFrame(Color::Black());
    r.DrawTexture(white, {0, 0, 540, 960}, Color::Hex(0xF2994A));
    r.DrawTexture(white, {540, 0, 540, 960}, Color::Green().WithAlpha(0.5f));
    EXPECT_TRUE(Near(target.At(100, 300), render_test::ToRgba(Color::Hex(0xF2994A))));
    EXPECT_TRUE(Near(target.At(400, 300), {0, 128, 0, 255}));
}

TEST_F(RendererTextures, RotationAndMirroring) {
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    engine::Texture& t = TwoColour();
    // Canvas 340..740 x 860..1060 -> pixels 170..370 x 550..650, centre (270, 600).
    const RectF rect{340, 860, 400, 200};

    r.BeginFrame(Color::Black());
    r.DrawTexture(t, rect, Color::White());
    EXPECT_TRUE(Near(target.At(200, 600), red));
    EXPECT_TRUE(Near(target.At(340, 600), blue));

    r.BeginFrame(Color::Black());
    // The angle stays 0 and the first flag mirrors left to right, so the same two sample points
    // must swap colours.
    r.DrawTextureEx(t, rect, Color::White(), 0, true, false);
    EXPECT_TRUE(Near(target.At(200, 600), blue));
    EXPECT_TRUE(Near(target.At(340, 600), red));

    // Clockwise a quarter turn: the wide rectangle stands up, its left (red) end now on top.
    r.BeginFrame(Color::Black());
    r.DrawTexture(t, rect, Color::White(), 90);
    // Turned about its centre, the 200 x 100 pixel rectangle covers x 220..320 and y 500..700.
    // That puts (200, 600), which was red before, outside it.
    EXPECT_TRUE(Near(target.At(270, 520), red));
    EXPECT_TRUE(Near(target.At(270, 680), blue));
    EXPECT_TRUE(Near(target.At(200, 600), black));
}

TEST_F(RendererTextures, SourceRectanglePicksPartOfTheTexture) {
    engine::Texture& t = TwoColour();
    // Given in texture pixels, not canvas units. Without it the sample at x = 50 would fall in the
    // red half.
    const RectF rightHalf{4, 0, 4, 4};
    r.BeginFrame(Color::Black());
    r.DrawTexture(t, {0, 0, 1080, 1920}, Color::White(), 0, &rightHalf);
    EXPECT_TRUE(Near(target.At(50, 600), {0, 0, 255, 255}));
}

TEST_F(RendererTextures, GeometryFillsTrianglesInCanvasUnits) {
    r.BeginFrame(Color::Black());
    // The quad covers the upper half of the canvas, down to pixel y = 120 + 960 * 0.5 = 600, so
    // the samples at 300 and 900 lie on either side of its lower edge.
    const engine::VertexF quad[] = {{{0, 0}, Color::Green(), {}},
                                    {{1080, 0}, Color::Green(), {}},
                                    {{0, 960}, Color::Green(), {}},
                                    {{1080, 960}, Color::Green(), {}}};
    // Two triangles share the diagonal from vertex 1 to vertex 2. With no texture passed, the
    // vertex colours alone fill them.
    const int idx[] = {0, 1, 2, 1, 3, 2};
    r.DrawGeometry(nullptr, quad, idx);
    EXPECT_TRUE(Near(target.At(270, 300), green));
    EXPECT_TRUE(Near(target.At(270, 900), black));
}

TEST_F(RendererTextures, FrameCountsTextRendersFromZero) {
    r.CountTextRender();
    r.CountTextRender();
    // The count is read before BeginFrame, since that call resets it.
    EXPECT_EQ(r.textRendersThisFrame(), 2);
    r.BeginFrame(Color::Black());
    EXPECT_EQ(r.textRendersThisFrame(), 0);
}

}  // namespace

namespace {

// Steady looks are drawn from ready-made textures on the software renderer; they must look the
// same as drawing directly, and a look that changes every frame must still be drawn right.
TEST(LookCache, SteadyLooksDrawTheSamePixelsAsDirectDrawing) {
    struct Look {
        const char* what;
        float angle;
        bool flipX;
        Color tint;
    };
    const Look looks[] = {{"scaled", 0, false, Color::White()},
                          {"tinted", 0, false, Color::Hex(0xF2994A, 0.75f)},
                          {"rotated", 30, false, Color::White()},
                          {"rotated, mirrored, translucent", 200, true, Color{0.5f, 1, 1, 0.5f}}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.what);
        // New targets for each look, so the cached count starts from zero and the expected 1
        // belongs to this look alone.
        SurfaceTarget direct(540, 960), cached(540, 960);
        direct.renderer().SetLookCache(false);
        auto paint = [](SDL_Surface* s) {
            SDL_Rect left{0, 0, 8, 16}, right{8, 0, 8, 16};
            SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
            // The right half is translucent, so errors in how alpha is stored or blended twice
            // would change the result.
            SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 160));
        };
        for (SurfaceTarget* t : {&direct, &cached}) {
            engine::Texture& tex = *t->renderer().textures().Generated("test/art", 16, 16, paint);
            // The same look has to come back over several frames to be cached, because one that
            // differs each frame is drawn directly.
            for (int frame = 0; frame < 3; ++frame) {
                t->renderer().BeginFrame(Color::Hex(0x1E2420));
                for (float x : {200.f, 600.f})
                    t->renderer().DrawTextureEx(tex, {x, 800, 300, 300}, look.tint, look.angle, look.flipX, false);
            }
        }
        EXPECT_EQ(direct.renderer().cachedLooks(), 0);
        // Two positions give one entry: where a look is drawn is not part of what identifies it.
        EXPECT_EQ(cached.renderer().cachedLooks(), 1);
        // Away from the edges, where a half-pixel shift may show.
        for (int y = 420; y <= 540; y += 20) {
            for (int x = 120; x <= 400; x += 20) {
                // The tolerance is wider than Near's default because resampling through a
                // ready-made texture can round differently from drawing in one step.
                EXPECT_TRUE(Near(cached.At(x, y), direct.At(x, y), 8)) << x << "," << y;
            }
        }
    }
}

TEST(LookCache, ChangingLooksAreDrawnDirectlyAndOldOnesLetGo) {
    SurfaceTarget target(540, 960);
    auto& r = target.renderer();
    // Not the engine's own white: solid rectangles of that one are filled, never cached.
    engine::Texture& white = *r.textures().Generated("test/light", 8, 8, [](SDL_Surface* s) {
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    });
    for (int frame = 0; frame < 5; ++frame) {
        r.BeginFrame(Color::Black());
        // Alpha runs 0.2, 0.4 and so on up to 1, so the first frame expects a green of 51 and the
        // last 255.
        const float alpha = 0.2f * static_cast<float>(frame + 1);  // a fade: new every frame
        r.DrawTexture(white, {0, 0, 1080, 1920}, Color::Green().WithAlpha(alpha));
        EXPECT_TRUE(Near(target.At(270, 480), {0, static_cast<int>(std::lround(255 * alpha)), 0, 255}));
    }
    EXPECT_EQ(r.cachedLooks(), 0);

    for (int frame = 0; frame < 2; ++frame) {
        r.BeginFrame(Color::Black());
        // The last fade frame, at alpha 1, already drew this same look, so these two frames should
        // not be read as the exact threshold for caching.
        r.DrawTexture(white, {0, 0, 1080, 1920}, Color::Green());
    }
    EXPECT_EQ(r.cachedLooks(), 1);
    // Nothing is drawn in these frames. BeginFrame alone must age the unused look out, and the
    // test leaves open after how many frames.
    for (int frame = 0; frame < 100; ++frame) r.BeginFrame(Color::Black());
    EXPECT_EQ(r.cachedLooks(), 0);
}

// A rounded panel's middle is one colour stretched across the panel: its look is kept as a band of
// rows copied down the panel, and every frame draws the pixels the whole look (the first frame:
// the direct copy) would, for a small part of the bytes.
TEST(LookCache, APanelsMiddleOfOneColourIsKeptAsABandDrawingTheSamePixels) {
    SurfaceTarget bands(540, 960), whole(540, 960), direct(540, 960);
    whole.renderer().SetDirectUniform(false);
    direct.renderer().SetLookCache(false);
    const engine::RectF middle{25, 25, 2, 2};
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        for (SurfaceTarget* t : {&bands, &whole, &direct}) {
            engine::Renderer& r = t->renderer();
            engine::Texture& panel = *r.textures().Generated("test/rounded", 52, 52, [](SDL_Surface* s) {
                SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
                SDL_Rect corner{0, 0, 6, 6};
                SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 255, 255, 255, 0));
            });
            r.BeginFrame(Color::Hex(0x1E2420));
            r.FillRect({0, 0, 1080, 1920}, Color::Hex(0x7788AA));
            r.DrawTexture(panel, {73, 101, 934, 1701}, Color::Hex(0x28322B, 0.96f), 0, &middle);
            r.DrawTexture(panel, {200, 500, 700, 600}, Color::Hex(0xF2994A, 0.5f), 0, &middle);
        }
        // The first frame copies directly, as without ready-made looks; later ones copy the looks.
        SurfaceTarget& same = frame == 0 ? direct : whole;
        int differing = 0;
        for (int y = 0; y < 960; y += 3) {
            for (int x = 0; x < 540; x += 3) {
                const Rgba a = bands.At(x, y), b = same.At(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    EXPECT_EQ(bands.renderer().cachedLooks(), 2);
    EXPECT_GT(whole.renderer().lookBytes(), 2'000'000);
    EXPECT_LT(bands.renderer().lookBytes(), whole.renderer().lookBytes() / 15);
}

}  // namespace
