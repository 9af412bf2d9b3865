// The menu scene as the content assembles it: its panels reach each other, the back key and the
// mute button are wired, and the scene opens on the play menu after a battle.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Engine.h"
#include "data/Storage.h"
#include "platform/Input.h"
#include "scenes/GameContent.h"
#include "shell/AndroidMenuManager.h"
#include "shell/AudioManager.h"
#include "shell/SceneTable.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

// Presses the back key at the point of the frame where the platform's keys arrive.
class BackKeyFeed final : public engine::Backend {
public:
    bool pressBack = false;
    void PollEvents(engine::Engine& e) override {
        if (!pressBack) return;
        pressBack = false;
        e.input().PressKey(engine::Key::Escape);
        e.input().ReleaseKey(engine::Key::Escape);
    }
    void Render(engine::Engine&) override {}
};

class MenuSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<BackKeyFeed>();
        keys = backend.get();
        engine.SetBackend(std::move(backend));
        content.Register(engine);
        LoadMenu();
    }
    void LoadMenu() {
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        ASSERT_EQ(engine.scenes().GetActiveScene().name(), "Menu");
    }
    bool Shown(const char* path) { return engine.Find(path) != nullptr; }
    void Tap(const char* path) {
        engine::GameObject* o = engine.Find(path);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->GetComponent<engine::Button>()->Click()) << path;
        engine.RunFrames(1);
    }
    void Back() {
        keys->pressBack = true;
        engine.RunFrames(1);
    }

    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("menu-scene")};
    BackKeyFeed* keys = nullptr;
};

TEST_F(MenuSceneTest, TheFirstRunGoesFromTheMainMenuThroughTheNationChoiceToThePlayMenu) {
    EXPECT_TRUE(Shown("Canvas/MainMenu"));
    EXPECT_TRUE(Shown("Canvas/Scenery"));
    EXPECT_FALSE(Shown("Canvas/PlayMenu"));

    Tap("Canvas/MainMenu/Play");
    EXPECT_FALSE(Shown("Canvas/Scenery")) << "hidden behind the play menu";
    ASSERT_TRUE(Shown("Canvas/PlayMenu/NationChoice"));
    EXPECT_FALSE(engine.Find("Canvas/PlayMenu/NationChoice/Choose")->GetComponent<engine::Button>()->interactable);
    Tap("Canvas/PlayMenu/NationChoice/USSR");
    Tap("Canvas/PlayMenu/NationChoice/Choose");
    EXPECT_EQ(Storage::instance->PlayerOwnedTanks.size(), 6u);
    Tap("Canvas/PlayMenu/NationChoice/SecondStage/Cancel");
    EXPECT_FALSE(Shown("Canvas/PlayMenu/NationChoice"));
    EXPECT_FALSE(Storage::instance->Tutorial);

    for (const char* shut :
         {"Canvas/PlayMenu/Cards/Conquest", "Canvas/PlayMenu/Cards/Garage", "Canvas/PlayMenu/Cards/Shop"}) {
        EXPECT_FALSE(engine.Find(shut)->GetComponent<engine::Button>()->interactable) << shut;
    }
    Tap("Canvas/PlayMenu/Cards/Contracts");
    EXPECT_TRUE(Shown("Canvas/QuickContracts"));
    Tap("Canvas/QuickContracts/Back");
    EXPECT_TRUE(Shown("Canvas/PlayMenu"));

    Back();
    EXPECT_TRUE(Shown("Canvas/MainMenu"));
    EXPECT_TRUE(Shown("Canvas/Scenery")) << "the back key shows the scenery again";
    EXPECT_FALSE(Shown("Canvas/PlayMenu"));
}

TEST_F(MenuSceneTest, TheBackKeyObjectIsTheOneTheStoreFindsByItsTag) {
    engine::GameObject* tagged = engine.FindWithTag(AndroidMenuManager::kTag);
    ASSERT_NE(tagged, nullptr);
    EXPECT_NE(tagged->GetComponent<AndroidMenuManager>(), nullptr);
    ASSERT_TRUE(Storage::instance->conquestLink.find);
    EXPECT_FALSE(Storage::instance->conquestLink.find(engine)) << "no conquest map in the scene yet";
}

TEST_F(MenuSceneTest, TheMuteButtonFlipsTheSwitch) {
    ASSERT_NE(AudioManager::instance, nullptr);
    EXPECT_FALSE(AudioManager::instance->IsMuted());
    Tap("Canvas/MainMenu/Mute");
    EXPECT_TRUE(AudioManager::instance->IsMuted());
    Tap("Canvas/MainMenu/Mute");
    EXPECT_FALSE(AudioManager::instance->IsMuted());
}

TEST_F(MenuSceneTest, AfterABattleTheSceneOpensOnThePlayMenuAndKeepsTheProfile) {
    Storage* store = Storage::instance;
    store->Tutorial = false;
    store->PlayerMoney = 4321;
    store->EndBattle(false);
    LoadMenu();
    EXPECT_EQ(Storage::instance, store) << "the first store lives on";
    EXPECT_TRUE(Shown("Canvas/PlayMenu"));
    EXPECT_FALSE(Shown("Canvas/MainMenu"));
    EXPECT_FALSE(Shown("Canvas/Scenery"));
    EXPECT_FALSE(Shown("Canvas/PlayMenu/NationChoice"));
    EXPECT_EQ(engine.Find("Canvas/PlayMenu/Money")->GetComponent<engine::Label>()->text, "4321$");
}

}  // namespace
