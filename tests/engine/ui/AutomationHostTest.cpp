/*
 * Drives a small menu through the automation layer, both by calling the host directly and by
 * running parsed scripts from the engine's backend. Each case builds a menu of its own, whose
 * count of plays shows whether a tap or key really reached the button. Tap and Screenshot return
 * an error text, empty on success, while a script's failure is read from its runner afterwards.
 * The loops that run scripts stop after a fixed number of frames, so a script that never finishes
 * cannot hang the tests.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/AutomationRunner.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputBlocker.h"
#include "ui/Label.h"
#include "ui/UiAutomationHost.h"
#include "ui/UiFocus.h"
#include "ui/UiInput.h"

using namespace engine;

namespace {

// The listener captures this, so a Menu must stay where it was built. The title is added before
// the button, which matters to reading the panel's text.
struct Menu : ui_test::UiScene {
    int plays = 0;
    Label* title = nullptr;
    Menu() {
        GameObject& panel = Add("MainMenu", nullptr, 0, 0, 1080, 1920);
        panel.AddComponent<Image>();
        title = &Add("Title", &panel, 0, 100, 1080, 200).AddComponent<Label>();
        title->text = "Welcome, <link=profile>commander</link>";
        // Covers x from 340 up to 740 and y from 800 up to 960; the points tapped by script below
        // are chosen from these edges.
        GameObject& play = Add("Play", &panel, 340, 800, 400, 160);
        play.AddComponent<Image>();
        play.AddComponent<Button>().AddListener([this] { ++plays; });
        Add("Text", &play, 0, 0, 400, 160).AddComponent<Label>().text = "PLAY";
        UiInput::Ensure(engine);
    }
};

TEST(UiAutomationHostTest, TapsReadsAndReportsFailures) {
    Menu m;
    std::vector<std::string> shots;
    UiAutomationHost host(m.engine);

    // Taps arrive where the platform's input does, at the start of a frame.
    m.Frame([&](Input&) { EXPECT_EQ(host.Tap("MainMenu/Play"), ""); });
    EXPECT_EQ(m.plays, 1);

    // Link tags are left out: the text is read as a player sees it.
    EXPECT_EQ(host.LabelText("MainMenu/Title"), std::optional<std::string>("Welcome, commander"));
    EXPECT_EQ(host.LabelText("MainMenu/Play"), std::optional<std::string>("PLAY")) << "a button reads as its label";
    // A panel without a label of its own reads as the first one beneath it, here the title and not
    // "PLAY".
    EXPECT_EQ(host.LabelText("MainMenu"), std::optional<std::string>("Welcome, commander"));
    EXPECT_EQ(host.LabelText("Nowhere"), std::nullopt);
    EXPECT_TRUE(host.IsShown("MainMenu/Play"));

    struct Case {
        const char* name;
        std::function<void(Menu&)> change;
        const char* path;
        const char* error;
    };
    // The blocker is 1 x 1 in the corner, nowhere near the button, and still covers it: its
    // presence counts, not its size.
    const Case failures[] = {
        {"missing path", [](Menu&) {}, "MainMenu/Nope", "no shown object at this path"},
        {"hidden", [](Menu& s) { s.engine.Find("MainMenu/Play")->SetActive(false); }, "MainMenu/Play",
         "no shown object at this path"},
        {"covered by a blocker", [](Menu& s) { s.Add("Modal", nullptr, 0, 0, 1, 1).AddComponent<InputBlocker>(); },
         "MainMenu/Play", "covered by \"Modal\""},
    };
    for (const Case& c : failures) {
        // A fresh menu each time, so the button hidden by one case is shown again in the next. No
        // plays means the refused tap was not delivered either.
        Menu s;
        UiAutomationHost h(s.engine);
        c.change(s);
        s.Frame([&](Input&) { EXPECT_EQ(h.Tap(c.path), c.error) << c.name; });
        EXPECT_EQ(s.plays, 0) << c.name;
    }
    EXPECT_FALSE(host.IsShown("MainMenu/Nope"));
    EXPECT_NE(host.Screenshot("a.png"), "") << "no screenshot function given";
    // The function returns an error text as well, and an empty one makes the screenshot a success.
    host.SetScreenshot([&](const std::string& f) {
        shots.push_back(f);
        return std::string();
    });
    EXPECT_EQ(host.Screenshot("a.png"), "");
    EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
}

TEST(UiAutomationHostTest, ScriptTapsAButtonOnce) {
    Menu m;
    UiAutomationHost host(m.engine);
    AutomationRunner runner(
        m.engine, host, AutomationScript::Parse("tap MainMenu/Play\nwaitframes 3\nexpect MainMenu/Play/Text PLAY\n"));
    // From here the engine's frames carry the script forward; the runner is not stepped by hand.
    m.engine.SetBackend(std::make_unique<AutomationBackend>(std::make_unique<NullBackend>(), runner));
    for (int i = 0; i < 20 && !runner.finished(); ++i) m.engine.RunFrame(1.f / 60);
    EXPECT_TRUE(runner.finished());
    EXPECT_FALSE(runner.failed()) << runner.failure();
    EXPECT_EQ(m.plays, 1);
}

}  // namespace

namespace {

// tapat taps whatever lies at the point, as a finger would: the button there, or nothing.
TEST(UiAutomationHostTest, TapAtTapsWhateverLiesAtThePoint) {
    Menu m;
    UiAutomationHost host(m.engine);
    // 540 880 is the button's middle and 100 1800 is bare panel. The right and bottom edges are
    // exclusive, so 740 960 misses while 739.5 959.5 still hits, which makes two plays.
    AutomationRunner runner(m.engine, host,
                            AutomationScript::Parse("tapat 540 880\nwaitframes 1\ntapat 100 1800\ntapat 740 960\n"
                                                    "tapat 739.5 959.5\nwaitframes 1\n"));
    m.engine.SetBackend(std::make_unique<AutomationBackend>(std::make_unique<NullBackend>(), runner));
    for (int i = 0; i < 20 && !runner.finished(); ++i) m.engine.RunFrame(1.f / 60);
    // A script still running has not failed either, so it is the count below, which needs the last
    // tap, that shows it got to the end.
    EXPECT_FALSE(runner.failed()) << runner.failure();
    EXPECT_EQ(m.plays, 2) << "its middle and just inside its corner; the far corner of the screen and the edge are not";
}

}  // namespace

namespace {

// Keys alone play the menu: shift+tab goes back, return presses, expectfocus checks the ring and
// says where it stands when it is not where the script expects.
TEST(UiAutomationHostTest, ScriptsMoveTheFocusWithKeysAndCheckIt) {
    struct Case {
        const char* script;
        int plays;
        const char* failure;
    };
    // The focus stands on Play before any key, as the third case shows, yet the first tab leaves
    // it there and only the second moves on to Settings. Failures name the full path from the
    // canvas, which scripts may leave out.
    const Case cases[] = {
        {"press tab\nexpectfocus MainMenu/Play\npress return\nwaitframes 1\n", 1, ""},
        {"press tab\npress tab\nexpectfocus MainMenu/Settings\npress shift+tab\nexpectfocus MainMenu/Play\n"
         "press space\nwaitframes 1\n",
         1, ""},
        {"expectfocus MainMenu/Settings\n", 0,
         "script line 1: the focus is not on \"MainMenu/Settings\": it stands on \"Canvas/MainMenu/Play\""},
        {"expectfocus MainMenu/Nope\n", 0,
         "script line 1: the focus is not on \"MainMenu/Nope\": no shown object at this path"},
    };
    for (const Case& c : cases) {
        Menu m;
        // Placed below Play and given no listener, so a press that lands here by mistake leaves
        // plays at zero.
        GameObject& settings = m.Add("Settings", m.engine.Find("MainMenu"), 340, 1000, 400, 160);
        settings.AddComponent<Image>();
        settings.AddComponent<Button>();
        UiFocus::Ensure(m.engine);
        UiAutomationHost host(m.engine);
        AutomationRunner runner(m.engine, host, AutomationScript::Parse(c.script));
        m.engine.SetBackend(std::make_unique<AutomationBackend>(std::make_unique<NullBackend>(), runner));
        for (int i = 0; i < 40 && !runner.finished(); ++i) m.engine.RunFrame(1.f / 60);
        // A script that fails counts as finished too, so this holds for the failing cases as well.
        EXPECT_TRUE(runner.finished()) << c.script;
        EXPECT_EQ(runner.failure(), c.failure) << c.script;
        EXPECT_EQ(m.plays, c.plays) << c.script;
    }
}

}  // namespace
