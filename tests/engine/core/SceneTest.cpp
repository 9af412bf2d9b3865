/*
 * Drives scene switches frame by frame and checks when each takes effect, which objects live
 * through it and how a background load paces itself. The fixture registers three scenes whose
 * builders create marker objects, so finding an object by name shows which scene was built.
 * LoadScene and LoadSceneAsync only make a request; RunFrame carries it out, so checks on the new
 * scene have to come after a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// The long-lived service pattern: the first copy stays across loads, later copies remove themselves.
class Service : public Component {
public:
    // Statics outlive the engine of a single test, so SetUp resets them; a pointer left from an
    // earlier engine would make the next test's first copy destroy itself.
    static inline Service* instance = nullptr;
    static inline int created = 0;
    int serial = 0;
    void Awake() override {
        serial = ++created;
        if (instance && instance != this) {
            // A later copy asks for its whole object to go and returns before it touches instance
            // or asks to be kept across loads, so the first copy stays the one in charge.
            engine().Destroy(&gameObject());
            return;
        }
        instance = this;
        engine().DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        // A later copy also ends here, and without this condition it would clear the pointer to
        // the first copy, which is still alive.
        if (instance == this) instance = nullptr;
    }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Service::instance = nullptr;
        Service::created = 0;
        auto& s = engine.scenes();
        // Positions follow the order of registration: Menu is 0, Loading 1 and Battle 2, and the
        // tests rely on these numbers.
        s.Register("Menu", [this](Scene&) {
            engine.CreateGameObject("Storage").AddComponent<Service>();
            engine.CreateGameObject("MenuCanvas");
        });
        s.Register("Loading", [this](Scene&) { engine.CreateGameObject("LoadingCanvas"); });
        s.Register("Battle", [this](Scene&) { engine.CreateGameObject("GameManager"); });
    }
    Engine engine{testing_support::QuietOptions("scene")};
};

TEST_F(SceneTest, LoadsByPositionAndByNameAtFrameEnd) {
    engine.scenes().LoadScene(0);
    EXPECT_EQ(engine.Find("MenuCanvas"), nullptr) << "the switch waits for the end of the frame";
    engine.RunFrame(0.01f);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "Menu");
    EXPECT_NE(engine.Find("MenuCanvas"), nullptr);

    engine.scenes().LoadScene("Battle");
    engine.RunFrame(0.01f);
    EXPECT_EQ(engine.scenes().GetActiveScene().buildIndex(), 2);
    EXPECT_EQ(engine.Find("MenuCanvas"), nullptr);
    EXPECT_NE(engine.Find("GameManager"), nullptr);
}

TEST_F(SceneTest, CanLoadTellsAndBadTargetsLogAndStay) {
    std::vector<LogEntry> errors;
    auto sub = engine.log().Subscribe([&](const LogEntry& e) { errors.push_back(e); });
    EXPECT_TRUE(engine.scenes().CanLoad(2));
    EXPECT_TRUE(engine.scenes().CanLoad("Loading"));
    EXPECT_FALSE(engine.scenes().CanLoad(7));
    EXPECT_FALSE(engine.scenes().CanLoad(-1));
    EXPECT_FALSE(engine.scenes().CanLoad("Nowhere"));
    engine.scenes().LoadScene(1);
    engine.RunFrame(0.01f);
    engine.scenes().LoadScene(9);
    engine.scenes().LoadScene("Nowhere");
    EXPECT_EQ(engine.scenes().LoadSceneAsync(9), nullptr);
    engine.RunFrame(0.01f);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "Loading");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].type, LogType::Error);
}

TEST_F(SceneTest, BackgroundLoadAdvancesOverFramesAndWaitsForActivation) {
    engine.scenes().SetBackgroundLoadFrames(4);
    auto op = engine.scenes().LoadSceneAsync("Battle");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        engine.RunFrame(0.01f);
        progress.push_back(op->progress());
    }
    // Four frames share the 0.9 that precedes activation, so each adds 0.225; the fourth reaches
    // 0.9 and the last two stay there.
    EXPECT_FLOAT_EQ(progress[0], 0.225f);
    EXPECT_FLOAT_EQ(progress[5], 0.9f) << "held at 0.9 until activation";
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(engine.scenes().GetActiveScene().name(), "Battle");
    op->allowSceneActivation = true;
    engine.RunFrame(0.01f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "Battle");
}

TEST_F(SceneTest, KeptObjectsSurviveLoadsAndTheFirstServiceWins) {
    engine.scenes().LoadScene(0);
    engine.RunFrame(0.01f);
    Service* first = Service::instance;
    ASSERT_NE(first, nullptr);
    Ref<Service> firstRef(first);
    engine.scenes().LoadScene(2);
    engine.RunFrame(0.01f);
    engine.scenes().LoadScene(0);  // the menu builds a second copy
    engine.RunFrame(0.01f);
    // The second copy asks for its removal only once its Awake has run; a further frame gives that
    // time to finish before the objects are counted.
    engine.RunFrame(0.01f);
    EXPECT_TRUE(firstRef);
    EXPECT_EQ(Service::instance, first);
    EXPECT_EQ(Service::created, 2);
    int storages = 0;
    engine.ForEachObject([&](GameObject& o) { storages += o.name() == "Storage"; });
    EXPECT_EQ(storages, 1) << "the later copy removed itself";
    EXPECT_EQ(first->gameObject().scene().buildIndex(), -1);
}

}  // namespace

namespace {

// A scene that makes its art while the loading screen shows: a background load switches to it only
// once that work is done, and work begun ahead (at the tap) is the work the load waits for.
TEST_F(SceneTest, ABackgroundLoadWaitsForTheScenesPreparation) {
    int started = 0, steps = 0;
    bool finished = false;
    const int arena = engine.scenes().Register(
        "Arena", [this](Scene&) { engine.CreateGameObject("Arena"); },
        [&](Engine&) {
            ++started;
            // The outer function starts the work and is counted in started; the one it returns is
            // called once a frame and answers true when the work is done.
            return std::function<bool()>([&] {
                ++steps;
                return finished;
            });
        });
    engine.scenes().SetBackgroundLoadFrames(2);
    engine.scenes().Prepare(arena);
    engine.RunFrame(0.01f);
    EXPECT_EQ(steps, 1) << "stepped at the end of every frame from the start";
    auto op = engine.scenes().LoadSceneAsync(arena);
    ASSERT_TRUE(op);
    for (int i = 0; i < 5; ++i) engine.RunFrame(0.01f);
    EXPECT_EQ(started, 1) << "the load takes the preparation under way over";
    // One step comes from the frame after Prepare and five from the loop; with finished still
    // false the load stops at 0.9, although its two paced frames are long over.
    EXPECT_EQ(steps, 6);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(engine.scenes().GetActiveScene().name(), "Arena");

    finished = true;
    engine.RunFrame(0.01f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "Arena");

    // Once its scene is shown a preparation is over: the next visit prepares anew.
    engine.scenes().LoadScene("Menu");
    engine.RunFrame(0.01f);
    // finished is still true, so the new preparation ends at its first step, and the two frames
    // set above decide when the scene switches.
    engine.scenes().LoadSceneAsync(arena);
    engine.RunFrames(2);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(engine.scenes().GetActiveScene().name(), "Arena") << "finished at once, the load keeps its pace";
}

}  // namespace
