// Game controllers through SDL, as the headless backend takes them: the virtual controller a
// script plays with stands in for a real one, plugged in and pulled out while the engine runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderFixtures.h"
#include "platform/Input.h"
#include "platform/PadControl.h"
#include "platform/SdlVirtualPad.h"

using engine::Key;
using engine::PadControl;
using engine::SdlVirtualPad;

namespace {

// Down() reports in this order and sees no other keys, so a key newly bound to a controller must
// be added here to be noticed.
const std::vector<Key> kPadKeys = {Key::Return, Key::Escape, Key::Num3, Key::Num4, Key::P,
                                   Key::Up,     Key::Down,   Key::Left, Key::Right};

class GamepadTest : public render_test::SceneFixture {
protected:
    // Controller changes reach the game only when a frame runs, so the tests call this after each
    // change and before looking at the keys.
    void Frame() { engine_.RunFrame(1.f / 60); }
    const engine::Input& in() { return engine_.input(); }
    size_t taken() { return backend_->gamepads().count(); }
    // The keys that went down this frame, of those a controller presses.
    std::vector<Key> Down() {
        std::vector<Key> down;
        for (Key k : kPadKeys) {
            if (in().GetKeyDown(k)) down.push_back(k);
        }
        return down;
    }
};

TEST_F(GamepadTest, EveryButtonAndTheStickReachTheGameAsTheirKeys) {
    // The machine may have controllers of its own, so counts are compared with this number rather
    // than with zero.
    const size_t before = taken();
    SdlVirtualPad pad;
    // Plug gives back an error text, empty on success.
    ASSERT_EQ(pad.Plug(), "");
    Frame();
    ASSERT_EQ(taken(), before + 1);
    for (const engine::PadBinding& b : engine::PadBindings()) {
        // A negative number marks a binding without a button, which SetButton could not exercise.
        if (b.sdlButton < 0) continue;
        SCOPED_TRACE(b.name);
        pad.SetButton(b.control, true);
        Frame();
        // Comparing the whole list also shows that no other controller key went down with it.
        EXPECT_EQ(Down(), std::vector<Key>{b.key});
        pad.SetButton(b.control, false);
        Frame();
        EXPECT_TRUE(in().GetKeyUp(b.key));
        EXPECT_FALSE(in().GetKey(b.key));
    }

    // Negative y is up.
    pad.SetStick(0, -0.8f);
    Frame();
    EXPECT_EQ(Down(), std::vector<Key>{Key::Up});
    // Held, it repeats on the engine's frames: once more after 0.4 s of them.
    int repeats = 0;
    // 30 frames of 1/60 s are 0.5 s: past the first repeat at 0.4 s, but too short for a second.
    for (int i = 0; i < 30; ++i) {
        Frame();
        repeats += in().GetKeyDown(Key::Up) ? 1 : 0;
    }
    EXPECT_EQ(repeats, 1);
    // So small a tilt counts as letting go.
    pad.SetStick(0.3f, 0.1f);
    Frame();
    EXPECT_TRUE(in().GetKeyUp(Key::Up));
    // Both axes are off centre, but only the stronger one may press a key.
    pad.SetStick(0.9f, 0.2f);
    Frame();
    EXPECT_EQ(Down(), std::vector<Key>{Key::Right});
}

TEST_F(GamepadTest, AControllerPulledOutWhileHeldLetsGoAndPluggedInAgainPlays) {
    const size_t before = taken();  // a controller of the machine's own would count too
    SdlVirtualPad pad;
    ASSERT_EQ(pad.Plug(), "");
    Frame();
    EXPECT_EQ(taken(), before + 1);
    pad.SetButton(PadControl::A, true);
    pad.SetStick(-1, 0);
    Frame();
    ASSERT_TRUE(in().GetKey(Key::Return));
    ASSERT_TRUE(in().GetKey(Key::Left));

    ASSERT_EQ(pad.Unplug(), "");
    Frame();
    EXPECT_EQ(taken(), before);
    EXPECT_FALSE(in().GetKey(Key::Return));
    EXPECT_FALSE(in().GetKey(Key::Left));
    // Half a second again, long enough for a repeat to show if the stick were still thought held.
    for (int i = 0; i < 30; ++i) {
        Frame();
        EXPECT_TRUE(Down().empty()) << "nothing of it repeats after it went";
    }

    ASSERT_EQ(pad.Plug(), "");
    Frame();
    EXPECT_EQ(taken(), before + 1);
    pad.SetButton(PadControl::B, true);
    Frame();
    // Only Escape: the A button and the stick held before the unplugging are not remembered.
    EXPECT_EQ(Down(), std::vector<Key>{Key::Escape});
}

TEST_F(GamepadTest, SeveralControllersPlayAtOnceAndOneGoingLeavesTheOthers) {
    const size_t before = taken();
    SdlVirtualPad first, second;
    ASSERT_EQ(first.Plug(), "");
    ASSERT_EQ(second.Plug(), "");
    Frame();
    EXPECT_EQ(taken(), before + 2);
    first.SetButton(PadControl::DpadDown, true);
    second.SetButton(PadControl::X, true);
    Frame();
    EXPECT_TRUE(in().GetKey(Key::Down));
    EXPECT_TRUE(in().GetKey(Key::Num3));

    first.Unplug();
    Frame();
    EXPECT_EQ(taken(), before + 1);
    EXPECT_FALSE(in().GetKey(Key::Down));
    EXPECT_TRUE(in().GetKey(Key::Num3)) << "the other controller still holds its button";
    second.SetButton(PadControl::Start, true);
    Frame();
    // Num3 is still held but did not go down in this frame, so it is not in the list.
    EXPECT_EQ(Down(), std::vector<Key>{Key::P});
}

// Made without the fixture, because the controller has to be plugged in before the backend exists.
TEST(GamepadStartTest, AControllerThereBeforeTheGameStartsIsTakenAtOnce) {
    size_t before = 0;
    {
        engine::Engine bare(testing_support::QuietOptions("render"));
        // A throwaway engine and backend count the machine's own controllers; both are gone before
        // the real ones are made.
        before = engine::SurfaceBackend(bare).gamepads().count();
    }
    SdlVirtualPad pad;
    ASSERT_EQ(pad.Plug(), "");
    engine::Engine engine(testing_support::QuietOptions("render"));
    // The variable engine hides the namespace, yet engine:: still works, because a name before ::
    // is looked up only among namespaces and types.
    auto backend = std::make_unique<engine::SurfaceBackend>(engine);
    EXPECT_EQ(backend->gamepads().count(), before + 1);
    // Taken before the move below empties the pointer; it stays usable while the engine holds the
    // backend.
    engine::SurfaceBackend& surface = *backend;
    engine.SetBackend(std::move(backend));
    // SDL also announces the controller as an event, which this frame handles; it must not be
    // counted twice.
    engine.RunFrame(1.f / 60);
    EXPECT_EQ(surface.gamepads().count(), before + 1) << "SDL's own word of it changes nothing";
    pad.SetButton(PadControl::Y, true);
    engine.RunFrame(1.f / 60);
    EXPECT_TRUE(engine.input().GetKeyDown(Key::Num4));
}

}  // namespace
