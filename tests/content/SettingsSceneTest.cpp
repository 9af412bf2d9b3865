// The settings panel as the menu scene assembles it: opened from the main menu and closed by the
// back key or CLOSE; the volume heard at once, the sound switch shared with the mute button, the
// start speed reaching a contract battle's clock, and the questions before selling and buying
// turned off and on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleHandOff.h"
#include "shell/AudioManager.h"
#include "shell/GameSettings.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/SceneLookups.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"
#include "ui/Slider.h"
#include "ui/UiInput.h"

namespace {

constexpr const char* kPanel = "Canvas/MainMenu/Settings";
constexpr const char* kGeneral = "Canvas/MainMenu/Settings/Frame/General/";

class SettingsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        keys = &testing_support::KeyFeed::Install(engine);
        // Pointer input reaches the widgets as in the game.
        engine::UiInput::Ensure(engine);
        content.Register(engine);
        started_ = engine.audio().clipStarted.Connect([this](const engine::AudioClip& c, float v) {
            sounds.push_back({c.name(), v});
        });
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
        store = Storage::instance;
        ASSERT_NE(store, nullptr);
        ASSERT_NE(AudioManager::instance, nullptr);
    }
    bool Shown(const std::string& path) { return engine.Find(path) != nullptr; }
    std::string Text(const std::string& path) { return testing_support::LabelText(engine, path); }
    void Tap(const std::string& path) {
        testing_support::ClickButton(engine, path);
        if (HasFatalFailure()) return;
        engine.RunFrames(1);
    }
    void Open() {
        Tap("Canvas/MainMenu/MoreButtons/Settings");
        engine.RunFor(0.5f);  // slid in
        ASSERT_TRUE(Shown(kPanel));
    }
    // A canvas point a fraction of the way across the volume slider.
    engine::Vec2 Across(float fraction) {
        const engine::RectF r =
            engine.Find(std::string(kGeneral) + "Volume")->GetComponent<engine::RectTransform>()->rect();
        return {r.x + r.w * fraction, r.y + r.h / 2};
    }
    int32_t Stored(GameSettings::Id id) { return GameSettings::Get(engine.prefs(), id); }

    struct Sound {
        std::string clip;
        float volume;
    };
    content::GameContent content = content::LoadGameContent();
    engine::Engine engine{testing_support::QuietOptions("settings-scene")};
    testing_support::KeyFeed* keys = nullptr;
    Storage* store = nullptr;
    std::vector<Sound> sounds;

private:
    engine::Connection started_;
};

TEST_F(SettingsSceneTest, TheBackKeyAndCloseBothCloseThePanelAndBringTheSceneryBack) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "CLOSE");
        Open();
        EXPECT_FALSE(Shown("Canvas/Scenery"));
        Tap(std::string(kPanel) + "/Frame/KeysTab");
        EXPECT_TRUE(Shown(std::string(kPanel) + "/Frame/Keys/Battle"));
        EXPECT_FALSE(Shown(std::string(kPanel) + "/Frame/General"));
        if (byKey) {
            keys->Tap(engine, engine::Key::Escape);
        } else {
            Tap(std::string(kPanel) + "/Frame/Close");
        }
        EXPECT_FALSE(Shown(kPanel));
        EXPECT_TRUE(Shown("Canvas/Scenery"));
        EXPECT_TRUE(Shown("Canvas/MainMenu/Play")) << "the main menu stays";
        // It opens again on the general page.
        Open();
        EXPECT_TRUE(Shown(std::string(kGeneral) + "Volume"));
        Tap(std::string(kPanel) + "/Frame/Close");
    }
}

TEST_F(SettingsSceneTest, TheVolumeSliderReachesTheMixerAtOnceWithAClickAtTheNewLevel) {
    Open();
    EXPECT_EQ(Text(std::string(kGeneral) + "VolumeRow/Value"), "50");
    sounds.clear();
    // Pressed at 80% of the track, then dragged to 20% and let go there.
    keys->Frame(engine, [&](engine::Input& in) { in.PointerDown(Across(0.8f)); });
    EXPECT_FLOAT_EQ(AudioManager::instance->Volume(), 0.8f);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().clip, "click");
    EXPECT_FLOAT_EQ(sounds.back().volume, 0.8f) << "the click sounds at the new level";
    engine.RunFor(0.2f);
    sounds.clear();
    keys->Frame(engine, [&](engine::Input& in) { in.PointerMove(Across(0.2f)); });
    EXPECT_FLOAT_EQ(AudioManager::instance->Volume(), 0.2f) << "followed while held";
    ASSERT_FALSE(sounds.empty());
    EXPECT_FLOAT_EQ(sounds.back().volume, 0.2f);
    keys->Frame(engine, [&](engine::Input& in) { in.PointerUp(Across(0.2f)); });
    engine.RunFrames(1);
    EXPECT_EQ(Text(std::string(kGeneral) + "VolumeRow/Value"), "20");
    EXPECT_EQ(Stored(GameSettings::Id::Volume), 20);

    // Every other effect plays at it too.
    sounds.clear();
    AudioManager::instance->PlayHitSound();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.2f);

    // Kept on disk once the panel closes.
    const std::filesystem::path file = engine.prefs().file();
    Tap(std::string(kPanel) + "/Frame/Close");
    engine.prefs().WaitForBackgroundSaves();
    engine::Log log;
    engine::Prefs reread(log, file);
    EXPECT_EQ(reread.GetInt("effectsVolume", -1), 20);
}

TEST_F(SettingsSceneTest, TheSoundSwitchIsTheMuteButtonsOwn) {
    const std::string mute = std::string(kGeneral) + "MuteRow/Mute";
    Tap("Canvas/MainMenu/Mute");
    ASSERT_TRUE(AudioManager::instance->IsMuted());
    Open();
    EXPECT_EQ(Text(mute + "/Text"), "ON") << "the button's press shows in the panel";
    Tap(mute);
    EXPECT_FALSE(AudioManager::instance->IsMuted());
    EXPECT_EQ(Text(mute + "/Text"), "OFF");
    Tap(mute);
    EXPECT_TRUE(AudioManager::instance->IsMuted());
    Tap(std::string(kPanel) + "/Frame/Close");
    // The button goes on from the panel's state: one press unmutes.
    Tap("Canvas/MainMenu/Mute");
    EXPECT_FALSE(AudioManager::instance->IsMuted());
    Open();
    EXPECT_EQ(Text(mute + "/Text"), "OFF");
    // And the profile saves the one state.
    Tap(mute);
    store->SaveGame(false, false);
    EXPECT_EQ(engine.prefs().GetInt("isGameMuted", 0), 1);
}

TEST_F(SettingsSceneTest, TheStartSpeedIsTheSpeedAContractBattleStartsAt) {
    Open();
    const std::string speed = std::string(kGeneral) + "SpeedRow/Speed";
    EXPECT_EQ(Text(speed + "/Text"), "1\u00d7");
    Tap(speed);
    EXPECT_EQ(Text(speed + "/Text"), "2\u00d7");
    Tap(std::string(kPanel) + "/Frame/Close");

    content::BattleHandOff::HandOff(
        *store, 1, content::BattleHandOff::Team(*store, engine, content::BattleHandOff::StartingTeamNames()));
    engine.scenes().LoadScene(SceneTable::Index(SceneId::Battle));
    engine.RunFrames(3);
    EXPECT_EQ(engine.time().timeScale(), 2.f);
    engine::GameObject* button = engine.Find("Canvas/Speed");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetComponent<engine::Button>()->label()->text, "\u25b6\u25b6 2\u00d7");
}

TEST_F(SettingsSceneTest, FullscreenIsStoredAndGivenToTheBackend) {
    Open();
    const std::string full = std::string(kGeneral) + "FullscreenRow/Fullscreen";
    EXPECT_EQ(Text(full + "/Text"), "OFF");
    Tap(full);
    EXPECT_TRUE(engine.backend().fullscreen());
    EXPECT_EQ(Stored(GameSettings::Id::Fullscreen), 1);
    EXPECT_EQ(Text(full + "/Text"), "ON");
    // F11 in a window changes the backend by itself; the panel and the stored value follow.
    engine.backend().SetFullscreen(false);
    engine.RunFrames(2);
    EXPECT_EQ(Text(full + "/Text"), "OFF");
    EXPECT_EQ(Stored(GameSettings::Id::Fullscreen), 0);
}

// With the question on (the default) selling and buying ask first; turned off in the panel they
// go ahead at once, as before there were questions.
TEST_F(SettingsSceneTest, TheAskSettingGovernsTheQuestionsBeforeSellingAndBuying) {
    struct Case {
        const char* name;
        bool ask;
        bool sell;
    };
    const Case cases[] = {
        {"buy, asking", true, false},
        {"buy, not asking", false, false},
        {"sell, asking", true, true},
        {"sell, not asking", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->Tutorial = false;
        store->EmptyGarage();
        for (int i = 0; i < 4; ++i) {
            store->AddTank(Catalogue::MakeTank(*store->catalogue->FindKind("T-50"), engine.templates()));
        }
        store->PlayerMoney = 6000;
        Open();
        const std::string ask = std::string(kGeneral) + "AskFirstRow/AskFirst";
        if (GameSettings::AskFirst(engine.prefs()) != c.ask) Tap(ask);
        EXPECT_EQ(Text(ask + "/Text"), c.ask ? "ON" : "OFF");
        Tap(std::string(kPanel) + "/Frame/Close");
        Tap("Canvas/MainMenu/Play");
        engine.RunFor(0.5f);
        Tap("Canvas/PlayMenu/Cards/Garage");
        const std::string question = c.sell ? "Canvas/SellQuestion" : "Canvas/BuyQuestion";
        if (c.sell) {
            Tap("Canvas/Garage/Slot1");
            Tap("Canvas/TankPanel/Sell");
        } else {
            Tap("Canvas/Garage/Shop");
            Tap("Canvas/Shop/List/Viewport/USSR/T-50");
            Tap("Canvas/Shop/Buy");
        }
        EXPECT_EQ(Shown(question), c.ask);
        const size_t tanks = c.ask ? 4 : (c.sell ? 3 : 5);
        EXPECT_EQ(store->PlayerOwnedTanks.size(), tanks);
        EXPECT_EQ(store->PlayerMoney == 6000, c.ask) << store->PlayerMoney;
        if (c.ask) {
            engine.RunFor(0.5f);
            Tap(question + "/Frame/Yes");
            EXPECT_EQ(store->PlayerOwnedTanks.size(), c.sell ? 3u : 5u) << "yes goes ahead";
        }
        // Back to the main menu for the next case.
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        engine.RunFrames(3);
    }
}

}  // namespace
