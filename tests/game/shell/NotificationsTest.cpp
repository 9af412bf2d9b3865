/*
 * Runs the notification service from message to screen in small engines with a fixed
 * quarter-second frame. A message enters the queue through AddNotification or a log line, a later
 * frame turns it into an element under the holder, and a click on that element opens it in the
 * full-screen view, which stops game time until closed. World assembles these parts and hands out
 * pointers to them, and the tests count frames to check how long things last. The service is
 * reached through the static Notifications::instance, so one World must be gone before the next is
 * built, and the fixture checks this around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "platform/Input.h"
#include "platform/LocalAccount.h"
#include "platform/Prefs.h"
#include "shell/GameClock.h"
#include "shell/NotificationFullScreen.h"
#include "shell/NotificationFullScreenClose.h"
#include "shell/NotificationHolder.h"
#include "shell/Notifications.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// With this step four seconds are exactly 16 frames, so the tests can name the very frame in which
// an element must go. A step such as 0.1 would gather rounding error and blur that edge.
engine::EngineOptions QuarterSecondFrames() {
    auto o = testing_support::QuietOptions("shell-notifications");
    o.frameTime = 0.25f;  // exact in binary, so seconds map to whole frames
    return o;
}

// An engine with the element template, the service and (when asked) the full-screen view,
// assembled the way the menu scene holds them.
struct World {
    // The template is registered first because the service is handed a pointer to it. Without a
    // view, closer, viewText and closeButton stay null, so such a World must not be asked for
    // panelShown.
    explicit World(bool errors = true, bool warnings = true, bool withView = true) {
        element = &engine.templates().Register("Notification", [](engine::GameObject& root) {
            auto& holder = root.AddComponent<NotificationHolder>();
            auto& opener = root.AddComponent<NotificationFullScreen>();
            auto& tap = root.AddComponent<engine::Button>();
            tap.tintLabel = false;  // the label wears the message's colour
            tap.AddListener([&opener] { opener._OpenInFullScreen(); });
            // The label sits on a child named "Text", and LabelOf finds it by that name. Renaming
            // the child here would break that lookup.
            holder.textObj =
                engine::Ref<engine::Label>(root.engine().CreateGameObject("Text", &root).AddComponent<engine::Label>());
        });
        engine.Build([&] {
            engine::GameObject& o = engine.CreateGameObject("Notifications");
            service = &o.AddComponent<Notifications>();
            // The switches, the template and the holder are all set before the first frame runs,
            // so no frame sees a half-assembled service.
            service->notifyAboutErrors = errors;
            service->notifyAboutWarnings = warnings;
            service->notificationPrefab = element;
            service->notificationHolder = engine.CreateGameObject("Holder", &o);
            if (withView) BuildView();
        });
    }

    // Builds the view as a tagged root that stays active, with a panel under it that is shown and
    // hidden. Only the panel's own flag tells whether the view is open.
    void BuildView() {
        engine::GameObject& view = engine.CreateGameObject("FullScreen");
        view.SetTag(NotificationFullScreen::kViewTag);
        closer = &view.AddComponent<NotificationFullScreenClose>();
        engine::GameObject& panel = engine.CreateGameObject("Panel", &view);
        closer->Panel = panel;
        engine::GameObject* at = &panel;
        // Each new object becomes the parent of the next, which gives Panel / Scroll View /
        // Viewport / Content / Text. When the loop ends, at points to the innermost object, and
        // that one gets the label.
        for (const char* name : {"Scroll View", "Viewport", "Content", "Text"}) at = &engine.CreateGameObject(name, at);
        viewText = &at->AddComponent<engine::Label>();
        auto& close = engine.CreateGameObject("Close", &panel).AddComponent<engine::Button>();
        // Copies the pointer instead of capturing this, so the listener depends on the component
        // alone and not on the World around it.
        close.AddListener([c = closer] { c->_closeFS(); });
        closeButton = &close;
        // Hidden last, once the whole tree below it stands, so every test starts with the view
        // closed.
        panel.SetActive(false);
    }

    engine::GameObject& holder() { return *service->notificationHolder; }
    // Takes the holder's children in their order, which the tests read as oldest first. The
    // pointers are good only until an element is removed, so callers ask again after running
    // frames.
    std::vector<engine::GameObject*> Shown() {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : holder().transform().children()) out.push_back(&t->gameObject());
        return out;
    }
    // Dereferences without a check, so it may be given only elements made from the template.
    static NotificationHolder& Of(engine::GameObject* e) { return *e->GetComponent<NotificationHolder>(); }
    static engine::Label& LabelOf(engine::GameObject* e) {
        return *e->transform().Find("Text")->gameObject().GetComponent<engine::Label>();
    }
    bool panelShown() { return closer->Panel->activeSelf(); }

    // Comes first so that it is destroyed last. The members below are plain pointers to objects
    // the engine or its template store holds, and World frees none of them.
    engine::Engine engine{QuarterSecondFrames()};
    const engine::Template* element = nullptr;
    Notifications* service = nullptr;
    NotificationFullScreenClose* closer = nullptr;
    engine::Label* viewText = nullptr;
    engine::Button* closeButton = nullptr;
};

// Holds no World of its own. Each test makes one as a local, which is destroyed when the test body
// ends and so before TearDown looks for a leftover instance.
class NotificationsTest : public ::testing::Test {
protected:
    // A fatal check here keeps the test body from running, so one leaked service is not reported
    // again as a string of odd failures.
    void SetUp() override { ASSERT_EQ(Notifications::instance, nullptr) << "left over from an earlier test"; }
    void TearDown() override { EXPECT_EQ(Notifications::instance, nullptr) << "the instance outlived its service"; }
};

TEST_F(NotificationsTest, QueuesOnlyRealMessagesAndForAtLeastFourSeconds) {
    struct Case {
        const char* message;
        float asked;
        bool queued;
        float duration;
    };
    // Any positive time below four seconds is raised to four, so 0.01 and 3 both give 4, while 4.5
    // and 5 stay as asked. Zero, a negative time and an empty text queue nothing at all.
    const Case cases[] = {
        {"Please wait...", 3, true, 4},
        {"Game saved to cloud", 2, true, 4},
        {"Game loaded from cloud", 5, true, 5},
        {"just over", 4.5f, true, 4.5f},
        {"tiny", 0.01f, true, 4},
        {"zero", 0, false, 0},
        {"negative", -1, false, 0},
        {"", 5, false, 0},
    };
    World w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // No frame runs in this loop, so nothing leaves the queue by itself and it must be emptied
        // by hand for the counts of 0 and 1 to hold.
        w.service->notifications.clear();
        w.service->AddNotification(c.message, c.asked);
        ASSERT_EQ(w.service->notifications.size(), c.queued ? 1u : 0u);
        // An ignored message leaves the queue empty, and calling back() on it would be undefined.
        if (!c.queued) continue;
        EXPECT_EQ(w.service->notifications.back().message, c.message);
        EXPECT_FLOAT_EQ(w.service->notifications.back().duration, c.duration);
        EXPECT_EQ(w.service->notifications.back().color, Notifications::kWhite);
    }
    w.service->notifications.clear();
    w.service->AddNotification("green", 1, engine::Color::Green());
    EXPECT_EQ(w.service->notifications.back().color, engine::Color::Green());
}

TEST_F(NotificationsTest, AnElementStaysForItsRaisedDurationOfGameTime) {
    World w;
    w.service->AddNotification("Game saved to cloud", 2);
    // The message waits in the queue until a frame runs, so the element's time starts at 0.25 s
    // and not when the message was added.
    w.engine.RunFrames(1);
    ASSERT_EQ(w.Shown().size(), 1u);
    // Shown at 0.25 s, so its 4 seconds end in the frame that reaches 4.25 s.
    w.engine.RunFrames(15);
    // Sixteen frames have run and the clock stands at 4.0 s, which is 3.75 s after the element
    // appeared.
    EXPECT_EQ(w.Shown().size(), 1u);
    w.engine.RunFrames(1);
    EXPECT_TRUE(w.Shown().empty());
    // The service's own list has to shrink together with the holder's children, otherwise a
    // finished element would go on taking one of the three places.
    EXPECT_TRUE(w.service->activeElements.empty());
}

TEST_F(NotificationsTest, ThreeAtATimeOnePerFrameOldestFirst) {
    World w;
    // Only "one" gets four seconds. The others get six, so that in the 18 frames watched here just
    // one place falls free.
    w.service->AddNotification("one", 4);
    for (const char* m : {"two", "three", "four", "five"}) w.service->AddNotification(m, 6);
    w.service->AddNotification("red", 4, Notifications::kRed);

    // On screen after each frame: one more per frame up to three; "one" leaves at the end of
    // frame 17 (shown at 0.25 s for 4 s) and "four" takes its place the frame after.
    std::vector<size_t> counts, expected;
    for (int frame = 1; frame <= 18; ++frame) {
        w.engine.RunFrames(1);
        counts.push_back(w.Shown().size());
        // The expected counts are 1, 2, 3, then 3 up to frame 16, 2 in frame 17 and 3 again in
        // frame 18. The dip shows that a place is not refilled in the frame that frees it.
        expected.push_back(frame <= 3 ? static_cast<size_t>(frame) : frame == 17 ? 2u : 3u);
    }
    EXPECT_EQ(counts, expected);
    std::vector<std::string> shown;
    for (engine::GameObject* e : w.Shown()) shown.push_back(World::Of(e).fullText);
    EXPECT_EQ(shown, (std::vector<std::string>{"two", "three", "four"}));
    // Six messages were added and four have reached the screen, so "five" and "red" are still
    // waiting.
    ASSERT_EQ(w.service->notifications.size(), 2u);
    EXPECT_EQ(w.service->notifications.front().message, "five");
    EXPECT_EQ(w.service->activeElements.size(), 3u);

    // Every element's label named "Text" wears its message's colour from the start.
    bool sawRed = false;
    // The limit of 60 frames is 15 seconds, enough for the rest to come and go. An element that
    // never left would fail the check below instead of hanging the test.
    for (int frame = 0; frame < 60 && !w.Shown().empty(); ++frame) {
        w.engine.RunFrames(1);
        for (engine::GameObject* e : w.Shown()) {
            const bool red = World::Of(e).fullText == "red";
            sawRed = sawRed || red;
            // Checked in every frame an element is on screen, its first included, so a label that
            // started white and turned red later would be caught.
            EXPECT_EQ(World::LabelOf(e).color, red ? Notifications::kRed : Notifications::kWhite);
        }
    }
    // Without this the colour check could pass with the red message never having been shown.
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(w.Shown().empty());
    EXPECT_TRUE(w.service->notifications.empty());
}

TEST_F(NotificationsTest, LongMessagesAreCutOnTheElementAndWholeInTheFullScreenView) {
    const std::string e2 = "\xC3\xA9";  // a two-byte character
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    struct Case {
        const char* what;
        std::string message;
        std::string onElement;
    };
    // The limit is 83 because a cut text is 80 characters plus three dots, so cutting at 83 or
    // below would save nothing. From 84 on the cut applies. Length is counted in characters: 83
    // two-byte ones take 166 bytes and stay whole, and 84 are cut to 80 of them, 160 bytes,
    // without splitting one.
    const Case cases[] = {
        {"80", repeat("a", 80), repeat("a", 80)},
        {"83 stays whole", repeat("a", 83), repeat("a", 83)},
        {"84 is cut", repeat("a", 83) + "b", repeat("a", 80) + "..."},
        {"long", repeat("0123456789", 20), repeat("0123456789", 8) + "..."},
        {"cut counts characters", repeat(e2, 84), repeat(e2, 80) + "..."},
        {"83 characters in more bytes", repeat(e2, 83), repeat(e2, 83)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new World for each case, so the single element on screen is surely this case's
        // message.
        World w;
        w.service->AddNotification(c.message, 5);
        w.engine.RunFrames(2);  // made, then its first Update writes the label
        auto shown = w.Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(World::LabelOf(shown[0]).text, c.onElement);
        // The holder keeps the whole message beside the shortened label, and the click below shows
        // that whole text in the view.
        EXPECT_EQ(World::Of(shown[0]).fullText, c.message);

        shown[0]->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(w.viewText->text, c.message);
    }
}

TEST_F(NotificationsTest, LogLinesBecomeNotificationsByTypeAndSwitch) {
    struct Want {
        std::string message;
        float duration;
        engine::Color color;
    };
    struct Case {
        const char* what;
        bool errors, warnings;
        engine::LogType type;
        // Built from the line's text and the stack trace the log gave it.
        std::vector<Want> (*want)(const std::string& stack);
    };
    // Exceptions and warnings give two lines, the text and then the trace, for 20 seconds each,
    // while an error gives one line for 10. The errors switch governs the warnings too: with
    // errors off and warnings on, a warning queues nothing. Assertions and plain lines are left
    // out even with both switches on.
    const Case cases[] = {
        {"exception", true, false, engine::LogType::Exception,
         [](const std::string& s) {
             return std::vector<Want>{{"Error msg: boom", 20, Notifications::kRed},
                                      {"Error in: " + s, 20, Notifications::kRed}};
         }},
        {"error", true, false, engine::LogType::Error,
         [](const std::string&) {
             return std::vector<Want>{{"Error: boom", 10, Notifications::kRed}};
         }},
        {"warning", true, true, engine::LogType::Warning,
         [](const std::string& s) {
             return std::vector<Want>{{"Warning msg: boom", 20, Notifications::kYellow},
                                      {"Warning in: " + s, 20, Notifications::kYellow}};
         }},
        {"warning switched off", true, false, engine::LogType::Warning,
         [](const std::string&) { return std::vector<Want>{}; }},
        {"warnings on but the log not listened to", false, true, engine::LogType::Warning,
         [](const std::string&) { return std::vector<Want>{}; }},
        {"error with errors off", false, true, engine::LogType::Error,
         [](const std::string&) { return std::vector<Want>{}; }},
        {"exception with errors off", false, true, engine::LogType::Exception,
         [](const std::string&) { return std::vector<Want>{}; }},
        {"assertion", true, true, engine::LogType::Assert, [](const std::string&) { return std::vector<Want>{}; }},
        {"plain line", true, true, engine::LogType::Log, [](const std::string&) { return std::vector<Want>{}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w(c.errors, c.warnings, false);
        std::string stack = "unset";
        // Learns the trace the log attached, so the expected text needs no fixed trace. The
        // starting "unset" would not match a real line if the spy were not called before the
        // comparison.
        auto spy = w.engine.log().Subscribe([&](const engine::LogEntry& e) { stack = e.stackTrace; });
        w.engine.log().Write(c.type, "boom");
        const auto want = c.want(stack);
        // The size is settled first and fatally, so the loop below cannot index past the queue.
        ASSERT_EQ(w.service->notifications.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            const Notification& got = w.service->notifications[i];
            EXPECT_EQ(got.message, want[i].message) << i;
            EXPECT_FLOAT_EQ(got.duration, want[i].duration) << i;
            EXPECT_EQ(got.color, want[i].color) << i;
        }
    }
}

TEST_F(NotificationsTest, WarningWithoutStackStillQueuesItsSecondLine) {
    World w;
    // This engine gives warnings no stack trace.
    w.engine.log().Warning("careful");
    // The second line is queued even though its trace is empty. Only its fixed prefix keeps it
    // from being an empty message, which would be ignored.
    ASSERT_EQ(w.service->notifications.size(), 2u);
    EXPECT_EQ(w.service->notifications[1].message, "Warning in: ");
}

TEST_F(NotificationsTest, ListensOnlyWhileEnabledAndNeverTwice) {
    World w;
    // Empties the queue, logs one error and counts what arrives. One means a single subscription,
    // zero none, and two would mean that enabling had subscribed again without dropping the old
    // one.
    auto errorsQueued = [&] {
        w.service->notifications.clear();
        w.engine.log().Error("e");
        return w.service->notifications.size();
    };
    EXPECT_EQ(errorsQueued(), 1u);
    w.service->SetEnabled(false);
    EXPECT_EQ(errorsQueued(), 0u);
    w.service->SetEnabled(true);
    EXPECT_EQ(errorsQueued(), 1u);
    // The same is tried through the object's active state, a second way to silence the component
    // besides its own enabled flag.
    w.service->gameObject().SetActive(false);
    EXPECT_EQ(errorsQueued(), 0u);
    w.service->gameObject().SetActive(true);
    EXPECT_EQ(errorsQueued(), 1u);

    // Gone with its object: the log must not call into it any more.
    w.engine.Destroy(&w.service->gameObject());
    // After this frame w.service points to a destroyed component, so nothing below may touch it.
    w.engine.RunFrames(1);
    EXPECT_EQ(Notifications::instance, nullptr);
    // There is nothing left to read a result from. The check is that writing to the log returns
    // without calling into the destroyed service.
    w.engine.log().Error("after");
}

TEST_F(NotificationsTest, FirstServiceWinsAndItsElementsOutliveTheSceneTheyWereRaisedIn) {
    World w;  // its own service lives in the start-up scene
    Notifications* first = w.service;
    auto& scenes = w.engine.scenes();
    // The menu scene carries a service too; loading it again must not replace the first.
    scenes.Register("Menu", [&](engine::Scene&) {
        w.engine.Build([&] {
            auto& copy = w.engine.CreateGameObject("Notifications").AddComponent<Notifications>();
            copy.notifyAboutErrors = true;
        });
    });
    scenes.Register("Battle", [](engine::Scene&) {});

    first->AddNotification("raised before", 6);
    w.engine.RunFrames(1);
    // Left in the queue when the first load happens, so both a shown element and a waiting message
    // have to come through the scene changes.
    first->AddNotification("still queued", 6);
    for (const char* scene : {"Menu", "Battle", "Menu"}) {
        SCOPED_TRACE(scene);
        scenes.LoadScene(scene);
        w.engine.RunFrames(1);
        ASSERT_EQ(Notifications::instance, first);
        int services = 0;
        // Counts the services over every object, since instance alone would not reveal a second
        // one still listening beside the first.
        w.engine.ForEachObject([&](engine::GameObject& o) { services += o.GetComponent<Notifications>() ? 1 : 0; });
        EXPECT_EQ(services, 1);
    }
    std::vector<std::string> shown;
    for (engine::GameObject* e : w.Shown()) shown.push_back(World::Of(e).fullText);
    EXPECT_EQ(shown, (std::vector<std::string>{"raised before", "still queued"}));
    // Its timer kept running through the loads: 6 s from 0.25 s.
    w.engine.RunFrames(20);
    EXPECT_EQ(w.Shown().size(), 2u);
    w.engine.RunFrames(1);
    EXPECT_EQ(w.Shown().size(), 1u);
}

TEST_F(NotificationsTest, FullScreenViewPausesGameTimeUntilClosedByButtonOrBackKeyPress) {
    struct Case {
        const char* what;
        bool byKey;
    };
    // Both ways of closing run through the same steps and must leave the same time on the element,
    // so the frame counts at the end serve both.
    for (const Case& c : {Case{"close button", false}, Case{"back key pressed", true}}) {
        SCOPED_TRACE(c.what);
        World w;
        testing_support::KeyFeed& keys = testing_support::KeyFeed::Install(w.engine);
        w.service->AddNotification("pause me", 4);
        w.engine.RunFrames(2);
        ASSERT_EQ(w.Shown().size(), 1u);
        w.Shown()[0]->GetComponent<engine::Button>()->Click();
        EXPECT_TRUE(w.panelShown());
        EXPECT_EQ(w.engine.time().timeScale(), 0.f);
        EXPECT_EQ(w.viewText->text, "pause me");

        // Game time stands still, and the element's timer with it.
        const double before = w.engine.time().time();
        // At normal speed 100 frames would be 25 seconds, far beyond the element's four, so it can
        // survive only if its timer has stopped as well.
        w.engine.RunFrames(100);
        EXPECT_EQ(w.engine.time().time(), before);
        EXPECT_EQ(w.Shown().size(), 1u);
        EXPECT_TRUE(w.panelShown());

        if (c.byKey) {
            keys.Tap(w.engine, engine::Key::Escape);
            // Read straight after the press, as the mark belongs to that press alone. The check
            // further down wants it cleared again.
            EXPECT_TRUE(w.closer->TookBackKey()) << "other back-key handlers leave this press alone";
        } else {
            w.closeButton->Click();
        }
        EXPECT_FALSE(w.panelShown());
        EXPECT_EQ(w.engine.time().timeScale(), 1.f);
        // Opened at 0.5 s, shown since 0.25 s: 3.75 s of its 4 are left.
        w.engine.RunFrames(14);
        EXPECT_FALSE(w.closer->TookBackKey()) << "the next press is someone else's";
        EXPECT_EQ(w.Shown().size(), 1u);
        w.engine.RunFrames(1);
        EXPECT_TRUE(w.Shown().empty());
    }
}

TEST_F(NotificationsTest, TheBackKeyClosesTheViewOnItsPressNotWhileHeld) {
    World w;
    testing_support::KeyFeed& keys = testing_support::KeyFeed::Install(w.engine);
    // Twenty seconds, so the element cannot run out while the key is being played through.
    w.service->AddNotification("read me", 20);
    w.engine.RunFrames(2);
    // Held down from before the view opened: no new press, so the view stays.
    keys.Frame(w.engine, [](engine::Input& in) { in.PressKey(engine::Key::Escape); });
    w.Shown()[0]->GetComponent<engine::Button>()->Click();
    // No event is fed in these two frames, so the key counts as held. A view that looked at the
    // key's state instead of its press would close here.
    keys.Frame(w.engine);
    keys.Frame(w.engine);
    EXPECT_TRUE(w.panelShown()) << "a held key is not a press";
    EXPECT_TRUE(NotificationFullScreenClose::HoldsBackKey(w.engine)) << "shown, it holds the back key";
    keys.Frame(w.engine, [](engine::Input& in) { in.ReleaseKey(engine::Key::Escape); });
    EXPECT_TRUE(w.panelShown());
    // Only after the release can the key give a new press, and that one closes the view in the
    // same frame.
    keys.Frame(w.engine, [](engine::Input& in) { in.PressKey(engine::Key::Escape); });
    EXPECT_FALSE(w.panelShown()) << "closed on the frame the key went down";
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
}

TEST_F(NotificationsTest, ClosingGivesBackTheChosenSpeed) {
    World w;
    // The speed is chosen before the view opens. Opening sets the scale to 0, so closing has to
    // bring back the chosen 2 and cannot read it from the scale.
    GameClock::SetSpeed(w.engine, 2);
    w.service->AddNotification("fast battle", 4);
    w.engine.RunFrames(2);
    w.Shown()[0]->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(w.engine.time().timeScale(), 0.f);
    w.closeButton->Click();
    EXPECT_EQ(w.engine.time().timeScale(), 2.f) << "the battle's speed, not 1";
    GameClock::SetSpeed(w.engine, 1);
    // Once the view is closed, a change of speed takes effect at once and is no longer held back
    // by the pause.
    EXPECT_EQ(w.engine.time().timeScale(), 1.f);
}

TEST_F(NotificationsTest, BackKeyLeavesTimeAloneWhileTheViewIsHidden) {
    World w;
    // Something else paused the game (a tutorial overlay); the hidden view must not resume it.
    w.engine.time().SetTimeScale(0);
    w.engine.input().PressKey(engine::Key::Escape);
    w.engine.RunFrames(3);
    // The scale is still 0 after a press with the panel hidden. A handler that closed without
    // asking whether the view was open would have set it running again.
    EXPECT_EQ(w.engine.time().timeScale(), 0.f);
}

TEST_F(NotificationsTest, OpeningWithoutAShownViewWritesNullAndKeepsTimeRunning) {
    for (bool viewHidden : {false, true}) {
        SCOPED_TRACE(viewHidden ? "view hidden" : "no view");
        // The loop's flag doubles as withView: false builds no view at all, true builds one whose
        // root is then switched off. This differs from the usual closed view, where the root stays
        // active and only the panel is hidden.
        World w(true, true, viewHidden);
        if (viewHidden) w.closer->gameObject().SetActive(false);
        std::vector<engine::LogEntry> lines;
        auto spy = w.engine.log().Subscribe([&](const engine::LogEntry& e) { lines.push_back(e); });
        w.service->AddNotification("no view", 4);
        w.engine.RunFrames(1);
        w.Shown()[0]->GetComponent<engine::Button>()->Click();
        // The spy listens from before the message is added, so exactly one line also shows that
        // queuing and showing it wrote nothing to the log.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "null");
        EXPECT_EQ(lines[0].type, engine::LogType::Log);
        EXPECT_EQ(w.engine.time().timeScale(), 1.f);
        // A plain line is never shown.
        EXPECT_TRUE(w.service->notifications.empty());
    }
}

// A battle at double speed runs game time twice as fast; a notice stays its seconds all the same.
TEST_F(NotificationsTest, ANoticeLastsItsTimeInRealSecondsAtEveryBattleSpeed) {
    // At speed 2 the 16 frames below are 8 seconds of game time and at 0.5 only 2, yet the notice,
    // raised from two seconds to four, must leave in frame 17 each time.
    for (float speed : {1.f, 2.f, 0.5f}) {
        SCOPED_TRACE(speed);
        World w;
        GameClock::SetSpeed(w.engine, speed);
        w.service->AddNotification("Game saved to cloud", 2);
        // Shown at 0.25 s: still there at 4 s, gone in the frame that reaches 4.25 s.
        w.engine.RunFrames(16);
        EXPECT_EQ(w.Shown().size(), 1u);
        w.engine.RunFrames(1);
        EXPECT_TRUE(w.Shown().empty());
        GameClock::SetSpeed(w.engine, 1);
    }
}

TEST_F(NotificationsTest, AClosedNoticeGoesOnceSeenForASecondAndNeverBeforeItWasShown) {
    struct Case {
        const char* what;
        int closeAfterFrames;  // -1: never closed
        bool closeOther;       // close an id that is not this notice's
        int goneAfterFrame;
    };
    // Frames of 0.25 s; the notice is shown in frame 1 for its 4 seconds.
    const Case cases[] = {
        {"closed while still queued", 0, false, 5},
        {"closed half a second after it showed", 2, false, 5},
        {"closed after two seconds on screen", 8, false, 9},
        {"never closed", -1, false, 17},
        {"another id closed", 2, true, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        const uint64_t id = w.service->AddNotification("Please wait...", 3);
        const uint64_t other = w.service->AddNotification("other", 30);
        ASSERT_NE(id, 0u);
        ASSERT_NE(other, id);
        int gone = 0;
        for (int frame = 1; frame <= 20 && gone == 0; ++frame) {
            // Close is called after closeAfterFrames whole frames and before the next, so 0 means
            // before anything was shown. The value -1 never matches, because frame - 1 starts at
            // 0.
            if (frame - 1 == c.closeAfterFrames) w.service->Close(c.closeOther ? 12345 : id);
            w.engine.RunFrames(1);
            bool shown = false;
            for (engine::GameObject* e : w.Shown()) shown = shown || World::Of(e).fullText == "Please wait...";
            // Frame 1 is the one that puts the notice on screen, so a missing notice counts as
            // gone only after it. Should it never leave, gone stays 0 and fails against every
            // expected frame.
            if (!shown && frame > 1) gone = frame;
        }
        EXPECT_EQ(gone, c.goneAfterFrame);
    }
    World w;
    EXPECT_EQ(w.service->AddNotification("", 3), 0u) << "an ignored call names no notice";
    // Zero is what an ignored call returns, so a caller may pass it on to Close without checking
    // it first.
    w.service->Close(0);
}

// A failed save and a cloud slot that cannot be used are told in plain words by the game itself;
// the log's own line about them is not shown too.
TEST_F(NotificationsTest, ErrorsTheGameTellsInItsOwnWordsAreNotShownAgain) {
    struct Case {
        engine::LogType type;
        std::string text;
        bool shown;
    };
    // The silenced texts are built from the constants the classes themselves expose, so the test
    // follows if their wording changes. The last row carries a silenced prefix but is a warning
    // and still shown: the exception is for errors only. A text about the cloud without the prefix
    // is shown too.
    const Case cases[] = {
        {engine::LogType::Error, std::string(engine::Prefs::kSaveFailedLog) + "\"/data/prefs.json\": no space", false},
        {engine::LogType::Error, std::string(engine::LocalAccount::kLogPrefix) + "Kestrava not written: x", false},
        {engine::LogType::Error, "Could not load the catalogue", true},
        {engine::LogType::Error, "Cloud save refused: 3 fields", true},
        {engine::LogType::Warning, std::string(engine::LocalAccount::kLogPrefix) + "copy x ignored", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        World w;
        w.engine.log().Write(c.type, c.text);
        EXPECT_EQ(w.service->notifications.empty(), !c.shown);
    }
}

}  // namespace
