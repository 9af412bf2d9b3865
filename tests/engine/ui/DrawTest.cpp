/*
 * Draws widgets through a software renderer and reads the resulting pixels back, so the checks
 * rest on what reaches the screen. Most tests walk a table of cases: build a fresh scene, set
 * fields on a widget, draw the canvas once, then sample points chosen to lie clearly on one side
 * of an expected edge. A second kind of output, with a chosen size and blending path, serves the
 * slice seam test. The label tests also compare the pixels with what the label reports about its
 * links and lines, and count how often its text is rendered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "ui/FontLibrary.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ScrollView.h"
#include "ui/UiStyle.h"

using namespace engine;

namespace {

// Nothing is painted until Draw is called, and a change made to a widget afterwards shows only
// after another Draw. Tests therefore set up the scene first, draw, and then read the pixels.
struct Drawn {
    ui_test::SoftwareScreen screen;  // before the engine: it must outlive the widgets' textures
    ui_test::UiScene scene;
    void Draw() { screen.Draw(*scene.canvas); }
};

// A white 400 x 400 image at (100, 100); pixels sampled by fractions of its box.
struct FilledImage : Drawn {
    // Borrowed from the scene, which owns the component; usable for as long as this fixture lives.
    Image* image;
    FilledImage() { image = &scene.Add("Bar", nullptr, 100, 100, 400, 400).AddComponent<Image>(); }
    // Fractions outside 0 to 1 are allowed and sample outside the image: 1.1 gives x = 540, while
    // the box ends at 500. That is how a case checks that an excessive amount does not spill over
    // the edge.
    bool LitAt(float fx, float fy) const {
        return screen.Lit(static_cast<int>(100 + fx * 400), static_cast<int>(100 + fy * 400));
    }
};

TEST(ImageFillTest, LinearFillsCoverTheirShare) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        float amount;
        bool fromEnd;
        // Points that must be lit and points that must stay black. Anything in neither list is
        // left unchecked.
        std::vector<std::pair<float, float>> lit, dark;  // fractions of the box
    };
    using M = Image::FillMethod;
    // Samples stand a little off the expected edge, so rounding there cannot decide a result. Half
    // of the width ends at x = 300, and 0.48 and 0.52 sample about 8 pixels to either side. A
    // vertical quarter covers y from 400 to 500, since y grows downwards: 0.8 samples y = 420,
    // inside it, and 0.7 samples y = 380, above it.
    const Case cases[] = {
        {"horizontal 0", M::Horizontal, 0, false, {}, {{0.02f, 0.5f}, {0.5f, 0.5f}, {0.98f, 0.5f}}},
        {"horizontal half", M::Horizontal, 0.5f, false, {{0.02f, 0.5f}, {0.48f, 0.5f}}, {{0.52f, 0.5f}, {0.98f, 0.5f}}},
        {"horizontal full", M::Horizontal, 1, false, {{0.02f, 0.5f}, {0.98f, 0.5f}}, {}},
        {"horizontal half from the right", M::Horizontal, 0.5f, true, {{0.52f, 0.5f}, {0.98f, 0.5f}}, {{0.48f, 0.5f}}},
        {"horizontal above 1 is full", M::Horizontal, 3, false, {{0.98f, 0.5f}}, {{1.1f, 0.5f}}},
        {"horizontal below 0 is empty", M::Horizontal, -1, false, {}, {{0.02f, 0.5f}}},
        {"vertical quarter grows from the bottom",
         M::Vertical,
         0.25f,
         false,
         {{0.5f, 0.8f}},
         {{0.5f, 0.7f}, {0.5f, 0.1f}}},
        {"no fill ignores the amount", M::None, 0.1f, false, {{0.98f, 0.98f}}, {}},
    };
    for (const Case& c : cases) {
        // A new scene for each case, so fields that a case leaves alone hold their defaults and no
        // pixels remain from the case before.
        FilledImage f;
        f.image->fillMethod = c.method;
        f.image->fillAmount = c.amount;
        f.image->fillFromEnd = c.fromEnd;
        f.Draw();
        for (auto [x, y] : c.lit) EXPECT_TRUE(f.LitAt(x, y)) << c.name << " at " << x << "," << y;
        for (auto [x, y] : c.dark) EXPECT_FALSE(f.LitAt(x, y)) << c.name << " at " << x << "," << y;
    }
}

TEST(ImageFillTest, RadialFillSweepsClockwiseFromTheTopAndClamps) {
    // Points at the eight compass directions, halfway between centre and edge.
    const std::pair<float, float> n{0.5f, 0.2f}, ne{0.75f, 0.25f}, e{0.8f, 0.5f}, se{0.75f, 0.75f}, s{0.5f, 0.8f},
        sw{0.25f, 0.75f}, w{0.2f, 0.5f}, nw{0.25f, 0.25f};
    // Just clockwise of north, and just anticlockwise.
    const std::pair<float, float> nRight{0.55f, 0.1f}, nLeft{0.45f, 0.1f};
    struct Case {
        const char* name;
        float amount;
        bool clockwise;
        std::vector<std::pair<float, float>> lit, dark;
    };
    // A point lying exactly on the sweep's edge is left out of both lists. A clockwise quarter
    // runs from 0 to 90 degrees: nRight at about 7 and ne at 45 are lit, se at 135 is dark, and e
    // at exactly 90 is not tested. Anticlockwise the same quarter covers 270 to 360, which takes
    // in nw at 315 and nLeft at about 353, with w on the edge.
    const Case cases[] = {
        {"nothing", 0, true, {}, {nRight, ne, e, s, w, nw}},
        {"a quarter", 0.25f, true, {nRight, ne}, {se, s, sw, w, nw, nLeft}},
        {"a half", 0.5f, true, {nRight, ne, e, se}, {sw, w, nw, nLeft}},
        {"three quarters", 0.75f, true, {ne, e, se, s, sw}, {nw, nLeft}},
        {"full", 1, true, {n, ne, e, se, s, sw, w, nw}, {}},
        {"more than full clamps", 2.5f, true, {n, ne, e, se, s, sw, w, nw}, {}},
        {"less than nothing clamps", -0.5f, true, {}, {n, ne, e, s, w, nw}},
        {"a quarter anticlockwise", 0.25f, false, {nLeft, nw}, {nRight, ne, e, s}},
    };
    for (const Case& c : cases) {
        FilledImage f;
        f.image->fillMethod = Image::FillMethod::Radial360;
        f.image->fillAmount = c.amount;
        f.image->fillClockwise = c.clockwise;
        f.Draw();
        for (auto [x, y] : c.lit) EXPECT_TRUE(f.LitAt(x, y)) << c.name << " at " << x << "," << y;
        for (auto [x, y] : c.dark) EXPECT_FALSE(f.LitAt(x, y)) << c.name << " at " << x << "," << y;
    }
}

// The panel spans x 100 to 700 and y 100 to 400, so each sample is picked against those edges and
// the radius of 24.
TEST(ImageDrawTest, SlicedRoundedPanelKeepsItsCornersAndTint) {
    Drawn d;
    Image& panel = d.scene.Add("Panel", nullptr, 100, 100, 600, 300).AddComponent<Image>();
    UiStyle::MakeRounded(panel, Color::Red(), 24);
    d.Draw();
    const SDL_Color middle = d.screen.Pixel(400, 250);
    EXPECT_GT(middle.r, 240);
    EXPECT_LT(middle.g, 10);
    // This pixel is inside the rectangle but outside the arc. The arc's centre is at (124, 124),
    // about 32 pixels away diagonally, which is more than the radius of 24.
    EXPECT_EQ(d.screen.Pixel(101, 101).r, 0) << "the corner is cut round";
    // One pixel in from the edge, the limit is looser than in the middle, leaving room for a
    // slightly softened border.
    EXPECT_GT(d.screen.Pixel(400, 101).r, 200) << "the straight edge is filled";
    EXPECT_GT(d.screen.Pixel(101, 250).r, 200);
    EXPECT_EQ(d.screen.Pixel(99, 250).r, 0) << "nothing outside the rect";
}

// A software output of any size, drawn by SDL's own copies (as in the window) or blended straight
// into its frame surface (as headless).
struct Output {
    engine::Log log;
    // Members are destroyed from the last to the first, so the surface outlives the SDL renderer
    // that draws into it, and the log outlives the renderer that was given it. Keep this order
    // when adding members.
    engine::SurfacePtr frame;
    engine::RendererPtr sdl;
    std::unique_ptr<Renderer> renderer;  // its textures go before their SDL renderer

    Output(int w, int h, bool ownBlending) {
        // The dummy driver lets SDL run without a display. The last argument replaces a value that
        // is already set.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        log.SetEchoToStderr(false);
        frame.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        sdl.reset(SDL_CreateSoftwareRenderer(frame.get()));
        renderer = std::make_unique<Renderer>(sdl.get(), log);
        // Handing over the frame surface selects the engine's own blending; without this call the
        // drawing goes through SDL's copies. Both paths end in the same surface, so Grey can read
        // either.
        if (ownBlending) renderer->SetFrameSurface(frame.get());
    }
    void Draw(Canvas& canvas) {
        renderer->BeginFrame(Color::Black());
        {
            // The inner block ends the context's life before EndFrame is called.
            UiDrawContext ctx(*renderer);
            canvas.DrawWidgets(ctx);
        }
        renderer->EndFrame();
    }
    // Reads the red channel alone, which is enough because the test draws white over black and all
    // three channels are equal. The coordinates are output pixels, not canvas units, and are not
    // checked against the surface's size.
    int Grey(int x, int y) const {
        // The pitch is a row's length in bytes and may include padding, so the row is found
        // through a byte pointer first and only then indexed as 32-bit pixels.
        const auto* row = static_cast<const Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(y * frame->pitch);
        SDL_Color c;
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], frame->format, &c.r, &c.g, &c.b, &c.a);
        return c.r;
    }
};

// A translucent rounded panel whose slice lines fall between output pixels (a phone-sized window,
// a badge on the moving map). Its nine pieces must meet edge to edge: where two overlap the colour
// is laid on twice, a dark line through a dark panel; where they part, the background shows.
TEST(ImageDrawTest, SlicedPanelPiecesMeetWithoutASeamAtAnyScale) {
    struct Case {
        const char* name;
        int w, h;  // output pixels
        // In canvas units, unlike w and h; CanvasToPixels turns it into output pixels below.
        RectF rect;
        int radius;
    };
    // The rectangles are chosen to land off the pixel grid. At half scale x = 77 becomes 38.5, and
    // at two thirds x = 101 becomes about 67.3. In the 643 x 1913 window the width limits the
    // scale to about 0.6, so bars fill the rest of the height.
    const Case cases[] = {
        {"half scale, odd units", 540, 960, {77, 101, 301, 201}, 20},
        {"half scale, between units", 540, 960, {123.3f, 57.7f, 250, 150}, 20},
        {"two thirds scale", 720, 1280, {101, 203, 333, 177}, 24},
        {"a resized window, letterboxed", 643, 1913, {272.11f, 332.96f, 281.18f, 221.4f}, 10},
        {"full scale, between units", 1080, 1920, {10.5f, 20.25f, 241, 121}, 20},
    };
    for (const Case& c : cases) {
        for (const bool ownBlending : {false, true}) {
            Output out(c.w, c.h, ownBlending);  // before the engine: it must outlive the widgets' textures
            ui_test::UiScene scene;
            Image& panel = scene.Add("Panel", nullptr, c.rect.x, c.rect.y, c.rect.w, c.rect.h).AddComponent<Image>();
            // Half transparency is what makes both faults visible. One layer of white over black
            // reads about 128, two overlapping layers would read about 191, and a gap would read
            // 0.
            UiStyle::MakeRounded(panel, Color{1, 1, 1, 0.5f}, c.radius);
            const Vec2 a = out.renderer->CanvasToPixels({c.rect.x, c.rect.y});
            const Vec2 b = out.renderer->CanvasToPixels({c.rect.x + c.rect.w, c.rect.y + c.rect.h});
            // The scan keeps clear of the panel's partly covered border pixels. In the first case
            // the panel runs from 38.5 to 189 across, so the scan goes from 40 to 187.
            const int x0 = static_cast<int>(std::ceil(a.x)) + 1, x1 = static_cast<int>(std::floor(b.x)) - 2;
            const int y0 = static_cast<int>(std::ceil(a.y)) + 1, y1 = static_cast<int>(std::floor(b.y)) - 2;
            // The middle row crosses the vertical slice lines and the middle column crosses the
            // horizontal ones, and both stay away from the rounded corners.
            const int midX = (x0 + x1) / 2, midY = (y0 + y1) / 2;
            // The first sight of each piece is copied directly, later frames copy a ready-made look.
            for (int frame = 0; frame < 3; ++frame) {
                SCOPED_TRACE(std::string(c.name) + (ownBlending ? ", own blending" : ", SDL's copies") + ", frame " +
                             std::to_string(frame));
                out.Draw(*scene.canvas);
                const int middle = out.Grey(midX, midY);
                // The scans below compare everything with this pixel, so a wrong value here would
                // make them meaningless. The assertion ends the whole test, not just this case.
                ASSERT_NEAR(middle, 128, 2) << "half white over black";
                int seams = 0;
                for (int x = x0; x <= x1; ++x) {
                    // A difference of 1 is accepted as rounding. The counter rises only for a
                    // pixel that differs, and just the first three are reported, so a long seam
                    // does not flood the output.
                    if (std::abs(out.Grey(x, midY) - middle) > 1 && ++seams <= 3)
                        ADD_FAILURE() << "column " << x << " reads " << out.Grey(x, midY);
                }
                for (int y = y0; y <= y1; ++y) {
                    // The counter carries on from the columns. After three bad columns, three rows
                    // can still be reported; after six or more, none are, though they still count.
                    if (std::abs(out.Grey(midX, y) - middle) > 1 && ++seams <= 6)
                        ADD_FAILURE() << "row " << y << " reads " << out.Grey(midX, y);
                }
                EXPECT_EQ(seams, 0);
            }
        }
    }
}

TEST(CanvasDrawTest, ShownWidgetsDrawInChildOrderInsideTheirClip) {
    struct Case {
        const char* name;
        // Applied after the scene is built and before it is drawn.
        std::function<void(ui_test::UiScene&)> change;
        Uint8 r, g, b;  // at (300, 300)
    };
    // Red covers 200 to 400 and Blue 250 to 450 on both axes, so the sampled point lies in both,
    // and its colour tells which one was drawn last or that neither was.
    const Case cases[] = {
        {"later child on top", [](ui_test::UiScene&) {}, 0, 0, 255},
        {"moved first, drawn under",
         [](ui_test::UiScene& s) { s.engine.Find("Blue")->transform().SetAsFirstSibling(); }, 255, 0, 0},
        {"hidden parent hides its children", [](ui_test::UiScene& s) { s.engine.Find("Group")->SetActive(false); }, 0,
         0, 0},
        {"disabled image is not drawn",
         [](ui_test::UiScene& s) { s.engine.Find("Blue")->GetComponent<Image>()->SetEnabled(false); }, 255, 0, 0},
        {"scrolled out of the viewport is clipped",
         [](ui_test::UiScene& s) {
             // The viewport now ends at y = 250, above the sampled point at y = 300, so the
             // children that still reach that far must be cut off.
             s.engine.Find("Group")->AddComponent<ScrollView>().rectTransform().SetRect(0, 0, 1080, 250);
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        Drawn d;
        GameObject& group = d.scene.Add("Group", nullptr, 0, 0, 1080, 1920);
        d.scene.Add("Red", &group, 200, 200, 200, 200).AddComponent<Image>().color = Color::Red();
        d.scene.Add("Blue", &group, 250, 250, 200, 200).AddComponent<Image>().color = Color{0, 0, 1, 1};
        c.change(d.scene);
        d.Draw();
        const SDL_Color p = d.screen.Pixel(300, 300);
        EXPECT_EQ(p.r, c.r) << c.name;
        EXPECT_EQ(p.g, c.g) << c.name;
        EXPECT_EQ(p.b, c.b) << c.name;
    }
}

// Red text with a pure blue link, left-aligned at the top of a wide box.
struct LinkLabel : Drawn {
    Label* label;
    explicit LinkLabel(const std::string& text, float w = 1000) {
        label = &scene.Add("Text", nullptr, 40, 100, w, 600).AddComponent<Label>();
        label->text = text;
        label->alignment = Label::Align::TopLeft;
        // Text and link share no colour channel, so a pixel can be assigned to one or the other by
        // its red and blue alone.
        label->color = Color::Red();
        label->linkColor = Color{0, 0, 1, 1};
    }
    // Canvas points where the drawn text is clearly link-coloured or clearly text-coloured.
    std::vector<Vec2> Pixels(bool blue) const {
        std::vector<Vec2> out;
        for (int y = 100; y < 700; y += 2) {
            for (int x = 40; x < 1040; x += 2) {
                const SDL_Color c = screen.Pixel(x, y);
                // Softened glyph edges and empty ground meet neither condition and are skipped, so
                // each returned point lies well within a glyph.
                if (blue ? (c.b > 200 && c.r < 30) : (c.r > 200 && c.b < 30)) out.push_back({float(x), float(y)});
            }
        }
        // The points are in scan order, top row first. For a wrapped link the first one lies on
        // its upper line and the last one on its lower line, which the lookup test relies on.
        return out;
    }
};

TEST(LabelTest, LinkLookupMatchesWhereTheLinkIsDrawn) {
    struct Case {
        const char* name;
        const char* text;
        float width;
    };
    const Case cases[] = {
        {"one line", "Read <link=https://kestrava.example/terms>the terms</link> first", 1000},
        {"link wrapped over two lines",
         "Read all of <link=https://kestrava.example/terms>the terms and conditions</link>", 420},
    };
    for (const Case& c : cases) {
        LinkLabel l(c.text, c.width);
        l.Draw();
        const auto blue = l.Pixels(true), red = l.Pixels(false);
        // Without these two assertions an undrawn link would leave the loops below with nothing to
        // check, and front() and back() would be called on empty lists.
        ASSERT_FALSE(blue.empty()) << c.name << ": the link is drawn in its colour";
        ASSERT_FALSE(red.empty()) << c.name;
        for (Vec2 p : blue) {
            EXPECT_EQ(l.label->LinkAt(p), std::optional<std::string>("https://kestrava.example/terms"))
                << c.name << " at " << p.x << "," << p.y;
        }
        for (Vec2 p : red) EXPECT_EQ(l.label->LinkAt(p), std::nullopt) << c.name << " at " << p.x << "," << p.y;
        // Far outside the label's box, which ends at (1040, 700).
        EXPECT_EQ(l.label->LinkAt({1070, 1900}), std::nullopt);
        // Markup never reaches the screen or the text read back.
        EXPECT_EQ(l.label->plainText().find('<'), std::string::npos);

        // Without ever being drawn the lookup gives the same answers.
        ui_test::UiScene headless;
        // Same box, text and alignment as the drawn label, but its colours stay at their defaults:
        // the answers must come from the layout alone.
        Label& twin = headless.Add("Text", nullptr, 40, 100, c.width, 600).AddComponent<Label>();
        twin.text = c.text;
        twin.alignment = Label::Align::TopLeft;
        EXPECT_TRUE(twin.LinkAt(blue.front()).has_value()) << c.name;
        EXPECT_TRUE(twin.LinkAt(blue.back()).has_value()) << c.name;
        EXPECT_FALSE(twin.LinkAt(red.front()).has_value()) << c.name;
    }
}

TEST(LabelTest, TextIsRasterisedOnlyWhenWhatItShowsChanges) {
    Drawn d;
    Label& label = d.scene.Add("Money", nullptr, 100, 100, 600, 120).AddComponent<Label>();
    label.text = "5500$";
    struct Step {
        const char* name;
        std::function<void(Label&)> change;
        // Renders expected in that step's own frame, not a running total.
        int renders;
    };
    // The steps build on each other on one label, so their order matters. "Colour" keeps the alpha
    // of 0.5 set just before it, so the change of hue alone must cause the render. "Shown again"
    // expects 0, which means the rendered text has to survive being hidden.
    const Step steps[] = {
        {"first draw", [](Label&) {}, 1},
        {"unchanged", [](Label&) {}, 0},
        {"unchanged again", [](Label&) {}, 0},
        {"new text", [](Label& l) { l.text = "6000$"; }, 1},
        {"same text written again", [](Label& l) { l.text = "6000$"; }, 0},
        {"alpha only (fading)", [](Label& l) { l.color.a = 0.5f; }, 0},
        {"colour", [](Label& l) { l.color = UiStyle::kMoney.WithAlpha(0.5f); }, 1},
        {"size", [](Label& l) { l.fontSize = 56; }, 1},
        {"bold", [](Label& l) { l.bold = true; }, 1},
        {"box", [](Label& l) { l.rectTransform().sizeDelta.x = 700; }, 1},
        {"moved, same box", [](Label& l) { l.rectTransform().anchoredPosition.y += 50; }, 0},
        {"hidden", [](Label& l) { l.gameObject().SetActive(false); }, 0},
        {"shown again", [](Label& l) { l.gameObject().SetActive(true); }, 0},
        {"underlays",
         [](Label& l) {
             l.underlays = {{3, 3}, {-3, -3}};
         },
         1},
        {"same underlays again",
         [](Label& l) {
             l.underlays = {{3, 3}, {-3, -3}};
         },
         0},
        {"underlay colour", [](Label& l) { l.underlayColor = Color::Black(); }, 1},
        {"alpha only, underlaid", [](Label& l) { l.color.a = 0.25f; }, 0},
    };
    for (const Step& s : steps) {
        s.change(label);
        d.Draw();
        EXPECT_EQ(d.screen.renderer->textRendersThisFrame(), s.renders) << s.name;
    }
}

// An outlined, shadowed text baked into one texture looks as the dark copies drawn one by one
// under the text did, over any ground.
TEST(LabelTest, UnderlaysLookAsCopiesDrawnUnderTheText) {
    // The first offset reaches furthest and acts as the shadow; the other eight surround the text
    // at a distance of 3 and form the outline.
    const std::vector<Vec2> offsets{{4, 6}, {-3, -3}, {0, -3}, {3, -3}, {-3, 0}, {3, 0}, {-3, 3}, {0, 3}, {3, 3}};
    const Color text = Color::Hex(0xE0533D), dark = Color::Hex(0x1E2420);
    auto ground = [](Drawn& d) {
        d.scene.Add("Ground", nullptr, 0, 0, 1080, 400).AddComponent<Image>().color = Color::Hex(0x8FB85A);
    };
    // Makes a separate label moved by the given offset, so the reference picture is built from
    // ordinary labels without underlays.
    auto label = [&](Drawn& d, Vec2 at, Color c) -> Label& {
        Label& l = d.scene.Add("Text", nullptr, 100 + at.x, 100 + at.y, 360, 72).AddComponent<Label>();
        l.text = "-123HP";
        l.fontSize = 40;
        l.bold = true;
        l.color = c;
        return l;
    };
    Drawn copies;
    ground(copies);
    // Later children are drawn on top, so the dark copies have to be added before the coloured
    // text.
    for (Vec2 o : offsets) label(copies, o, dark);
    label(copies, {}, text);
    copies.Draw();

    Drawn baked;
    ground(baked);
    Label& one = label(baked, {}, text);
    one.underlays = offsets;
    one.underlayColor = dark;
    baked.Draw();
    // The text and its nine underlays together must cost a single render.
    EXPECT_EQ(baked.screen.renderer->textRendersThisFrame(), 1);

    int inked = 0, off = 0;
    for (int y = 60; y < 240; ++y) {
        for (int x = 60; x < 520; ++x) {
            const SDL_Color a = copies.screen.Pixel(x, y), b = baked.screen.Pixel(x, y);
            // Red is 30 in the outline, 143 in the ground and 224 in the text, so a value below
            // 100 can only come from dark ink. The count guards against two blank pictures passing
            // as equal.
            inked += a.r < 100;
            const int worst = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            // Judged by the worst of the three channels. Fewer than 20 such pixels are tolerated
            // among the 82,800 compared.
            off += worst > 4;
        }
    }
    EXPECT_GT(inked, 2000) << "the outline is drawn";
    EXPECT_LT(off, 20) << "pixels further than rounding from the copies drawn one by one";
}

// Checks the box twice: through the line rectangles that the label reports, and through the pixels
// actually drawn.
TEST(LabelTest, TextNeverOverflowsItsBox) {
    struct Case {
        const char* name;
        const char* text;
        float w, h;
        bool wrap;
    };
    const Case cases[] = {
        {"long sentence, short box", "Not enough money to buy this tank. Win more battles and come back later.", 500,
         100, true},
        {"one long word", "Superextraordinarilylongword", 200, 200, true},
        {"no wrap", "This line may not wrap at all", 300, 200, false},
        {"fits already", "OK", 400, 200, true},
    };
    for (const Case& c : cases) {
        Drawn d;
        Label& l = d.scene.Add("Text", nullptr, 100, 100, c.w, c.h).AddComponent<Label>();
        l.text = c.text;
        l.fontSize = 56;
        l.wrap = c.wrap;
        d.Draw();
        const RectF box = l.rect();
        for (size_t i = 0; i < l.lineCount(); ++i) {
            const RectF line = l.LineRect(i);
            // Half a unit of slack on each side allows for rounding in the layout.
            EXPECT_GE(line.x, box.x - 0.5f) << c.name;
            EXPECT_LE(line.x + line.w, box.x + box.w + 0.5f) << c.name;
            EXPECT_GE(line.y, box.y - 0.5f) << c.name;
            EXPECT_LE(line.y + line.h, box.y + box.h + 0.5f) << c.name;
        }
        if (!c.wrap) {
            EXPECT_EQ(l.lineCount(), 1u) << c.name;
        }
        // The opposite guard: text that already fits must keep the size asked for, so shrinking
        // everything would not pass.
        if (std::string(c.name) == "fits already") {
            EXPECT_EQ(l.shownFontSize(), 56) << c.name;
        }
        // Nothing drawn outside the box.
        for (int y = 0; y < 1920; y += 7) {
            // Every seventh pixel in each direction is sampled, about 42,600 per case, to keep the
            // sweep over the whole screen quick. The ground is black, so a sum above 0 outside the
            // box is stray ink.
            for (int x = 0; x < 1080; x += 7) {
                if (box.Contains({float(x), float(y)})) continue;
                const SDL_Color p = d.screen.Pixel(x, y);
                ASSERT_EQ(p.r + p.g + p.b, 0) << c.name << " at " << x << "," << y;
            }
        }
    }
}

TEST(LabelTest, MissingFontSaysWhichPackageToInstall) {
    const auto empty = testing_support::FreshDataDir("nofont");
    const char* before = std::getenv("KESTRAVA_FONT_DIR");
    // Copied at once, because setenv may invalidate the pointer that getenv returned. From here on
    // the pointer is only tested for null.
    const std::string saved = before ? before : "";
    setenv("KESTRAVA_FONT_DIR", empty.c_str(), 1);
    try {
        // A fresh engine's library has opened nothing yet, so it must look for the file.
        Engine fresh{testing_support::QuietOptions("nofont-engine")};
        fresh.service<FontLibrary>().Get(true, 40);
        // Reached only if Get returns without throwing.
        ADD_FAILURE() << "no error without the font";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos) << e.what();
    }
    // Puts the environment back for the tests that run later. A variable that was unset is removed
    // rather than set to an empty string, since the two are different states.
    if (before) {
        setenv("KESTRAVA_FONT_DIR", saved.c_str(), 1);
    } else {
        unsetenv("KESTRAVA_FONT_DIR");
    }
}

}  // namespace
