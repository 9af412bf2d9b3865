#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "core/Engine.h"
#include "platform/AutomationRunner.h"
#include "platform/Input.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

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
    Engine engine{testing_support::QuietOptions("automation")};
    FakeHost host;
    std::unique_ptr<AutomationRunner> runner;
    void Start(const std::string& source) {
        runner = std::make_unique<AutomationRunner>(engine, host, AutomationScript::Parse(source));
        engine.SetBackend(std::make_unique<AutomationBackend>(std::make_unique<NullBackend>(), *runner));
    }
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
    const Case cases[] = {
        {"tap", "script:1: usage: tap PATH"},
        {"# fine\nwait soon", "script:2: \"soon\" is not a number of seconds"},
        {"fly away", "script:1: unknown command \"fly\""},
        {"tap \"Panel/Scroll View", "script:1: unclosed quote"},
        {"wait -1", "script:1: \"-1\" is not a number of seconds"},
        {"tapuntil Done 5", "script:1: usage: tapuntil PATH SECONDS TAP [TAP ...]"},
    };
    for (const auto& c : cases) {
        try {
            AutomationScript::Parse(c.source);
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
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
    const auto ok = AutomationScript::Parse(
        "wait 100000\nwait .5\nwaitframes 100000000\nwaitframes 0\ntapat 1080 1920\ntapat 0 12.5\n");
    ASSERT_EQ(ok.commands.size(), 6u);
    EXPECT_EQ(ok.commands[0].seconds, 100000.f);
    EXPECT_EQ(ok.commands[1].seconds, 0.5f);
    EXPECT_EQ(ok.commands[2].frames, 100000000);
    EXPECT_EQ(ok.commands[3].frames, 0);
    EXPECT_EQ(ok.commands[4].op, AutomationCommand::Op::TapAt);
    EXPECT_EQ(ok.commands[4].x, 1080.f);
    EXPECT_EQ(ok.commands[4].y, 1920.f);
    EXPECT_EQ(ok.commands[5].y, 12.5f);
}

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
    EXPECT_GE(run.engine.time().unscaledTime(), 0.5);
}

TEST(AutomationRunnerTest, FailingExpectationStopsWithAClearMessage) {
    ScriptedRun run;
    run.host.labels = {{"Money", "5500$"}};
    run.Start("expect Money 6000$\nscreenshot never.png\n");
    run.Frames(10);
    ASSERT_TRUE(run.runner->failed());
    EXPECT_EQ(run.runner->failure(), "script line 1: \"Money\" reads \"5500$\", expected \"6000$\"");
    EXPECT_TRUE(run.host.shots.empty()) << "nothing runs after a failure";
}

TEST(AutomationRunnerTest, WaitForTimesOutAndTapOnHiddenFails) {
    ScriptedRun a;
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
    std::string Tap(const std::string& path) override {
        std::string why = FakeHost::Tap(path);
        if (path == "Target") shown = {"Target", "Menu/Fire"};
        if (path == "Menu/Fire") shown = ++fired == 4 ? std::set<std::string>{"Goal"} : std::set<std::string>{"Target"};
        return why;
    }
};

TEST(AutomationRunnerTest, TapUntilTapsTheFirstShownOneAFrameUntilTheGoalShows) {
    ScriptedRun run;
    TurnHost host;
    host.shown = {"Target"};
    run.runner = std::make_unique<AutomationRunner>(
        run.engine, host, AutomationScript::Parse("tapuntil Goal 5 Menu/Fire Target\nscreenshot end.png\n"));
    run.engine.SetBackend(std::make_unique<AutomationBackend>(std::make_unique<NullBackend>(), *run.runner));
    const int frames = run.Frames(100);
    EXPECT_FALSE(run.runner->failed()) << run.runner->failure();
    EXPECT_EQ(host.fired, 4);
    EXPECT_EQ(host.taps.size(), 8u) << "the menu's button goes first once it shows";
    EXPECT_EQ(host.shots, (std::vector<std::string>{"end.png"})) << "then the script goes on";
    EXPECT_GE(frames, 8) << "one tap a frame";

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
    ASSERT_GE(down.size(), 3u);
    EXPECT_TRUE(down[0]);
    EXPECT_FALSE(down[1]);
    EXPECT_GE(std::count(held.begin(), held.end(), true), 6);
}

// Every key the keyboard play needs has a name a script can press.
TEST(AutomationScriptTest, TheKeyboardPlayKeysHaveNames) {
    const std::pair<const char*, Key> names[] = {
        {"tab", Key::Tab},
        {"up", Key::Up},
        {"down", Key::Down},
        {"left", Key::Left},
        {"right", Key::Right},
        {"return", Key::Return},
        {"enter", Key::Return},
        {"space", Key::Space},
        {"1", Key::Num1},
        {"2", Key::Num2},
        {"3", Key::Num3},
        {"4", Key::Num4},
        {"a", Key::A},
        {"s", Key::S},
        {"p", Key::P},
        {"escape", Key::Escape},
        {"lshift", Key::LeftShift},
        {"rshift", Key::RightShift},
    };
    for (const auto& [name, key] : names) EXPECT_EQ(KeyFromName(name), key) << name;
    const auto script = AutomationScript::Parse("press shift+tab\npress SHIFT+Tab\npress tab\nexpectfocus Menu/Play\n");
    ASSERT_EQ(script.commands.size(), 4u);
    EXPECT_TRUE(script.commands[0].shift);
    EXPECT_EQ(script.commands[0].target, "tab");
    EXPECT_TRUE(script.commands[1].shift);
    EXPECT_FALSE(script.commands[2].shift);
    EXPECT_EQ(script.commands[3].op, AutomationCommand::Op::ExpectFocus);
    EXPECT_EQ(script.commands[3].target, "Menu/Play");
}

TEST(AutomationRunnerTest, ShiftTabHoldsShiftWhileTabGoesDown) {
    ScriptedRun run;
    run.Start("press shift+tab\nwaitframes 2\n");
    struct Sampler : Component {
        std::vector<bool> tab, shift;
        void Update() override {
            tab.push_back(engine().input().GetKeyDown(Key::Tab));
            shift.push_back(engine().input().shiftHeld());
        }
    };
    auto& sampler = run.engine.CreateGameObject("sampler").AddComponent<Sampler>();
    run.Frames(10);
    ASSERT_GE(sampler.tab.size(), 2u);
    EXPECT_TRUE(sampler.tab[0]);
    EXPECT_TRUE(sampler.shift[0]);
    EXPECT_FALSE(sampler.shift[1]) << "let go with the key";
}

// pressuntil presses its key once a frame while a WHEN path is shown, waits while none is, and
// stops once the goal shows (failing when it never does).
TEST(AutomationRunnerTest, PressUntilPressesWhileItsPathsShowUntilTheGoalShows) {
    ScriptedRun run;
    run.Start("pressuntil Goal 5 return Target\n");
    struct Stage : Component {
        FakeHost* host = nullptr;
        int frame = 0, presses = 0, pressedWithoutTarget = 0;
        void Update() override {
            const bool down = engine().input().GetKeyDown(Key::Return);
            presses += down ? 1 : 0;
            if (down && !host->shown.count("Target")) ++pressedWithoutTarget;
            ++frame;
            // The target shows for frames 3 to 7, hides, and the goal shows at frame 12.
            if (frame == 3) host->shown.insert("Target");
            if (frame == 8) host->shown.erase("Target");
            if (frame == 12) host->shown.insert("Goal");
        }
    };
    auto& stage = run.engine.CreateGameObject("stage").AddComponent<Stage>();
    stage.host = &run.host;
    run.Frames(100);
    EXPECT_FALSE(run.runner->failed()) << run.runner->failure();
    EXPECT_EQ(stage.presses, 5);
    EXPECT_EQ(stage.pressedWithoutTarget, 0);

    ScriptedRun late;
    late.Start("pressuntil Goal 0.2 return\n");
    late.Frames(100);
    EXPECT_EQ(late.runner->failure(), "script line 1: \"Goal\" was not shown within the time allowed");
}

}  // namespace
