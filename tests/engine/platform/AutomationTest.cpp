/*
 * Checks text scripts that play the game by themselves, from reading the text to what each command
 * does frame by frame. AutomationScript::Parse turns source into commands and throws
 * std::runtime_error at a bad line. AutomationRunner then carries the commands out while an Engine
 * on a NullBackend runs frames of 1/60 s. Taps, label reads and screenshots go to a fake host, and
 * controller commands to a fake pad that logs its changes with frame numbers. The tests compare
 * those records and the runner's failure() text with exact expected values, so the wording of
 * messages is part of what they fix.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "core/Engine.h"
#include "platform/AutomationRunner.h"
#include "platform/Input.h"
#include "platform/VirtualPad.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Stands in for the game's interface. A path can be tapped while it is in shown and has text while
// it is in labels; the two are independent, so a label can be read without being shown. Tap
// answers with an empty string for success and otherwise with the reason, which the runner puts at
// the end of its own message, as in: cannot tap "Hidden": not shown.
class FakeHost : public AutomationHost {
public:
    std::map<std::string, std::string> labels;
    std::set<std::string> shown;
    std::vector<std::string> taps, shots;
    std::string Tap(const std::string& path) override {
        if (!shown.count(path)) return "not shown";
        taps.push_back(path);
        return "";
    }
    // No value means there is no such label, which is different from a label with empty text.
    std::optional<std::string> LabelText(const std::string& path) override {
        auto it = labels.find(path);
        if (it == labels.end()) return std::nullopt;
        return it->second;
    }
    bool IsShown(const std::string& path) override { return shown.count(path) > 0; }
    std::string Screenshot(const std::string& file) override {
        shots.push_back(file);
        return "";
    }
};

// Runs the script the way the app does: the runner steps right after input polling.
struct ScriptedRun {
    // engine and host are declared before runner, so they are destroyed after the runner that was
    // built on them.
    Engine engine{testing_support::QuietOptions("automation")};
    FakeHost host;
    std::unique_ptr<AutomationRunner> runner;
    // Parsing comes first, so a bad script throws here before any backend is set. With no pad
    // given the runner gets a null pointer, which pad commands must report as a failure.
    void Start(const std::string& source, VirtualPad* pad = nullptr) {
        runner = std::make_unique<AutomationRunner>(engine, host, AutomationScript::Parse(source), pad);
        engine.SetBackend(std::make_unique<AutomationBackend>(std::make_unique<NullBackend>(), *runner));
    }
    // Steps until the script finishes or max frames have run, and returns how many ran. The cap
    // keeps a stuck script from hanging the test; at 1/60 s a frame, Frames(200) covers about 3.3
    // s of script time.
    int Frames(int max) {
        int n = 0;
        while (!runner->finished() && n < max) {
            engine.RunFrame(1.f / 60);
            ++n;
        }
        return n;
    }
};

TEST(AutomationScriptTest, BadLinesNameTheirLine) {
    struct Case {
        const char* source;
        const char* message;
    };
    // Lines are counted from 1 and comment lines count too, so the bad wait after "# fine" is
    // reported at script:2.
    const Case cases[] = {
        {"tap", "script:1: usage: tap PATH"},
        {"# fine\nwait soon", "script:2: \"soon\" is not a number of seconds"},
        {"fly away", "script:1: unknown command \"fly\""},
        {"tap \"Panel/Scroll View", "script:1: unclosed quote"},
        {"wait -1", "script:1: \"-1\" is not a number of seconds"},
        {"tapuntil Done 5", "script:1: usage: tapuntil PATH SECONDS TAP [TAP ...]"},
    };
    for (const auto& c : cases) {
        // Parse reports a bad script by throwing, so ADD_FAILURE is reached just when it returned
        // normally. It doesn't end the test, and the remaining rows still run.
        try {
            AutomationScript::Parse(c.source);
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // Quotes keep the space inside a path, while unquoted words of a text are joined by one space,
    // so the three spaces in "Hello   world" become one.
    auto ok = AutomationScript::Parse("tap \"Panel/Scroll View/Button\"\nexpect Title Hello   world\n");
    ASSERT_EQ(ok.commands.size(), 2u);
    EXPECT_EQ(ok.commands[0].target, "Panel/Scroll View/Button");
    EXPECT_EQ(ok.commands[1].text, "Hello world");
    // Line breaks are written as escapes; a backslash before anything else stays as it is.
    auto escaped = AutomationScript::Parse("expect Text \"Two\\r\\nlines\" \\\\ \\t\n");
    EXPECT_EQ(escaped.commands[0].text, "Two\r\nlines \\ \\t");
}

// Numbers a script may give are plain decimals within range: anything else is refused at its line
// rather than read as infinity, not-a-number or a value its type cannot hold.
TEST(AutomationScriptTest, NumbersAreRefusedUnlessPlainAndInRange) {
    struct Case {
        const char* source;
        const char* message;
    };
    // Rows sit just past the limits where there is one: 100000.5 seconds, 100000001 frames, x
    // 1081, y 1920.5. The last row checks that a control byte is written out as \x1b in the
    // message instead of being sent raw to the terminal.
    const Case cases[] = {
        {"wait inf", "script:1: \"inf\" is not a number of seconds"},
        {"wait nan", "script:1: \"nan\" is not a number of seconds"},
        {"wait 0x10", "script:1: \"0x10\" is not a number of seconds"},
        {"wait 1e3", "script:1: \"1e3\" is not a number of seconds"},
        {"wait +1", "script:1: \"+1\" is not a number of seconds"},
        {"wait 1.2.3", "script:1: \"1.2.3\" is not a number of seconds"},
        {"wait .", "script:1: \".\" is not a number of seconds"},
        {"wait 100000.5", "script:1: \"100000.5\" is not a number of seconds"},
        {"hold m 1e400", "script:1: \"1e400\" is not a number of seconds"},
        {"waitfor Panel infinity", "script:1: \"infinity\" is not a number of seconds"},
        {"tapuntil Goal NaN Target", "script:1: \"NaN\" is not a number of seconds"},
        {"waitframes 99999999999999999999", "script:1: \"99999999999999999999\" is not a number of frames"},
        {"waitframes 100000001", "script:1: \"100000001\" is not a number of frames"},
        {"waitframes 2.5", "script:1: \"2.5\" is not a number of frames"},
        {"waitframes -1", "script:1: \"-1\" is not a number of frames"},
        {"tapat 540", "script:1: usage: tapat X Y"},
        {"tapat 1081 10", "script:1: \"1081\" is not a canvas x from 0 to 1080"},
        {"tapat 10 1920.5", "script:1: \"1920.5\" is not a canvas y from 0 to 1920"},
        {"tapat -5 10", "script:1: \"-5\" is not a canvas x from 0 to 1080"},
        {"wait \x1b[2J", "script:1: \"\\x1b[2J\" is not a number of seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            AutomationScript::Parse(c.source);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The limits themselves are accepted, at both ends: 0 and 100000000 frames, x 0 and 1080, y
    // 1920. A number may start with its point, so .5 is good although a lone point is refused
    // above.
    const auto ok = AutomationScript::Parse(
        "wait 100000\nwait .5\nwaitframes 100000000\nwaitframes 0\ntapat 1080 1920\ntapat 0 12.5\n");
    ASSERT_EQ(ok.commands.size(), 6u);
    // These values have exact float forms, so plain equality is enough here.
    EXPECT_EQ(ok.commands[0].seconds, 100000.f);
    EXPECT_EQ(ok.commands[1].seconds, 0.5f);
    EXPECT_EQ(ok.commands[2].frames, 100000000);
    EXPECT_EQ(ok.commands[3].frames, 0);
    EXPECT_EQ(ok.commands[4].op, AutomationCommand::Op::TapAt);
    EXPECT_EQ(ok.commands[4].x, 1080.f);
    EXPECT_EQ(ok.commands[4].y, 1920.f);
    EXPECT_EQ(ok.commands[5].y, 12.5f);
}

// One script through the commands that need a host. The button is shown from the start, so waitfor
// has nothing to wait for, and the half second of waiting is about 30 frames, well inside the 200
// allowed.
TEST(AutomationRunnerTest, PassingRunTapsExpectsAndShoots) {
    ScriptedRun run;
    run.host.shown = {"Menu/Play"};
    run.host.labels = {{"Menu/Title", "KESTRAVA"}};
    run.Start("waitfor Menu/Play 1\ntap Menu/Play\nwait 0.5\nexpect Menu/Title KESTRAVA\nscreenshot a.png\nquit\n");
    run.Frames(200);
    EXPECT_TRUE(run.runner->finished());
    EXPECT_FALSE(run.runner->failed()) << run.runner->failure();
    EXPECT_EQ(run.host.taps, (std::vector<std::string>{"Menu/Play"}));
    EXPECT_EQ(run.host.shots, (std::vector<std::string>{"a.png"}));
    // Shows that wait really let engine time pass, which the taps and shots alone would not.
    EXPECT_GE(run.engine.time().unscaledTime(), 0.5);
}

TEST(AutomationRunnerTest, FailingExpectationStopsWithAClearMessage) {
    ScriptedRun run;
    run.host.labels = {{"Money", "5500$"}};
    // The screenshot is there to catch a runner that carries on: its file name would turn up in
    // shots.
    run.Start("expect Money 6000$\nscreenshot never.png\n");
    run.Frames(10);
    ASSERT_TRUE(run.runner->failed());
    EXPECT_EQ(run.runner->failure(), "script line 1: \"Money\" reads \"5500$\", expected \"6000$\"");
    EXPECT_TRUE(run.host.shots.empty()) << "nothing runs after a failure";
}

TEST(AutomationRunnerTest, WaitForTimesOutAndTapOnHiddenFails) {
    ScriptedRun a;
    // Nothing is ever put in shown, so the 0.2 s run out after about 12 frames, long before the
    // cap of 100.
    a.Start("waitfor Panel 0.2\n");
    a.Frames(100);
    EXPECT_EQ(a.runner->failure(), "script line 1: \"Panel\" was not shown within the time allowed");
    ScriptedRun b;
    b.Start("tap Hidden\n");
    b.Frames(5);
    EXPECT_EQ(b.runner->failure(), "script line 1: cannot tap \"Hidden\": not shown");
}

// A host whose objects come and go with the taps: a target opens a menu, the menu's button
// fires, and the fourth shot shows the goal.
class TurnHost : public FakeHost {
public:
    int fired = 0;
    // The base class goes first because it checks and records the tap against what was shown
    // before it; the new set replaces the old one after that.
    std::string Tap(const std::string& path) override {
        std::string why = FakeHost::Tap(path);
        if (path == "Target") shown = {"Target", "Menu/Fire"};
        // fired goes up before it is compared, so shots one to three bring the target back and the
        // fourth leaves the goal alone on screen.
        if (path == "Menu/Fire") shown = ++fired == 4 ? std::set<std::string>{"Goal"} : std::set<std::string>{"Target"};
        return why;
    }
};

TEST(AutomationRunnerTest, TapUntilTapsTheFirstShownOneAFrameUntilTheGoalShows) {
    ScriptedRun run;
    TurnHost host;
    host.shown = {"Target"};
    // Wired by hand because Start would give the runner the plain host inside ScriptedRun instead
    // of this one.
    run.runner = std::make_unique<AutomationRunner>(
        run.engine, host, AutomationScript::Parse("tapuntil Goal 5 Menu/Fire Target\nscreenshot end.png\n"));
    run.engine.SetBackend(std::make_unique<AutomationBackend>(std::make_unique<NullBackend>(), *run.runner));
    const int frames = run.Frames(100);
    EXPECT_FALSE(run.runner->failed()) << run.runner->failure();
    EXPECT_EQ(host.fired, 4);
    // Four rounds of Target then Menu/Fire make 8 taps. Target stays shown beside the open menu,
    // so the order in the script decides: were Target listed first, it would be tapped again and
    // again and the menu's button never reached.
    EXPECT_EQ(host.taps.size(), 8u) << "the menu's button goes first once it shows";
    EXPECT_EQ(host.shots, (std::vector<std::string>{"end.png"})) << "then the script goes on";
    EXPECT_GE(frames, 8) << "one tap a frame";

    // With an empty host there is neither a goal nor anything to tap, and the command still has to
    // end by its time limit.
    ScriptedRun late;
    late.Start("tapuntil Goal 0.2 Target\n");
    late.Frames(100);
    EXPECT_EQ(late.runner->failure(), "script line 1: \"Goal\" was not shown within the time allowed");
}

TEST(AutomationRunnerTest, PressIsDownForOneFrameAndHoldStaysDown) {
    ScriptedRun run;
    run.Start("press escape\nhold m 0.1\n");
    // What game code sees in its Update.
    struct Sampler : Component {
        // One entry is added per Update, so index 0 is the first frame run after the sampler was
        // added.
        std::vector<bool> down, held;
        void Update() override {
            down.push_back(engine().input().GetKeyDown(Key::Escape));
            held.push_back(engine().input().GetKey(Key::M));
        }
    };
    auto& sampler = run.engine.CreateGameObject("sampler").AddComponent<Sampler>();
    run.Frames(100);
    const auto& down = sampler.down;
    const auto& held = sampler.held;
    // Stops the test before down[0] and down[1] are read if too few frames were sampled.
    ASSERT_GE(down.size(), 3u);
    // The key is already down in the very first Update, which needs the runner to step before game
    // code does in the same frame.
    EXPECT_TRUE(down[0]);
    EXPECT_FALSE(down[1]);
    // 0.1 s at 1/60 s a frame is 6 frames; more is allowed, since the exact frame of release is
    // not what is checked.
    EXPECT_GE(std::count(held.begin(), held.end(), true), 6);
}

// The pad commands, each read into what it does.
TEST(AutomationScriptTest, PadCommandsReadTheirButtonLeanAndTime) {
    using Op = AutomationCommand::Op;
    const auto script = AutomationScript::Parse(
        "pad plug\npad a\npad dpleft\npad hold start 1.5\npad stick -0.75 1 .25\npad stick 0 -1 0\npad unplug\n");
    // All fields are compared for each command, also those it doesn't use, so the rows carry the
    // defaults there: PadControl::A and zeros. A for "pad plug" is such a default, not a button
    // press.
    struct Want {
        Op op;
        PadControl button;
        float x, y, seconds;
    };
    const Want want[] = {
        {Op::PadPlug, PadControl::A, 0, 0, 0},           {Op::PadPress, PadControl::A, 0, 0, 0},
        {Op::PadPress, PadControl::DpadLeft, 0, 0, 0},   {Op::PadHold, PadControl::Start, 0, 0, 1.5f},
        {Op::PadStick, PadControl::A, -0.75f, 1, 0.25f}, {Op::PadStick, PadControl::A, 0, -1, 0},
        {Op::PadUnplug, PadControl::A, 0, 0, 0},
    };
    // The sizes must match before the loop indexes commands by the rows of want.
    ASSERT_EQ(script.commands.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const AutomationCommand& c = script.commands[i];
        EXPECT_EQ(c.op, want[i].op);
        EXPECT_EQ(c.button, want[i].button);
        EXPECT_EQ(c.x, want[i].x);
        EXPECT_EQ(c.y, want[i].y);
        EXPECT_EQ(c.seconds, want[i].seconds);
    }
}

TEST(AutomationScriptTest, BadPadCommandsSayWhatIsWrong) {
    // The full list answers a line that fits no form, such as "pad a b". Once the second word
    // picks a form, as in "pad plug 2", the message gives the usage of that form alone.
    const std::string all =
        "script:1: usage: pad plug | pad unplug | pad BUTTON | pad hold BUTTON SECONDS | "
        "pad stick X Y SECONDS";
    // Button names are matched by case, so "A" is refused where "a" is good.
    const std::string buttons = "a controller button (a b x y back start dpup dpdown dpleft dpright)";
    const struct {
        const char* source;
        std::string message;
    } cases[] = {
        {"pad", all},
        {"pad a b", all},
        {"pad z", "script:1: \"z\" is not " + buttons},
        {"pad A", "script:1: \"A\" is not " + buttons},
        {"pad guide", "script:1: \"guide\" is not " + buttons},
        {"pad plug 2", "script:1: usage: pad plug"},
        {"pad unplug now", "script:1: usage: pad unplug"},
        {"pad hold a", "script:1: usage: pad hold BUTTON SECONDS"},
        {"pad hold up 1", "script:1: \"up\" is not " + buttons},
        {"pad hold a -1", "script:1: \"-1\" is not a number of seconds"},
        {"pad stick 0 1", "script:1: usage: pad stick X Y SECONDS"},
        {"pad stick 1.5 0 1", "script:1: \"1.5\" is not a stick position from -1 to 1"},
        {"pad stick 0 -1.01 1", "script:1: \"-1.01\" is not a stick position from -1 to 1"},
        {"pad stick -- 0 1", "script:1: \"--\" is not a stick position from -1 to 1"},
        {"pad stick +1 0 1", "script:1: \"+1\" is not a stick position from -1 to 1"},
        {"pad stick 0 0 soon", "script:1: \"soon\" is not a number of seconds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        try {
            AutomationScript::Parse(c.source);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            // message is a std::string, so this compares the characters and not the pointers.
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// A virtual controller that writes down each change, with the frame it was made on.
class FakePad : public VirtualPad {
public:
    explicit FakePad(Engine& engine) : engine_(engine) {}
    std::vector<std::string> changes;
    // When not empty, Plug gives this back as its reason, and the pad stays unplugged with nothing
    // logged.
    std::string plugFails;
    std::string Plug() override {
        if (!plugFails.empty()) return plugFails;
        plugged_ = true;
        Note("plug");
        return {};
    }
    std::string Unplug() override {
        plugged_ = false;
        Note("unplug");
        return {};
    }
    bool plugged() const override { return plugged_; }
    // Setting a button to the state it already has is not logged, so changes holds real
    // transitions. A button not seen before starts as up in the map, and letting it go first logs
    // nothing.
    void SetButton(PadControl button, bool down) override {
        if (buttons_[button] == down) return;
        buttons_[button] = down;
        Note(std::string(PadBindingOf(button).name) + (down ? " down" : " up"));
    }
    void SetStick(float x, float y) override {
        if (x == x_ && y == y_) return;
        x_ = x, y_ = y;
        // std::to_string writes six decimals and the first five characters are kept, so 1 reads
        // "1.000" and -0.5 reads "-0.50".
        Note("stick " + std::to_string(x).substr(0, 5) + " " + std::to_string(y).substr(0, 5));
    }

private:
    // Puts the engine's frame count at the time of the call in front, which lets a test check when
    // a change was made as well as its order.
    void Note(const std::string& what) { changes.push_back(std::to_string(engine_.time().frameCount()) + " " + what); }
    Engine& engine_;
    bool plugged_ = false;
    std::map<PadControl, bool> buttons_;
    float x_ = 0, y_ = 0;
};

// The game sees the controller as it stands at each frame's events, so a press lasts a frame, and
// a button let go is not pressed again (nor the stick leaned again) before a frame has seen it up.
TEST(AutomationRunnerTest, PadCommandsChangeTheControllerAFrameApart) {
    ScriptedRun run;
    FakePad pad(run.engine);
    run.Start("pad plug\npad a\npad a\npad hold a 0.05\npad stick -0.5 1 0.05\npad stick 1 0 0\npad b\npad unplug\n",
              &pad);
    run.Frames(100);
    ASSERT_FALSE(run.runner->failed()) << run.runner->failure();
    // A press lasts one count (2 to 3), and the same goes for a lean of no time (16 to 17). The
    // hold and the lean of 0.05 s are let go four counts after they start (6 to 10, 11 to 15).
    // Each command begins on the count after the one before it ended, which is what keeps two
    // presses of the same button apart.
    const std::vector<std::string> want = {
        "1 plug",
        "2 a down",
        "3 a up",  // the second press waits for a frame that sees it up
        "4 a down",
        "5 a up",
        "6 a down",  // held for 0.05 s, three frames, then let go on the next
        "10 a up",
        "11 stick -0.50 1.000",
        "15 stick 0.000 0.000",
        "16 stick 1.000 0.000",  // no time at all is still a frame's lean
        "17 stick 0.000 0.000",
        "18 b down",
        "19 b up",
        "20 unplug",
    };
    // The whole list is compared, so an extra, missing or shifted change fails the test.
    EXPECT_EQ(pad.changes, want);
}

TEST(AutomationRunnerTest, PadCommandsFailClearlyWithoutAControllerToPlay) {
    const struct {
        const char* source;
        bool hasPad;
        const char* plugFails;
        const char* failure;
    } cases[] = {
        {"pad plug", false, "", "script line 1: there is no virtual controller in this run"},
        {"wait 0\npad a", true, "", "script line 2: no virtual controller is plugged in (pad plug first)"},
        {"pad unplug", true, "", "script line 1: no virtual controller is plugged in (pad plug first)"},
        {"pad plug\npad unplug\npad stick 1 0 1", true, "",
         "script line 3: no virtual controller is plugged in (pad plug first)"},
        {"pad plug\npad plug", true, "", "script line 2: the virtual controller is already plugged in"},
        {"pad plug", true, "no joysticks here",
         "script line 1: cannot plug in the virtual controller: no joysticks here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // A new engine, runner and pad for each row, so a pad left plugged in by one script can't
        // affect the next.
        ScriptedRun run;
        FakePad pad(run.engine);
        pad.plugFails = c.plugFails;
        run.Start(c.source, c.hasPad ? &pad : nullptr);
        run.Frames(100);
        EXPECT_EQ(run.runner->failure(), c.failure);
    }
}

}  // namespace
