/*
 * Exercises the path from the window system to the engine and back out to a picture. One group
 * draws a scene and saves it through the backend, checking files, pixels and error texts, also
 * when the backend is wrapped or draws nothing. The other builds SDL events by hand and sends them
 * through the translator into an engine, then reads the engine's input state, quit flag or
 * component hooks. Pointer tests depend on three coordinate steps: window units to output pixels
 * to the 1080 by 1920 canvas.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderFixtures.h"
#include "platform/AutomationRunner.h"
#include "render/SdlEventTranslator.h"
#include "render/Sprite.h"

using engine::Color;
using engine::Key;
using engine::Vec2;
using render_test::Near;

namespace {

class ScreenshotTest : public render_test::SceneFixture {};

TEST_F(ScreenshotTest, SavesTheCurrentFrameAsA1080By1920Png) {
    auto& s = engine_.CreateGameObject("Marker").AddComponent<engine::Sprite>();
    s.size = {1, 1};
    s.color = Color::Red();
    engine_.RunFrames(2);
    // Running frames advances the game without drawing while drawEveryFrame is left at its
    // default, so the screenshot below has to draw the picture itself.
    EXPECT_EQ(backend_->framesDrawn(), 0) << "drawing only when asked";

    const auto dir = testing_support::FreshDataDir("shots");
    // The test does not create the sub folder, so Screenshot has to make missing parents.
    const auto file = dir / "sub" / "frame.png";
    // Success is an empty string; anything else is the error text.
    ASSERT_EQ(backend_->Screenshot(file), "");
    const engine::SurfacePtr loaded{IMG_Load(file.c_str())};
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 1080);
    EXPECT_EQ(loaded->h, 1920);
    // The sprite sits at the origin, which lands in the middle of the canvas; the corner pixel
    // below is far outside it and shows the background.
    EXPECT_TRUE(Near(render_test::PixelAt(loaded.get(), 540, 960), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(render_test::PixelAt(loaded.get(), 10, 10), render_test::kBackground));
    std::filesystem::remove_all(dir);
}

TEST_F(ScreenshotTest, UnwritablePathIsReportedNotThrown) {
    // Ordinary folders cannot be created under /proc, even by root, so the save fails whoever runs
    // the test.
    const std::string error = backend_->Screenshot("/proc/kestrava-no/such.png");
    EXPECT_NE(error, "");
    EXPECT_NE(error.find("such.png"), std::string::npos) << error;
}

TEST_F(ScreenshotTest, DrawsEveryFrameWhenAsked) {
    backend_->drawEveryFrame = true;
    engine_.RunFrames(3);
    EXPECT_EQ(backend_->framesDrawn(), 3);
}

// A host that does nothing: the runner below is only there to be wrapped, never stepped.
class IdleHost : public engine::AutomationHost {
public:
    std::string Tap(const std::string&) override { return {}; }
    std::optional<std::string> LabelText(const std::string&) override { return std::nullopt; }
    bool IsShown(const std::string&) override { return false; }
    std::string Screenshot(const std::string&) override { return {}; }
};

// The app asks whichever backend runs for its renderer and its screenshots, never for its kind.
TEST_F(ScreenshotTest, AnyBackendNamesItsRendererAndTakesScreenshots) {
    const auto dir = testing_support::FreshDataDir("any-backend");
    IdleHost host;
    engine::AutomationRunner runner(engine_, host, engine::AutomationScript::Parse("quit\n"));
    // Taken before ReleaseBackend hands the backend over, so the wrapped cases can be compared
    // with the renderer it had at the start.
    engine::Renderer* drawing = backend_->renderer();
    ASSERT_NE(drawing, nullptr);

    engine::NullBackend none;
    // Declared after host and runner, so it is destroyed before them: locals go in reverse order.
    engine::AutomationBackend wrapped(engine_.ReleaseBackend(), runner);
    struct Case {
        const char* name;
        // A reference, so the cases act on the very objects above and the last two reach the same
        // renderer by different routes.
        engine::Backend& backend;
        engine::Renderer* renderer;
        bool draws;
    };
    const Case cases[] = {
        {"nothing", none, nullptr, false},
        {"surface under a script", wrapped, drawing, true},
        {"surface", wrapped.inner(), drawing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.backend.renderer(), c.renderer);
        const auto file = dir / (std::string(c.name) + ".png");
        const std::string error = c.backend.Screenshot(file);
        // A backend that draws must return no error and leave a file; one that does not must
        // return an error and leave none.
        EXPECT_EQ(error.empty(), c.draws) << error;
        EXPECT_EQ(std::filesystem::exists(file), c.draws);
    }
    std::filesystem::remove_all(dir);
}

struct KeyCase {
    SDL_Keycode sdl;
    Key key;
};

// Two SDL keys share one engine key: the Android back button acts as Escape. A key the engine has
// no name for, such as F1, must give Unknown rather than a neighbour.
TEST(SdlKeys, MapToEngineKeys) {
    for (KeyCase c :
         {KeyCase{SDLK_ESCAPE, Key::Escape}, KeyCase{SDLK_AC_BACK, Key::Escape}, KeyCase{SDLK_RETURN, Key::Return},
          KeyCase{SDLK_a, Key::A}, KeyCase{SDLK_m, Key::M}, KeyCase{SDLK_z, Key::Z}, KeyCase{SDLK_0, Key::Num0},
          KeyCase{SDLK_9, Key::Num9}, KeyCase{SDLK_LCTRL, Key::LeftControl}, KeyCase{SDLK_F11, Key::F11},
          KeyCase{SDLK_DOWN, Key::Down}, KeyCase{SDLK_F1, Key::Unknown}}) {
        EXPECT_EQ(engine::SdlEventTranslator::KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
    }
}

// A 540 x 1200 output (scale 0.5, canvas from y = 120) seen through a window half its pixel size.
class EventTranslation : public ::testing::Test {
protected:
    // The body runs once all the members below are built. Opening a frame here gives the first
    // events a current frame in which to count as newly down or up.
    EventTranslation() { e.input().BeginFrame(); }
    // The last argument is output pixels per window unit, so a 270 by 600 window covers the 540 by
    // 1200 output.
    void Send(const SDL_Event& ev) { translator.Apply(ev, e, target.renderer(), {2, 2}); }
    // Motion and button events are different members of the SDL_Event union, so the fields must be
    // written through the one that matches the type. A which of 0 stands for a real mouse, not
    // SDL's copy of a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event ev{};
        ev.type = type;
        if (type == SDL_MOUSEMOTION) {
            ev.motion.x = x;
            ev.motion.y = y;
            ev.motion.which = which;
        } else {
            ev.button.x = x;
            ev.button.y = y;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.which = which;
        }
        return ev;
    }
    // Finger positions are fractions of the window from 0 to 1, not window units, so the pixel
    // ratio plays no part in them.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event ev{};
        ev.type = type;
        ev.tfinger.fingerId = id;
        ev.tfinger.x = x;
        ev.tfinger.y = y;
        return ev;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode k, int repeat = 0) {
        SDL_Event ev{};
        ev.type = type;
        ev.key.keysym.sym = k;
        ev.key.repeat = static_cast<Uint8>(repeat);
        return ev;
    }

    // The scale is the smaller of 540 / 1080 = 0.5 and 1200 / 1920 = 0.625. The canvas is then 960
    // pixels high, and half of the 240 left over puts its top at y = 120.
    render_test::SurfaceTarget target{540, 1200};
    engine::Engine e{testing_support::QuietOptions("events")};
    engine::SdlEventTranslator translator;
};

TEST_F(EventTranslation, MouseArrivesInCanvasUnits) {
    // Window (135, 360) -> pixels (270, 720) -> canvas (540, 1200).
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 135, 360));
    EXPECT_TRUE(e.input().pointerWentDown());
    EXPECT_EQ(e.input().pointerPosition(), (Vec2{540, 1200}));
    // Window (0, 60) is pixel (0, 120), the canvas's top left corner.
    Send(Mouse(SDL_MOUSEMOTION, 0, 60));
    EXPECT_EQ(e.input().pointerPosition(), (Vec2{0, 0}));
    Send(Mouse(SDL_MOUSEBUTTONUP, 0, 60));
    EXPECT_TRUE(e.input().pointerWentUp());
    EXPECT_FALSE(e.input().pointerHeld());
}

TEST_F(EventTranslation, TouchDrivesThePointerOnceWithOneFinger) {
    Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));  // pixels (270, 600) -> canvas (540, 960)
    EXPECT_EQ(e.input().pointerPosition(), (Vec2{540, 960}));
    // Were this copy obeyed, window (0, 0) would map to canvas (0, -240), above the canvas; the
    // unchanged position below shows it was ignored.
    Send(Mouse(SDL_MOUSEMOTION, 0, 0, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch as a mouse
    Send(Finger(SDL_FINGERDOWN, 8, 0.f, 0.f));              // a second finger
    EXPECT_EQ(e.input().pointerPosition(), (Vec2{540, 960}));
    // Lifting a finger that does not drive the pointer must not release it.
    Send(Finger(SDL_FINGERUP, 8, 0.f, 0.f));
    EXPECT_TRUE(e.input().pointerHeld());
    // The lifting event also moves the pointer: 0.25 of 540 is pixel 135, which is canvas x 270.
    Send(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
    EXPECT_FALSE(e.input().pointerHeld());
    EXPECT_EQ(e.input().pointerPosition(), (Vec2{270, 960}));
}

TEST_F(EventTranslation, KeysWheelAndQuit) {
    Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(e.input().GetKeyDown(Key::Escape));
    // A new frame clears the down and up edges but keeps the held state, which is why GetKey stays
    // true after the repeat.
    e.input().BeginFrame();
    Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1));  // auto-repeat is not a new press
    EXPECT_FALSE(e.input().GetKeyDown(Key::Escape));
    EXPECT_TRUE(e.input().GetKey(Key::Escape));
    Send(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(e.input().GetKeyUp(Key::Escape));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-step field stays 0, so the delta can only come from preciseY; the flipped
    // direction then turns 2 into -2.
    wheel.wheel.preciseY = 2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    EXPECT_FLOAT_EQ(e.input().scrollDelta(), -2);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    EXPECT_TRUE(e.quitRequested());
}

}  // namespace

namespace {

// Hears the application's pause and quit hooks.
class LifeProbe : public engine::Component {
public:
    // Hooks in the order they were called, so a test can check both their number and their
    // sequence.
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
};

TEST_F(EventTranslation, BackgroundMinimiseAndTerminationReachTheHooksOnce) {
    LifeProbe* probe = nullptr;
    // The engine owns the component; probe only points at it and is good while the object lives.
    e.Build([&] { probe = &e.CreateGameObject("probe").AddComponent<LifeProbe>(); });
    e.RunFrame(0.01f);
    auto app = [](Uint32 type) {
        SDL_Event ev{};
        ev.type = type;
        return ev;
    };
    // Window events share one type and carry what happened in a field of their own.
    auto window = [](Uint8 what) {
        SDL_Event ev{};
        ev.type = SDL_WINDOWEVENT;
        ev.window.event = what;
        return ev;
    };
    // A phone says it is going and then that it has gone: one pause.
    Send(app(SDL_APP_WILLENTERBACKGROUND));
    Send(app(SDL_APP_DIDENTERBACKGROUND));
    Send(app(SDL_APP_WILLENTERFOREGROUND));
    Send(app(SDL_APP_DIDENTERFOREGROUND));
    // A desktop window minimised and restored; losing focus is no pause.
    Send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(window(SDL_WINDOWEVENT_MINIMIZED));
    Send(window(SDL_WINDOWEVENT_RESTORED));
    Send(window(SDL_WINDOWEVENT_RESTORED));  // also sent when a maximised window is restored
    // The four background events give the first pair and the minimise and restore the second. The
    // extra restore adds nothing, since the application is not paused by then.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));

    // The system ends the app without a quit event.
    Send(app(SDL_APP_TERMINATING));
    // A quit event after the termination asks a second time, yet the quit hook must be heard once.
    Send(app(SDL_QUIT));
    EXPECT_TRUE(e.quitRequested());
    EXPECT_EQ(probe->heard.back(), "quit");
    EXPECT_EQ(std::count(probe->heard.begin(), probe->heard.end(), "quit"), 1);
}

}  // namespace
