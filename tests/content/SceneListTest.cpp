// The game's own scene list as the content registers it, and a change of scenes through the
// loading scene on the real scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Engine.h"
#include "scenes/GameContent.h"
#include "shell/LoadingScreen.h"
#include "shell/LoadingSellect.h"
#include "shell/SceneTable.h"
#include "support/TestEngine.h"
#include "ui/Label.h"

namespace {

// Every test gets its own engine with the game's content registered, and no scene is loaded until
// the test asks for one.
class SceneListTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(testing_support::QuietOptions("scene-list"));
        content.Register(*engine);
    }

    std::string active() { return engine->scenes().GetActiveScene().name(); }
    // Frames until the loading scene has handed over, at most a few seconds.
    void RunThroughLoading() {
        // The requested change happens while frames run, so one frame must bring up the loading
        // scene. A failed ASSERT here leaves only this helper, not the calling test.
        engine->RunFrames(1);
        ASSERT_EQ(active(), LoadingSellect::kLoadingScene);
        // Gives up after 300 frames without failing, so the caller must check which scene came up.
        for (int i = 0; i < 300 && active() == LoadingSellect::kLoadingScene; ++i) engine->RunFrames(1);
    }

    // Members are destroyed in reverse order, so the engine goes before the content that was
    // registered with it.
    content::GameContent content = content::LoadGameContent();
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(SceneListTest, EveryBuiltSceneStandsAtItsTablePositionUnderItsName) {
    int built = 0;
    for (const SceneTable::Entry& scene : SceneTable::entries) {
        SCOPED_TRACE(scene.name);
        // An entry the content cannot build must not be loadable at its position; it is left out
        // of the count.
        if (!content.SceneBuilder(*engine, scene.id)) {
            EXPECT_FALSE(engine->scenes().CanLoad(SceneTable::Index(scene.id))) << "no scene, so the menu instead";
            continue;
        }
        ++built;
        EXPECT_EQ(engine->scenes().IndexOf(scene.name), SceneTable::Index(scene.id));
    }
    // Equal totals rule out a registered scene that the walk over the table did not meet.
    EXPECT_EQ(engine->scenes().sceneCount(), built);
    // The positions and the name the game fixes.
    EXPECT_EQ(engine->scenes().IndexOf("Menu"), 0);
    EXPECT_EQ(engine->scenes().IndexOf("Battle"), 2);
    EXPECT_EQ(engine->scenes().IndexOf(SceneTable::Name(SceneId::TutorialBattle)), 3);
    EXPECT_TRUE(engine->scenes().CanLoad(LoadingSellect::kLoadingScene));
}

TEST_F(SceneListTest, AMissingSceneComesBackToTheMenuWithTheErrorNoticeOnScreen) {
    engine->scenes().LoadScene(SceneTable::Index(SceneId::Menu));
    engine->RunFrames(3);
    ASSERT_EQ(active(), "Menu");

    LoadingSellect::Go(*engine, 7, 0);
    RunThroughLoading();
    ASSERT_EQ(active(), "Menu");
    // The menu is already active here; the notice gets two more frames before its label is looked
    // up.
    engine->RunFrames(2);
    const engine::GameObject* notice = engine->Find("Notifications/List/notification/Text");
    ASSERT_NE(notice, nullptr) << "the fallback's error shows as a notice";
    EXPECT_EQ(notice->GetComponent<engine::Label>()->text, std::string("Error: ") + LoadingScreen::kMissingScene);
}

}  // namespace
