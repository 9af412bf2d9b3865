/*
 * Follows scene changes from the static hand-off in LoadingSellect, through the loading scene, to
 * the target scene or the menu as fallback. Each test writes the hand-off by setters, by direct
 * field writes or through Go, then runs whole frames and counts how long the loading scene stays
 * active. The log shows which target and delay were used, and a probe records the bar and the
 * error text as the loading scene is torn down. The hand-off is static and keeps its values
 * between loads, so the order of writes matters within a test, and the fixture resets it before
 * each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "scenes/shell/LoadingScene.h"
#include "shell/LoadingScreen.h"
#include "shell/LoadingSellect.h"
#include "shell/Notifications.h"
#include "shell/SceneId.h"
#include "support/TestEngine.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

// Expected word for word in the error log, on the loading screen and, after a prefix, in the
// notification.
constexpr const char* kMissing = "Probably this scene does not exist! Loading main scene...";

// What the loading screen showed at the moment its scene was taken down.
struct LastLook {
    float fill = -1;
    std::string errorText;
    bool seen = false;
};

// Made before the screen's own objects, so it goes first and still sees the bar.
class LastLookProbe : public engine::Component {
public:
    LastLook* out = nullptr;
    engine::Ref<LoadingScreen> screen;
    void OnDestroy() override {
        LoadingScreen* s = screen.get();
        // If the screen or either widget is already gone, seen stays false, and tests that need
        // these values stop at their check of it.
        if (!out || !s || !s->_progress || !s->_errorText) return;
        out->fill = s->_progress->fillAmount;
        out->errorText = s->_errorText->text;
        out->seen = true;
    }
};

engine::EngineOptions QuarterSecondFrames() {
    auto o = testing_support::QuietOptions("shell-loading");
    o.frameTime = 0.25f;  // exact in binary, so seconds map to whole frames
    return o;
}

// The game's scene list: menu 0, the loading scene, battle 2, tutorial 3. Each placeholder
// carries a LoadingSellect the way the game's scenes do.
class LoadingTest : public ::testing::Test {
protected:
    // Length of a background load in frames; the expected stays below are computed from it.
    static constexpr int kLoadFrames = 4;

    void SetUp() override {
        // The hand-off is process-wide; every test starts from its initial values.
        LoadingSellect::sceneIndex = 0;
        LoadingSellect::sceneName.clear();
        LoadingSellect::delay = 0;
        LoadingSellect::loadFromName = false;

        auto placeholder = [this](const char* name) {
            return [this, name](engine::Scene&) {
                engine.Build([&] { engine.CreateGameObject(name).AddComponent<LoadingSellect>(); });
            };
        };
        // Positions follow the order of the Register calls, so moving one would change which scene
        // an index reaches.
        engine.scenes().Register("Menu", placeholder("Menu"));
        engine.scenes().Register(LoadingSellect::kLoadingScene, [this](engine::Scene&) {
            LastLookProbe* probe = nullptr;
            // A separate Build call creates the probe before BuildLoadingScene adds its objects,
            // which is what puts the probe first in the teardown.
            engine.Build([&] { probe = &engine.CreateGameObject("Probe").AddComponent<LastLookProbe>(); });
            probe->out = &lastLook;
            probe->screen = content::BuildLoadingScene(engine);
        });
        engine.scenes().Register("Battle", placeholder("Battle"));
        engine.scenes().Register("Tutorial", placeholder("Tutorial"));
        engine.scenes().SetBackgroundLoadFrames(kLoadFrames);
        engine.scenes().LoadScene(0);
        // One frame lets the requested scene become active before the check.
        engine.RunFrames(1);
        ASSERT_EQ(active(), "Menu");
    }

    std::string active() { return engine.scenes().GetActiveScene().name(); }
    // The search result is dereferenced unchecked, so a LoadingSellect must exist when this is
    // called; the placeholder scenes each carry one.
    LoadingSellect& sellect() { return *engine.FindObjectOfType<LoadingSellect>(); }
    LoadingScreen& screen() { return *engine.FindObjectOfType<LoadingScreen>(); }

    // F_LoadScene as a button would, then the frames the loading scene stays.
    int Transition(const std::function<void(LoadingSellect&)>& write) {
        // The write comes first because F_LoadScene starts a load with whatever the hand-off holds
        // at that point.
        return Through([&] {
            write(sellect());
            sellect().F_LoadScene();
        });
    }
    // The frames the loading scene stays after go has asked for it.
    int Through(const std::function<void()>& go) {
        // Cleared so that the checks after a transition see only its own log lines and teardown
        // values.
        lastLook = {};
        log.clear();
        go();
        engine.RunFrames(1);
        EXPECT_EQ(active(), LoadingSellect::kLoadingScene);
        int frames = 0;
        // The cap ends the loop when a load never finishes; the caller's check of the active scene
        // then fails instead of the test hanging.
        while (active() == LoadingSellect::kLoadingScene && frames < 200) {
            engine.RunFrames(1);
            ++frames;
        }
        return frames;
    }
    std::vector<std::string> Lines(engine::LogType type) const {
        std::vector<std::string> out;
        for (const auto& e : log) {
            if (e.type == type) out.push_back(e.text);
        }
        return out;
    }

    // The engine comes first because the listener subscribes to its log during construction. The
    // listener comes last, so it is destroyed before the vector it appends to.
    engine::Engine engine{QuarterSecondFrames()};
    std::vector<engine::LogEntry> log;
    LastLook lastLook;
    engine::Connection listener = engine.log().Subscribe([this](const engine::LogEntry& e) { log.push_back(e); });
};

TEST_F(LoadingTest, TargetsByPositionOrNameAndTheMenuForAnythingTheListLacks) {
    struct Case {
        const char* what;
        std::function<void(LoadingSellect&)> write;
        const char* lands;
        // The one plain log line expected for the load; its "index" or "name" shows which half of
        // the hand-off decided.
        const char* line;
        bool fellBack;
    };
    const Case cases[] = {
        {"battle by position", [](LoadingSellect& s) { s.F_SetIndex(2); }, "Battle", "index: 2 delay: 0", false},
        {"tutorial by position", [](LoadingSellect& s) { s.F_SetIndex(3); }, "Tutorial", "index: 3 delay: 0", false},
        {"by name", [](LoadingSellect& s) { s.F_SetIndexFromString("Battle"); }, "Battle", "name: Battle delay: 0",
         false},
        {"fields written directly, as the preparation panels do",
         [](LoadingSellect&) {
             LoadingSellect::sceneIndex = 3;
             LoadingSellect::delay = 0;
         },
         "Tutorial", "index: 3 delay: 0", false},
        {"a name then a position: the position decides",
         [](LoadingSellect& s) {
             // No scene is called "x", so if the name still counted, this case would fall back to
             // the menu.
             s.F_SetIndexFromString("x");
             s.F_SetIndex(2);
         },
         "Battle", "index: 2 delay: 0", false},
        {"a position then a name: the name decides",
         [](LoadingSellect& s) {
             // Position 7 is past the four registered scenes, so reaching the tutorial proves that
             // the later name replaced it.
             s.F_SetIndex(7);
             s.F_SetIndexFromString("Tutorial");
         },
         "Tutorial", "name: Tutorial delay: 0", false},
        {"position past the list", [](LoadingSellect& s) { s.F_SetIndex(7); }, "Menu", "index: 7 delay: 0", true},
        {"negative position", [](LoadingSellect& s) { s.F_SetIndex(-1); }, "Menu", "index: -1 delay: 0", true},
        {"unknown name", [](LoadingSellect& s) { s.F_SetIndexFromString("Nowhere"); }, "Menu", "name: Nowhere delay: 0",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case in position mode, which the case that writes sceneIndex directly
        // depends on because it does not touch the flag itself. The delay stays at the 0 from
        // SetUp, hence "delay: 0" in the expected lines.
        LoadingSellect::loadFromName = false;
        Transition(c.write);
        ASSERT_EQ(active(), c.lands);
        EXPECT_EQ(Lines(engine::LogType::Log), std::vector<std::string>{c.line});
        // Once, and nothing else: the scene list must not be asked for the missing scene.
        EXPECT_EQ(Lines(engine::LogType::Error),
                  c.fellBack ? std::vector<std::string>{kMissing} : std::vector<std::string>{});
        ASSERT_TRUE(lastLook.seen);
        // The probe read this text during teardown; afterwards the loading screen no longer exists
        // to be asked.
        EXPECT_EQ(lastLook.errorText, c.fellBack ? kMissing : "");
        // Back to the menu for the next case.
        if (active() != "Menu") Transition([](LoadingSellect& s) { s.F_SetIndex(0); });
        ASSERT_EQ(active(), "Menu");
    }
}

TEST_F(LoadingTest, GoWritesTheHandOffAndLeavesThroughTheLoadingScene) {
    struct Case {
        const char* what;
        std::function<void(engine::Engine&)> go;
        const char* lands;
        const char* line;
        bool fellBack;
    };
    const Case cases[] = {
        {"a named scene", [](engine::Engine& e) { LoadingSellect::Go(e, SceneId::Battle, 0); }, "Battle",
         "index: 2 delay: 0", false},
        {"the tutorial battle", [](engine::Engine& e) { LoadingSellect::Go(e, SceneId::TutorialBattle); }, "Tutorial",
         "index: 3 delay: 0", false},
        {"by name", [](engine::Engine& e) { LoadingSellect::GoByName(e, "Battle"); }, "Battle", "name: Battle delay: 0",
         false},
        {"by name, then a position: the position decides",
         [](engine::Engine& e) {
             // Imitates an earlier caller that left name mode on. Go with a position has to switch
             // it off, or the load would end in the tutorial.
             LoadingSellect::sceneName = "Tutorial";
             LoadingSellect::loadFromName = true;
             LoadingSellect::Go(e, 2);
         },
         "Battle", "index: 2 delay: 0", false},
        {"a position the list lacks", [](engine::Engine& e) { LoadingSellect::Go(e, 7); }, "Menu", "index: 7 delay: 0",
         true},
        {"a name the list lacks", [](engine::Engine& e) { LoadingSellect::GoByName(e, "Nowhere"); }, "Menu",
         "name: Nowhere delay: 0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Go takes the engine and needs no LoadingSellect object from the scene, so Through is
        // used directly instead of Transition.
        Through([&] { c.go(engine); });
        ASSERT_EQ(active(), c.lands);
        EXPECT_EQ(Lines(engine::LogType::Log), std::vector<std::string>{c.line});
        EXPECT_EQ(Lines(engine::LogType::Error),
                  c.fellBack ? std::vector<std::string>{kMissing} : std::vector<std::string>{});
        if (active() != "Menu") Through([this] { LoadingSellect::Go(engine, SceneId::Menu); });
        ASSERT_EQ(active(), "Menu");
    }
}

TEST_F(LoadingTest, LeavingAScenePausedOrSpedUpLoadsTheNextAtNormalSpeed) {
    // Zero stands for a paused scene and 2 for a sped-up one.
    for (float scale : {0.f, 2.f}) {
        SCOPED_TRACE(scale);
        engine.time().SetTimeScale(scale);
        // The delay of 1 is what makes the pause visible: with the scale left at 0, a wait in game
        // time would not end, and Through would stop at its cap with the loading scene still
        // active.
        Through([this] { LoadingSellect::Go(engine, SceneId::Battle, 1); });
        EXPECT_EQ(active(), "Battle") << "the one-second wait ran";
        EXPECT_EQ(engine.time().timeScale(), 1.f);
        // Returns to the menu so that the second scale starts from the same scene as the first.
        Through([this] { LoadingSellect::Go(engine, SceneId::Menu, 0); });
    }
}

TEST_F(LoadingTest, GoWithoutADelayKeepsTheOneLastWritten) {
    Through([this] { LoadingSellect::Go(engine, SceneId::Battle, 1); });
    ASSERT_EQ(active(), "Battle");
    // The battle's back button names only the target.
    const int frames = Through([this] { LoadingSellect::Go(engine, SceneId::Menu); });
    EXPECT_EQ(active(), "Menu");
    // 1 + 4 + 4 - 1 = 8 frames. The subtracted frame is shared: the load's first frame is also the
    // last frame of the wait.
    EXPECT_EQ(frames, 1 + 4 + kLoadFrames - 1);
    EXPECT_EQ(Lines(engine::LogType::Log), std::vector<std::string>{"index: 0 delay: 1"});
    // An explicit 0 replaces the remembered 1, so leaving the delay out and passing 0 are
    // different requests.
    Through([this] { LoadingSellect::Go(engine, SceneId::Battle, 0); });
    EXPECT_EQ(Lines(engine::LogType::Log), std::vector<std::string>{"index: 2 delay: 0"});
}

TEST_F(LoadingTest, WaitsTheDelayAndStartsTheLoadNoEarlierThanTheFrameAfterStart) {
    // Frames the loading scene stays: the frame it starts, the wait (whole seconds of 4 frames,
    // but at least one frame), then the load whose last frame switches.
    struct Case {
        int delay;
        int frames;
    };
    // With four load frames the stays are 5, 8 and 12. Delay 0 still costs one waiting frame,
    // which is why its middle term is 1 and not 0.
    for (const Case& c :
         {Case{0, 1 + 1 + kLoadFrames - 1}, Case{1, 1 + 4 + kLoadFrames - 1}, Case{2, 1 + 8 + kLoadFrames - 1}}) {
        SCOPED_TRACE(c.delay);
        const int frames = Transition([&](LoadingSellect& s) {
            s.F_SetDelay(c.delay);
            s.F_SetIndex(2);
        });
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(active(), "Battle");
        // This return trip waits c.delay seconds as well, since only the index is rewritten.
        Transition([](LoadingSellect& s) { s.F_SetIndex(0); });
    }
}

TEST_F(LoadingTest, TheHandOffKeepsItsLastValuesForTheNextCaller) {
    Transition([](LoadingSellect& s) {
        s.F_SetDelay(1);
        s.F_SetIndex(2);
    });
    ASSERT_EQ(active(), "Battle");
    // The battle's back button writes only the target.
    const int frames = Transition([](LoadingSellect&) { LoadingSellect::sceneIndex = 0; });
    EXPECT_EQ(active(), "Menu");
    EXPECT_EQ(frames, 1 + 4 + kLoadFrames - 1);
    EXPECT_EQ(Lines(engine::LogType::Log), std::vector<std::string>{"index: 0 delay: 1"});
    // Nothing resets after use.
    EXPECT_EQ(LoadingSellect::sceneIndex, 0);
    // The delay survives two loads unchanged, so a caller that wants no wait has to write 0
    // itself.
    EXPECT_EQ(LoadingSellect::delay, 1);
    EXPECT_FALSE(LoadingSellect::loadFromName);
}

TEST_F(LoadingTest, ScreenCopiesTheHandOffWhenItStarts) {
    // Drops lines logged during SetUp, so the later check for exactly one line counts this load
    // alone.
    log.clear();
    sellect().F_SetDelay(1);
    sellect().F_SetIndexFromString("Battle");
    sellect().F_LoadScene();
    engine.RunFrames(2);  // the scene comes, then its Start
    ASSERT_EQ(active(), LoadingSellect::kLoadingScene);
    // A write after Start no longer changes where this load goes.
    LoadingSellect::sceneName = "Tutorial";
    LoadingSellect::loadFromName = false;
    EXPECT_TRUE(screen().loadFromName);
    EXPECT_EQ(screen().sceneName, "Battle");
    EXPECT_EQ(screen().delay, 1);
    EXPECT_EQ(Lines(engine::LogType::Log), std::vector<std::string>{"name: Battle delay: 1"});
    // More than enough: with a one-second delay the whole stay is 8 frames, and one of them has
    // already run.
    engine.RunFrames(20);
    EXPECT_EQ(active(), "Battle");
}

TEST_F(LoadingTest, ProgressBarShowsTheLoadEachFrameUpToTheLastFrameBeforeTheSwitch) {
    for (int loadFrames : {1, 2, kLoadFrames}) {
        SCOPED_TRACE(loadFrames);
        engine.scenes().SetBackgroundLoadFrames(loadFrames);
        // The load's progress climbs toward 0.9 rather than 1; with four load frames each step is
        // 0.225.
        const float step = 0.9f / static_cast<float>(loadFrames);
        lastLook = {};
        sellect().F_SetIndex(2);
        sellect().F_LoadScene();
        engine.RunFrames(1);
        // Start's frame, then the bar reads the load's progress at the end of each frame.
        std::vector<float> seen, expected{0.f};
        // For four load frames this builds 0, 0, 0.225, 0.45, 0.675, and the removal below takes
        // off 0.675. The first 0 is the start frame, the second the load's first frame.
        for (int k = 0; k < loadFrames; ++k) expected.push_back(static_cast<float>(k) * step);
        expected.pop_back();  // its last frame switches
        while (active() == LoadingSellect::kLoadingScene && seen.size() < 50) {
            engine.RunFrames(1);
            // The frame that switches scenes has no loading screen left to read, so the active
            // scene is checked again after running it.
            if (active() == LoadingSellect::kLoadingScene) seen.push_back(screen()._progress->fillAmount);
        }
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-5f) << "frame " << i;
        ASSERT_TRUE(lastLook.seen);
        // The value missing from the loop above: 0.675 for four load frames, written in the
        // switching frame and caught by the probe.
        EXPECT_NEAR(lastLook.fill, static_cast<float>(loadFrames - 1) * step, 1e-5f);
        EXPECT_EQ(active(), "Battle");
        Transition([](LoadingSellect& s) { s.F_SetIndex(0); });
    }
}

TEST_F(LoadingTest, FallbackErrorReachesTheNotificationsAsARedTenSecondError) {
    Notifications* service = nullptr;
    engine.Build([&] {
        service = &engine.CreateGameObject("Notifications").AddComponent<Notifications>();
        // Listening to errors is what turns the fallback's log line into a notification; no other
        // link between the two is set up here.
        service->notifyAboutErrors = true;
    });
    Transition([](LoadingSellect& s) { s.F_SetIndex(7); });
    // The service was created in the menu scene, so this also shows that it survived the trip
    // through the loading scene.
    ASSERT_EQ(Notifications::instance, service);
    // Exactly one entry means the fallback logged a single error. No element template or holder is
    // assigned, so the test reads the queue itself.
    ASSERT_EQ(service->notifications.size(), 1u);
    EXPECT_EQ(service->notifications.front().message, std::string("Error: ") + kMissing);
    EXPECT_EQ(service->notifications.front().duration, 10.f);
    EXPECT_EQ(service->notifications.front().color, Notifications::kRed);
}

}  // namespace
