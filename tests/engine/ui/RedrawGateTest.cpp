/*
 * Checks that a redraw gate draws a frame when something to be seen, or the input, has changed and
 * otherwise leaves the picture alone. GatedScene runs an engine frame and then lets the gate
 * decide, on a software renderer whose surface can be read back byte by byte. Most tests first run
 * frames until one is skipped, because the early ones still draw while looks settle; only then
 * does a drawn frame prove that the change caused it. Others compare whole pictures, or ask the
 * event translator which window events call for a redraw.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/Transform.h"
#include "render/RedrawGate.h"
#include "render/SceneRenderer.h"
#include "render/SdlEventTranslator.h"
#include "render/Sprite.h"
#include "render/TextureCache.h"
#include "ui/Image.h"
#include "ui/Label.h"

using namespace engine;

namespace {

// Clips its children to its own rect, as a scroll view's viewport does.
class ClipBox : public Widget {
public:
    // Returning a rectangle limits the drawing of the children to it; the last test uses this to
    // have the gate replay clipped drawing.
    std::optional<RectF> childClip() const override { return rect(); }
};

// A world sprite, an image and a label on a canvas, drawn through a redraw gate as a window
// draws its frames.
struct GatedScene {
    ui_test::SoftwareScreen screen;  // before the engine: it must outlive the widgets' textures
    ui_test::UiScene scene;
    RedrawGate gate;
    Sprite* sprite = nullptr;
    Image* image = nullptr;
    Label* label = nullptr;

    GatedScene() {
        auto& textures = screen.renderer->textures();
        // Both textures get the same colour, so going from one to the other alters no pixel. The
        // retextured case below therefore needs the gate to notice the texture itself.
        for (const char* key : {"test/a", "test/b"}) {
            textures.Generated(
                key, 8, 8, [](SDL_Surface* s) { SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255)); });
        }
        sprite = &scene.engine.CreateGameObject("Tank").AddComponent<Sprite>();
        sprite->texture = "test/a";
        sprite->size = {1, 1};
        image = &scene.Add("Panel", nullptr, 100, 1200, 400, 300).AddComponent<Image>();
        image->color = Color{0.2f, 0.4f, 0.8f, 0.9f};
        label = &scene.Add("Title", nullptr, 100, 100, 800, 120).AddComponent<Label>();
        label->text = "KESTRAVA";
    }
    // Runs a frame (with the input fed to it) and asks the gate to draw it; true when it drew.
    bool Frame(std::function<void(Input&)> feed = {}) {
        // The scripted backend's Render does nothing, so whatever reaches the surface comes from
        // the gate call below, after the engine has updated the scene.
        scene.Frame(std::move(feed));
        return gate.DrawIfChanged(scene.engine, *screen.renderer);
    }
    // Frames until one is not drawn (the first frames draw while ready-made looks are made).
    int FramesUntilStill() {
        // Returns the number of the first skipped frame, counting from 1: a result of 3 means two
        // more frames were drawn. That skipped frame has already been run and counted by the gate.
        // -1 means ten frames in a row were drawn.
        for (int i = 1; i <= 10; ++i) {
            if (!Frame()) return i;
        }
        return -1;
    }
    std::vector<uint8_t> Pixels() const {
        const auto* p = static_cast<const uint8_t*>(screen.surface->pixels);
        // Copies pitch times height bytes, so padding at the row ends would be included. Being a
        // copy, it stays as it was while later frames draw on the surface.
        return {p, p + static_cast<size_t>(screen.surface->pitch) * static_cast<size_t>(screen.surface->h)};
    }
};

TEST(RedrawGateTest, AnUnchangedFrameIsNeitherDrawnNorChanged) {
    GatedScene s;
    EXPECT_TRUE(s.Frame()) << "the first frame is always drawn";
    const int still = s.FramesUntilStill();
    ASSERT_GT(still, 0) << "a still scene kept being drawn";
    // At most two frames may be drawn after the first one.
    EXPECT_LE(still, 3) << "settling the ready-made looks took more than a frame or two";
    const std::vector<uint8_t> shown = s.Pixels();
    const int drawn = s.gate.framesDrawn();
    for (int i = 0; i < 30; ++i) EXPECT_FALSE(s.Frame()) << "still frame " << i;
    EXPECT_EQ(s.gate.framesDrawn(), drawn);
    // The 30 still frames above and the one that ended FramesUntilStill.
    EXPECT_EQ(s.gate.framesSkipped(), 31);
    EXPECT_TRUE(s.Pixels() == shown) << "a skipped frame touched the picture";
}

// Each change shows in the next frame, once; the scene is still again right after.
TEST(RedrawGateTest, WhatMovesFadesOrChangesItsTextIsDrawn) {
    struct Case {
        const char* name;
        std::function<void(GatedScene&)> change;
    };
    // Each change touches a single object directly, with no call to tell the gate. The move of
    // 0.001 has to be drawn too, so comparing positions rounded to pixels would not be enough.
    const Case cases[] = {
        {"sprite moved",
         [](GatedScene& s) {
             s.sprite->transform().localPosition = {0.5f, 0, 0};
         }},
        {"sprite moved less than a pixel",
         [](GatedScene& s) {
             s.sprite->transform().localPosition = {0.001f, 0, 0};
         }},
        {"sprite turned", [](GatedScene& s) { s.sprite->transform().SetRotation(30); }},
        {"sprite faded", [](GatedScene& s) { s.sprite->color.a = 0.5f; }},
        {"sprite retextured", [](GatedScene& s) { s.sprite->texture = "test/b"; }},
        {"sprite hidden", [](GatedScene& s) { s.sprite->gameObject().SetActive(false); }},
        {"image faded", [](GatedScene& s) { s.image->color.a = 0.3f; }},
        {"image recoloured", [](GatedScene& s) { s.image->color.r = 0.9f; }},
        {"image filled in part",
         [](GatedScene& s) {
             s.image->fillMethod = Image::FillMethod::Horizontal;
             s.image->fillAmount = 0.5f;
         }},
        {"label retexted", [](GatedScene& s) { s.label->text = "KESTRAVB"; }},
        {"label faded", [](GatedScene& s) { s.label->color.a = 0.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GatedScene s;
        s.Frame();
        // Without this wait the frame after the change might be drawn just because looks were
        // still settling, and the check would prove nothing.
        ASSERT_GT(s.FramesUntilStill(), 0);
        c.change(s);
        EXPECT_TRUE(s.Frame()) << "the change was not drawn";
        EXPECT_GT(s.FramesUntilStill(), 0) << "the scene did not come to rest again";
    }
}

// A new look is drawn directly the first time and copied ready-made from then on; the picture left
// on screen is the settled one that any later frame would draw again.
TEST(RedrawGateTest, TheStillPictureIsTheOneLaterFramesWouldDraw) {
    GatedScene s;
    s.sprite->size = {2, 2};
    s.Frame();
    ASSERT_GT(s.FramesUntilStill(), 0);
    // Angle and colour change together, giving a look the settled scene has not drawn before.
    s.sprite->transform().SetRotation(33);
    s.sprite->color = Color{1, 0.8f, 0.6f, 0.7f};
    ASSERT_TRUE(s.Frame());
    ASSERT_GT(s.FramesUntilStill(), 0);
    const std::vector<uint8_t> still = s.Pixels();
    // Nothing has changed since the last skipped frame, so the next one is drawn only because it
    // is forced. It has to repeat the picture already on the surface, byte for byte.
    s.gate.Force();
    ASSERT_TRUE(s.Frame());
    EXPECT_TRUE(s.Pixels() == still) << "the frame left on screen was not the settled one";
}

TEST(RedrawGateTest, InputOrAForcedRedrawDrawsAStillFrame) {
    struct Case {
        const char* name;
        std::function<void(Input&)> feed;
        bool force;
    };
    // The scene has no UiInput, and both pointer positions lie off the image and the label, so no
    // widget reacts. The draw has to come from the input itself, or from Force in the last case.
    const Case cases[] = {
        {"pointer moved",
         [](Input& in) {
             in.PointerMove({10, 10});
         },
         false},
        {"pointer pressed",
         [](Input& in) {
             in.PointerDown({900, 1800});
         },
         false},
        {"key pressed", [](Input& in) { in.PressKey(Key::Space); }, false},
        {"wheel turned", [](Input& in) { in.Scroll(1); }, false},
        {"window exposed", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GatedScene s;
        s.Frame();
        ASSERT_GT(s.FramesUntilStill(), 0);
        if (c.force) s.gate.Force();
        EXPECT_TRUE(s.Frame(c.feed));
        // The pressed pointer is never released here, so merely being held must not go on drawing
        // frames.
        EXPECT_FALSE(s.Frame()) << "one event draws one frame";
    }
}

TEST(RedrawGateTest, WindowEventsThatLoseThePictureForceARedraw) {
    struct Case {
        const char* name;
        uint32_t type;
        uint8_t windowEvent;
        bool redraw;
    };
    const Case cases[] = {
        {"exposed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED, true},
        {"shown", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, true},
        {"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESIZED, true},
        {"size changed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, true},
        {"restored", SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true},
        {"maximized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MAXIMIZED, true},
        {"render targets reset", SDL_RENDER_TARGETS_RESET, 0, true},
        {"moved", SDL_WINDOWEVENT, SDL_WINDOWEVENT_MOVED, false},
        {"focus gained", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED, false},
        {"pointer entered", SDL_WINDOWEVENT, SDL_WINDOWEVENT_ENTER, false},
        {"mouse moved (input draws through the engine's input)", SDL_MOUSEMOTION, 0, false},
    };
    for (const Case& c : cases) {
        SDL_Event e;
        // SDL_Event is a union; clearing it first leaves no stray bytes in the fields a case does
        // not set.
        std::memset(&e, 0, sizeof e);
        e.type = c.type;
        // The window member is only meaningful for SDL_WINDOWEVENT, so the other types leave it
        // alone and their windowEvent of 0 goes unused.
        if (c.type == SDL_WINDOWEVENT) e.window.event = c.windowEvent;
        EXPECT_EQ(SdlEventTranslator::NeedsRedraw(e), c.redraw) << c.name;
    }
}

// What the gate plays from its list is the very picture the drawables draw themselves: clips,
// partial copies, fills, triangles and text included.
TEST(RedrawGateTest, APlayedFrameIsTheFrameDrawnDirectly) {
    GatedScene s;
    s.screen.renderer->SetLookCache(false);  // both pictures from the same copies
    s.image->fillMethod = Image::FillMethod::Radial360;
    s.image->fillAmount = 0.7f;
    s.image->sprite.clear();
    GameObject& box = s.scene.Add("Box", nullptr, 600, 1150, 200, 200);
    box.AddComponent<ClipBox>();
    // Spans x 550 to 850 while the box spans 600 to 800, so the bar sticks out on both sides and
    // the clip matters.
    auto& bar = s.scene.Add("Bar", &box, -50, 50, 300, 60).AddComponent<Image>();
    // Looks up the texture that the GatedScene constructor made under this key.
    bar.generated = [](Renderer& r) { return r.textures().Find("test/b"); };
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.4f;
    s.sprite->transform().SetRotation(20);
    s.sprite->color = Color{1, 1, 1, 0.6f};
    ASSERT_TRUE(s.Frame());
    s.screen.renderer->EndFrame();
    const std::vector<uint8_t> played = s.Pixels();

    // Wipes the played picture; otherwise a direct draw that left something out could still match
    // what was there before.
    SDL_FillRect(s.screen.surface, nullptr, 0);
    // Goes round the gate and draws the same unchanged scene; no engine frame runs in between.
    SceneRenderer::DrawFrame(s.scene.engine, *s.screen.renderer);
    s.screen.renderer->EndFrame();
    EXPECT_TRUE(s.Pixels() == played);
}

}  // namespace
