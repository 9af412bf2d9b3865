/*
 * Feeds SDL events into the engine: keys, mouse, wheel and touch go to its Input, while quit and
 * background events change the application's state. Apply takes one event at a time and relies on
 * two things kept between calls: the finger acting as the pointer and whether the application is
 * paused. Positions go through the renderer's letterbox mapping, which is only read here, so after
 * a resize the layout has to be updated before pointer events are applied.
 */
#include "render/SdlEventTranslator.h"

#include <SDL.h>

#include "core/Engine.h"
#include "render/Renderer.h"

namespace engine {

// Maps a keycode, not a physical key position; a key without an entry gives Key::Unknown, which
// Apply drops. Letters and digits keep their distance from the first one: SDLK_c is 2 past SDLK_a
// and becomes Key::A + 2, so Key must hold A to Z and Num0 to Num9 consecutively and in order.
Key SdlEventTranslator::KeyFromSdl(int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int32_t>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int32_t>(Key::Num0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_KP_1:
            return Key::Num1;
        case SDLK_KP_2:
            return Key::Num2;
        case SDLK_KP_3:
            return Key::Num3;
        case SDLK_KP_4:
            return Key::Num4;
        case SDLK_F11:
            return Key::F11;
        case SDLK_F12:
            return Key::F12;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Unknown;
    }
}

// True for events after which the picture on show may be lost, uncovered or the wrong size, even
// if nothing in the scene changed.
bool SdlEventTranslator::NeedsRedraw(const SDL_Event& e) {
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) return true;
    if (e.type != SDL_WINDOWEVENT) return false;
    switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return true;
        default:
            return false;
    }
}

// Passes on changes only, so a second background event, or a restore while not paused, never
// reaches the engine.
void SdlEventTranslator::SetPaused(Engine& engine, bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    engine.SetApplicationPaused(paused);
}

void SdlEventTranslator::Apply(const SDL_Event& e, Engine& engine, const Renderer& renderer, Vec2 windowToPixels) {
    Input& in = engine.input();
    // Mouse positions come in window units: with a factor of 2, x = 100 is output pixel 200 before
    // the canvas mapping.
    auto fromWindow = [&](float x, float y) {
        return renderer.PixelsToCanvas({x * windowToPixels.x, y * windowToPixels.y});
    };
    // SDL gives touches as fractions of the window, so 0.5 on an output 1080 wide is pixel 540,
    // without windowToPixels.
    auto fromTouch = [&](float x, float y) {
        return renderer.PixelsToCanvas(
            {x * static_cast<float>(renderer.outputWidth()), y * static_cast<float>(renderer.outputHeight())});
    };
    switch (e.type) {
        case SDL_QUIT:
            engine.Quit();
            break;
        case SDL_KEYDOWN:
            // A held key keeps sending down events; only the first counts as a press.
            if (!e.key.repeat) {
                if (Key k = KeyFromSdl(e.key.keysym.sym); k != Key::Unknown) in.PressKey(k);
            }
            break;
        case SDL_KEYUP:
            if (Key k = KeyFromSdl(e.key.keysym.sym); k != Key::Unknown) in.ReleaseKey(k);
            break;
        // Touches also arrive as synthetic mouse events; those are skipped so a tap counts once.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.PointerDown(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                in.PointerUp(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                in.PointerMove(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports the opposite sign, so -1 becomes 1 and Scroll sees one
            // convention.
            const float amount = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
            in.Scroll(amount);
            break;
        }
        case SDL_FINGERDOWN:
            // The first finger down becomes the pointer and others are ignored until it lifts; a
            // negative finger_ means none is tracked.
            if (finger_ < 0) {
                finger_ = e.tfinger.fingerId;
                in.PointerDown(fromTouch(e.tfinger.x, e.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == finger_) in.PointerMove(fromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId == finger_) {
                // Lets the next finger to touch down take over; one already resting on the screen
                // does not.
                finger_ = -1;
                in.PointerUp(fromTouch(e.tfinger.x, e.tfinger.y));
            }
            break;
        // A phone sends both background events; the first one counts (the game saves then,
        // while it still may). On a desktop, minimising the window is going to the background;
        // losing focus is not.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetPaused(engine, true);
            break;
        // The system ends the app without a quit event.
        case SDL_APP_TERMINATING:
            engine.Quit();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(engine, false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(engine, true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(engine, false);
            break;
        default:
            break;
    }
}

}  // namespace engine
