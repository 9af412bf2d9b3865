/*
 * Checks how a scene of objects becomes pixels: which drawables are collected, in what order they
 * are painted, and where sprites land. Tests create objects in the engine, set sprite fields
 * directly, then call DrawAndRead to redraw and sample, using Read for further points of the same
 * drawing. One world unit is 192 canvas units, with world y pointing up and pixel y pointing down,
 * and the surface matches the canvas one to one. Some tests also inspect the collected list
 * itself, where later entries are painted on top. The last test covers the rounding of SVG pixel
 * sizes and needs no engine.
 */
#include <gtest/gtest.h>

#include "RenderFixtures.h"
#include "render/Camera.h"
#include "render/SceneRenderer.h"
#include "render/Sprite.h"

using engine::Color;
using render_test::kBackground;
using render_test::Near;
using render_test::Over;
using render_test::Rgba;
using render_test::ToRgba;

namespace {

// Fills the whole canvas in one colour, as a canvas of widgets would cover the world.
class ScreenFill : public engine::Drawable {
public:
    // Takes its colour through AddComponent, and ignores the camera when drawing because its
    // rectangle is already in canvas units.
    explicit ScreenFill(Color c) : color(c) {}
    Color color;
    bool screenSpace() const override { return true; }
    void Draw(engine::Renderer& r, const engine::Camera&) override { r.FillRect({0, 0, 1080, 1920}, color); }
};

class SceneRendererTest : public render_test::SceneFixture {
protected:
    // A sprite 2 x 2 world units (384 canvas units) centred at the world point.
    engine::Sprite& AddSprite(const std::string& name, engine::Vec2 at, Color color) {
        auto& s = engine_.CreateGameObject(name).AddComponent<engine::Sprite>();
        s.transform().localPosition = at;
        // White art multiplied by the sprite's colour gives exactly that colour, so expected
        // pixels can be taken straight from it.
        s.texture = WhiteKey();
        s.size = {2, 2};
        s.color = color;
        return s;
    }
};

TEST_F(SceneRendererTest, EmptySceneShowsTheBackgroundColour) {
    // No camera is created here, so the background colour has to come from the defaults.
    EXPECT_TRUE(Near(DrawAndRead(540, 960), kBackground));
    EXPECT_TRUE(Near(Read(0, 0), kBackground));
}

TEST_F(SceneRendererTest, EachSpriteKeepsItsOwnColourAndAlpha) {
    const Color orange = Color::Hex(0xF2994A), halfBlue{0, 0, 1, 0.5f};
    AddSprite("A", {-2, 0}, orange);
    AddSprite("B", {2, 0}, halfBlue);
    auto& c = AddSprite("C", {0, 3}, Color::White());
    // 1 world unit = 192 canvas units; centres at x 156, 924 and (540, 384).
    EXPECT_TRUE(Near(DrawAndRead(156, 960), ToRgba(orange)));
    // Half blue over the background should read about (15, 18, 144).
    EXPECT_TRUE(Near(Read(924, 960), Over(halfBlue, kBackground)));
    EXPECT_TRUE(Near(Read(540, 384), {255, 255, 255, 255}));

    c.color = Color::Red();  // changing one sprite leaves the others alone
    EXPECT_TRUE(Near(DrawAndRead(540, 384), {255, 0, 0, 255}));
    // Guards against a colour kept on the shared white texture, since A and C use the same one.
    EXPECT_TRUE(Near(Read(156, 960), ToRgba(orange)));
}

struct SortCase {
    const char* what;
    int firstLayer, firstOrder, secondLayer, secondOrder;
    bool firstOnTop;
};

class SpriteSorting : public SceneRendererTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SpriteSorting, DecidesWhichOverlappingSpriteIsOnTop) {
    const SortCase c = GetParam();
    // First is always created before Second at the same place, so with equal layer and order the
    // second one covers it.
    auto& first = AddSprite("First", {0, 0}, Color::Red());
    first.sortingLayer = c.firstLayer;
    first.sortingOrder = c.firstOrder;
    auto& second = AddSprite("Second", {0, 0}, Color::Green());
    second.sortingLayer = c.secondLayer;
    second.sortingOrder = c.secondOrder;
    const Rgba want = c.firstOnTop ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    EXPECT_TRUE(Near(DrawAndRead(540, 960), want)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteSorting,
                         ::testing::Values(SortCase{"equal: later created on top", 0, 0, 0, 0, false},
                                           SortCase{"higher order on top", 0, 5, 0, 1, true},
                                           SortCase{"negative order below", 0, 0, 0, -1, true},
                                           SortCase{"layer beats order", 1, -10, 0, 10, true},
                                           SortCase{"lower layer below", -1, 100, 0, 0, false}));

TEST_F(SceneRendererTest, HiddenOrDisabledDrawablesAreSkipped) {
    auto& hidden = AddSprite("Hidden", {0, 0}, Color::Red());
    auto& parent = engine_.CreateGameObject("Parent");
    auto& child = AddSprite("Child", {0, 0}, Color::Green());
    child.transform().SetParent(&parent.transform());
    auto& off = AddSprite("Off", {0, 0}, Color::Hex(0x0000FF));
    // Three separate reasons to skip: the object itself is inactive, its parent is inactive, or
    // just the component is disabled.
    hidden.gameObject().SetActive(false);
    parent.SetActive(false);
    off.SetEnabled(false);
    EXPECT_TRUE(Near(DrawAndRead(540, 960), kBackground));
    // Checked besides the pixel, since a drawable could be collected and still leave no trace
    // there.
    EXPECT_TRUE(engine::SceneRenderer::Collect(engine_).empty());

    // Reactivating the parent is enough to bring the child back. Off was created last, so if it
    // were drawn too, its blue would cover the green.
    parent.SetActive(true);
    EXPECT_TRUE(Near(DrawAndRead(540, 960), {0, 255, 0, 255}));
}

TEST_F(SceneRendererTest, ScreenLayersComeAfterTheWorldByTheirOwnOrder) {
    // Top is created before Bottom on purpose: creation order alone would put them the wrong way
    // round.
    auto& top = engine_.CreateGameObject("Top").AddComponent<ScreenFill>(Color::Green());
    top.sortingOrder = 2;
    auto& bottom = engine_.CreateGameObject("Bottom").AddComponent<ScreenFill>(Color::Red());
    bottom.sortingOrder = 1;
    auto& world = AddSprite("World", {0, 0}, Color::White());
    world.sortingLayer = 100;  // no world layer rises above the screen

    const auto order = engine::SceneRenderer::Collect(engine_);
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], &world);
    EXPECT_EQ(order[1], &bottom);
    EXPECT_EQ(order[2], &top);
    EXPECT_TRUE(Near(DrawAndRead(540, 960), {0, 255, 0, 255}));
}

TEST_F(SceneRendererTest, SpriteFollowsItsObjectsRotationScaleAndTheCamera) {
    auto& cam = engine_.CreateGameObject("Main Camera").AddComponent<engine::Camera>();
    cam.backgroundColor = Color::Black();
    // Camera and bar both sit at x = 10, so the bar appears at the canvas centre. With the camera
    // ignored it would be at 540 + 1920, off the surface.
    cam.transform().localPosition = {10, 0, 0};
    auto& s = AddSprite("Bar", {10, 0}, Color::White());
    s.size = {4, 0.5f};  // 768 x 96 canvas units, lying flat
    // Lying flat, the bar covers x 156..924 and y 912..1008, so x = 840 is inside it and y = 660
    // is above it.
    EXPECT_TRUE(Near(DrawAndRead(540 + 300, 960), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(Read(540, 960 - 300), {0, 0, 0, 255}));

    s.transform().localRotation = 90;  // counter-clockwise: now standing up
    EXPECT_TRUE(Near(DrawAndRead(540, 960 - 300), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(Read(540 + 300, 960), {0, 0, 0, 255}));

    // Scale works along the sprite's own axis, before rotation. The upright bar shrinks from y
    // 576..1344 to y 768..1152, so y = 810 is still covered and y = 660 no longer is. Scaling
    // after rotation would have thinned it instead.
    s.transform().localScale = {0.5f, 1, 1};  // half as long
    EXPECT_TRUE(Near(DrawAndRead(540, 960 - 150), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(Read(540, 960 - 300), {0, 0, 0, 255}));
}

TEST_F(SceneRendererTest, FlipMirrorsTheArt) {
    // Generated before the sprite is drawn, so that its texture name can find the entry under this
    // key.
    textures().Generated("test/halves", 8, 4, [](SDL_Surface* s) {
        SDL_Rect left{0, 0, 4, 4}, right{4, 0, 4, 4};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    });
    auto& s = AddSprite("Halves", {0, 0}, Color::White());
    s.texture = "test/halves";
    s.size = {4, 2};
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // The sprite covers x 156..924, so x = 340 lies well inside its left half.
    EXPECT_TRUE(Near(DrawAndRead(540 - 200, 960), red));
    s.flipX = true;
    EXPECT_TRUE(Near(DrawAndRead(540 - 200, 960), blue));
    // flipX is still set, so two mirrorings cancel out and red returns to the left.
    s.transform().localScale = {-1, 1, 1};  // a mirrored object flips back
    EXPECT_TRUE(Near(DrawAndRead(540 - 200, 960), red));

    // A quarter turn counter-clockwise in the world lifts the right (blue) end to the top.
    s.flipX = false;
    s.transform().localScale = {1, 1, 1};
    s.transform().localRotation = 90;
    EXPECT_TRUE(Near(DrawAndRead(540, 960 - 200), blue));
    EXPECT_TRUE(Near(Read(540, 960 + 200), red));
}

TEST_F(SceneRendererTest, TextureOverrideAndSourceWinOverTheName) {
    auto& s = AddSprite("Art", {0, 0}, Color::White());
    s.texture = "art/missing.png";
    engine::Texture* green = textures().Generated("test/green", 4, 4, [](SDL_Surface* surf) {
        SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 0, 255, 0, 255));
    });
    int made = 0;
    // The lambda captures the counter by reference, so nothing may draw this sprite after the test
    // body has ended.
    s.textureSource = [&](engine::Renderer& r) {
        ++made;
        return r.textures().Generated("test/red", 4, 4, [](SDL_Surface* surf) {
            SDL_FillRect(surf, nullptr, SDL_MapRGBA(surf->format, 255, 0, 0, 255));
        });
    };
    // The named file plays no part in the result: the source's red is shown.
    EXPECT_TRUE(Near(DrawAndRead(540, 960), {255, 0, 0, 255}));
    s.textureOverride = green;
    EXPECT_TRUE(Near(DrawAndRead(540, 960), {0, 255, 0, 255}));
    // Still 1 after the second draw: with an override set, the source is not asked at all.
    EXPECT_EQ(made, 1);
}

TEST(SpriteSvgSize, BucketsRoundUpInQuarterOctaves) {
    struct Case {
        float pixels;
        int bucket;
    };
    // Each doubling is split into four equal steps, with 8 as the smallest result. From 64 to 128
    // the steps are 80, 96, 112 and 128, so 100 gives 112. From 256 they are 64 apart, so 257
    // gives 320.
    for (Case c : {Case{1, 8}, Case{8, 8}, Case{9, 10}, Case{100, 112}, Case{112, 112}, Case{210, 224}, Case{257, 320},
                   Case{1000, 1024}}) {
        EXPECT_EQ(engine::Sprite::SvgPixelBucket(c.pixels), c.bucket) << c.pixels;
        // Rounding must go up, never down, or the art would be rasterised smaller than it is shown
        // and look blurred.
        EXPECT_GE(engine::Sprite::SvgPixelBucket(c.pixels), c.pixels);
    }
}

}  // namespace
