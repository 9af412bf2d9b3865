#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/PadControl.h"
#include "platform/PadInput.h"

using engine::Input;
using engine::Key;
using engine::PadControl;
using engine::PadInput;

namespace {

constexpr float kFrame = 1.f / 60;

// One frame as the backends run it: the frame begins, held directions repeat, then the events.
struct PadFrames {
    Input in;
    PadInput pad;
    double now = 0;
    template <class Events>
    void Frame(Events events) {
        in.BeginFrame();
        pad.Tick(in, kFrame);
        now += kFrame;
        events();
    }
    void Frame() {
        Frame([] {});
    }
};

TEST(PadInputTest, EachControlPressesItsKeyAndOnlyThat) {
    const struct {
        PadControl control;
        Key key;
    } cases[] = {
        {PadControl::A, Key::Return},        {PadControl::B, Key::Escape},         {PadControl::X, Key::Num3},
        {PadControl::Y, Key::Num4},          {PadControl::Back, Key::Escape},      {PadControl::Start, Key::P},
        {PadControl::DpadUp, Key::Up},       {PadControl::DpadDown, Key::Down},    {PadControl::DpadLeft, Key::Left},
        {PadControl::DpadRight, Key::Right}, {PadControl::StickUp, Key::Up},       {PadControl::StickDown, Key::Down},
        {PadControl::StickLeft, Key::Left},  {PadControl::StickRight, Key::Right},
    };
    ASSERT_EQ(std::size(cases), engine::PadBindings().size()) << "every control has its case";
    const std::vector<Key> others = {Key::Return, Key::Escape, Key::Num3, Key::Num4, Key::P,
                                     Key::Up,     Key::Down,   Key::Left, Key::Right};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.control));
        Input in;
        PadInput pad;
        in.BeginFrame();
        pad.Press(in, 1, c.control);
        for (Key k : others) EXPECT_EQ(in.GetKeyDown(k), k == c.key) << static_cast<int>(k);
        in.BeginFrame();
        pad.Release(in, 1, c.control);
        EXPECT_TRUE(in.GetKeyUp(c.key));
        EXPECT_FALSE(in.GetKey(c.key));
    }
}

TEST(PadInputTest, ScriptNamesTheButtonsAndNothingElse) {
    for (const auto& b : engine::PadBindings()) {
        const std::string name = b.name;
        if (name.empty()) continue;
        EXPECT_EQ(engine::PadButtonFromName(name), b.control) << name;
    }
    EXPECT_EQ(engine::PadButtonNames(), "a b x y back start dpup dpdown dpleft dpright");
    for (const char* bad : {"", "A", "stickup", "guide", "dp"}) EXPECT_FALSE(engine::PadButtonFromName(bad)) << bad;
}

// The frames, from the press, on which the key went down while the control was held.
std::vector<int> DownFrames(PadControl control, int frames) {
    PadFrames f;
    std::vector<int> down;
    for (int i = 0; i < frames; ++i) {
        f.Frame([&] {
            if (i == 0) f.pad.Press(f.in, 1, control);
        });
        if (f.in.GetKeyDown(engine::PadBindingOf(control).key)) down.push_back(i);
        EXPECT_TRUE(f.in.GetKey(engine::PadBindingOf(control).key));
    }
    return down;
}

TEST(PadInputTest, AHeldDirectionRepeatsLikeAHeldKeyAndAButtonDoesNot) {
    // At 60 frames a second: the press, after 0.4 s, then every 0.125 s.
    const std::vector<int> repeats = {0, 24, 32, 39, 47, 54};
    EXPECT_EQ(DownFrames(PadControl::DpadDown, 60), repeats);
    EXPECT_EQ(DownFrames(PadControl::StickLeft, 60), repeats);
    EXPECT_EQ(DownFrames(PadControl::A, 60), std::vector<int>{0});
    EXPECT_EQ(DownFrames(PadControl::Start, 60), std::vector<int>{0});
}

TEST(PadInputTest, AReleasedDirectionStopsRepeatingAndAFreshPressWaitsTheDelayAgain) {
    PadFrames f;
    std::vector<int> down;
    for (int i = 0; i < 80; ++i) {
        f.Frame([&] {
            if (i == 0 || i == 30) f.pad.Press(f.in, 1, PadControl::DpadUp);
            if (i == 26) f.pad.Release(f.in, 1, PadControl::DpadUp);
        });
        if (f.in.GetKeyDown(Key::Up)) down.push_back(i);
    }
    EXPECT_EQ(down, (std::vector<int>{0, 24, 30, 54, 62, 69, 77}));
}

TEST(PadInputTest, ALongFrameGivesOneRepeatNotABurst) {
    Input in;
    PadInput pad;
    in.BeginFrame();
    pad.Press(in, 1, PadControl::DpadRight);
    in.BeginFrame();
    pad.Tick(in, 2.f);
    EXPECT_TRUE(in.GetKeyDown(Key::Right));
    in.BeginFrame();
    pad.Tick(in, kFrame);
    EXPECT_FALSE(in.GetKeyDown(Key::Right)) << "the next repeat waits its interval";
}

// The stick moved through positions, one a frame: which arrow is held after each, and whether
// one went down on that frame.
struct StickStep {
    float x, y;
    Key held;  // Key::Unknown: none
    bool wentDown;
};

void PlayStick(const std::vector<StickStep>& steps) {
    Input in;
    PadInput pad;
    const std::vector<Key> arrows = {Key::Up, Key::Down, Key::Left, Key::Right};
    for (size_t i = 0; i < steps.size(); ++i) {
        const StickStep& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " at " + std::to_string(s.x) + ", " + std::to_string(s.y));
        in.BeginFrame();
        pad.StickAxis(in, 1, false, s.x);
        pad.StickAxis(in, 1, true, s.y);
        for (Key k : arrows) EXPECT_EQ(in.GetKey(k), k == s.held) << static_cast<int>(k);
        const bool anyDown = std::any_of(arrows.begin(), arrows.end(), [&](Key k) { return in.GetKeyDown(k); });
        EXPECT_EQ(anyDown, s.wentDown);
    }
}

TEST(PadInputTest, TheStickPressesPastHalfWayAndLetsGoOnlyInItsDeadZone) {
    PlayStick({
        {0.2f, 0, Key::Unknown, false},  // resting hands
        {0.45f, 0, Key::Unknown, false},
        {0.55f, 0, Key::Right, true},  // past half way
        {0.4f, 0, Key::Right, false},  // trembling back under half way holds on
        {0.6f, 0, Key::Right, false},  // and past it again is no new press
        {0.31f, 0.1f, Key::Right, false},
        {0.25f, 0, Key::Unknown, false},   // into the dead zone: let go
        {0.45f, 0, Key::Unknown, false},   // out of it, under half way: nothing yet
        {0, -0.7f, Key::Up, true},         // y runs down the screen
        {0, 0.7f, Key::Down, true},        // straight across to the other side
        {-0.8f, 0.3f, Key::Left, true},    // a lean mostly to the left takes over
        {-0.4f, 0.45f, Key::Left, false},  // under half way the other way does not
        {-0.2f, 0.9f, Key::Down, true},
        {0, 0, Key::Unknown, false},
    });
}

TEST(PadInputTest, AKeyStaysDownWhileAnyControllerOrControlHoldsIt) {
    Input in;
    PadInput pad;
    in.BeginFrame();
    pad.Press(in, 1, PadControl::DpadUp);
    in.BeginFrame();
    pad.StickAxis(in, 2, true, -1.f);
    EXPECT_TRUE(in.GetKeyDown(Key::Up)) << "another controller's press is a press of its own";
    in.BeginFrame();
    pad.Release(in, 1, PadControl::DpadUp);
    EXPECT_TRUE(in.GetKey(Key::Up)) << "the other stick still holds it";
    EXPECT_FALSE(in.GetKeyUp(Key::Up));
    in.BeginFrame();
    pad.StickAxis(in, 2, true, 0);
    EXPECT_TRUE(in.GetKeyUp(Key::Up));

    // B and Back are one key: letting go of one leaves it down while the other is held.
    in.BeginFrame();
    pad.Press(in, 1, PadControl::B);
    pad.Press(in, 1, PadControl::Back);
    pad.Release(in, 1, PadControl::B);
    EXPECT_TRUE(in.GetKey(Key::Escape));
    pad.Release(in, 1, PadControl::Back);
    EXPECT_FALSE(in.GetKey(Key::Escape));
}

TEST(PadInputTest, AControllerThatGoesLetsGoOfAllItHeldAndNothingElse) {
    Input in;
    PadInput pad;
    in.BeginFrame();
    pad.Press(in, 1, PadControl::A);
    pad.StickAxis(in, 1, false, 1.f);
    pad.Press(in, 2, PadControl::Start);
    in.BeginFrame();
    pad.Remove(in, 1);
    EXPECT_TRUE(in.GetKeyUp(Key::Return));
    EXPECT_TRUE(in.GetKeyUp(Key::Right));
    EXPECT_FALSE(in.GetKey(Key::Return));
    EXPECT_FALSE(in.GetKey(Key::Right));
    EXPECT_TRUE(in.GetKey(Key::P)) << "the other controller's button stays held";
    EXPECT_FALSE(pad.Holds(1, PadControl::A));

    // Its button coming up after it went (SDL may say so late) changes nothing; the same id
    // plugged in again starts from a resting stick.
    in.BeginFrame();
    pad.Release(in, 1, PadControl::A);
    EXPECT_FALSE(in.GetKeyUp(Key::Return));
    pad.StickAxis(in, 1, true, 0.1f);
    EXPECT_FALSE(in.GetKey(Key::Right));
    in.BeginFrame();
    pad.Tick(in, 1.f);
    EXPECT_FALSE(in.GetKeyDown(Key::Right)) << "nothing of it repeats";
}

}  // namespace
