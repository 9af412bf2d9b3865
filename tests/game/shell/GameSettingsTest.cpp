// The settings' own keys: read as strictly as the profile, repaired with a warning naming the key,
// kept when sound, missing when never set, and applied to the sound service and the window at start.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/Log.h"
#include "platform/Prefs.h"
#include "shell/AudioManager.h"
#include "shell/GameSettings.h"
#include "support/TestEngine.h"

namespace {

using Id = GameSettings::Id;

// Keeps one engine for a whole test, with its preferences and the warnings its log has written so
// far. The subscription is declared after the engine and the vector, so it is destroyed before
// them and its callback never runs into a vector that is already gone.
class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() {
        // Only entries of type Warning are collected, so a repair that logged at another level
        // would leave the vector empty and fail the count of one.
        logged_ = engine.log().Subscribe([this](const engine::LogEntry& e) {
            if (e.type == engine::LogType::Warning) warnings.push_back(e.text);
        });
    }
    // A fresh start of the services on what the preferences hold now.
    void Start() {
        // Values a test wants applied must be in the preferences before this call. Both services
        // are made in one Build and then get one frame before the test looks at them.
        engine.Build([&] {
            engine.CreateGameObject("AudioManager").AddComponent<AudioManager>();
            engine.CreateGameObject("Settings").AddComponent<GameSettings>();
        });
        engine.RunFrames(1);
    }
    // Reads the raw stored value past GameSettings::Get, so a test can tell an integer really
    // written back from one that Get merely worked out. A missing key and a value held as a real
    // or as text both give -999, which no case expects.
    int32_t Stored(Id id) {
        const auto* v = engine.prefs().Find(GameSettings::Of(id).key);
        const auto* whole = v ? std::get_if<int32_t>(v) : nullptr;
        return whole ? *whole : -999;
    }

    engine::Engine engine{testing_support::QuietOptions("game-settings")};
    std::vector<std::string> warnings;

private:
    engine::Connection logged_;
};

TEST_F(GameSettingsTest, BadValuesAreRepairedWithAWarningNamingTheKey) {
    struct Case {
        const char* name;
        std::function<void(engine::Prefs&)> damage;
        Id id;
        int32_t repaired;
        const char* warning;
    };
    // A number out of range falls to the default and not to the nearest limit: 140 becomes 50, not
    // 100. A value of the wrong type is kept when it can be read as a number, so 30.5 becomes 30
    // and the text "0" becomes 0, while "loud" gives the default 50.
    const Case cases[] = {
        {"a volume above 100", [](auto& p) { p.SetInt("effectsVolume", 140); }, Id::Volume, 50,
         "Saved value effectsVolume was 140, outside 0 to 100; set to 50"},
        {"a volume below 0", [](auto& p) { p.SetInt("effectsVolume", -1); }, Id::Volume, 50,
         "Saved value effectsVolume was -1, outside 0 to 100; set to 50"},
        {"a volume as a real", [](auto& p) { p.SetFloat("effectsVolume", 30.5f); }, Id::Volume, 30,
         "Saved value effectsVolume holds the real 30.5, not an integer; read as 30"},
        {"a volume in words", [](auto& p) { p.SetString("effectsVolume", "loud"); }, Id::Volume, 50,
         "Saved value effectsVolume holds the text \"loud\", not an integer; not read"},
        {"fullscreen of 2", [](auto& p) { p.SetInt("fullscreen", 2); }, Id::Fullscreen, 0,
         "Saved value fullscreen was 2, not 0 or 1; set to 0"},
        {"a start speed of 3", [](auto& p) { p.SetInt("battleSpeed", 3); }, Id::StartSpeed, 1,
         "Saved value battleSpeed was 3, not 1 or 2; set to 1"},
        {"a start speed of 0", [](auto& p) { p.SetInt("battleSpeed", 0); }, Id::StartSpeed, 1,
         "Saved value battleSpeed was 0, not 1 or 2; set to 1"},
        {"an ask flag of -1", [](auto& p) { p.SetInt("askBeforeSellBuy", -1); }, Id::AskFirst, 1,
         "Saved value askBeforeSellBuy was -1, not 0 or 1; set to 1"},
        {"an ask flag as text", [](auto& p) { p.SetString("askBeforeSellBuy", "0"); }, Id::AskFirst, 0,
         "Saved value askBeforeSellBuy holds the text \"0\", not an integer; read as 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        engine::Prefs& prefs = engine.prefs();
        c.damage(prefs);
        GameSettings::Repair(prefs, engine.log());
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0], c.warning);
        EXPECT_EQ(Stored(c.id), c.repaired) << "written back as a sound integer";
        EXPECT_EQ(GameSettings::Get(prefs, c.id), c.repaired);
        // A second pass over the same preferences must be silent. That shows the first one stored
        // its result and did not just correct it while reading.
        warnings.clear();
        GameSettings::Repair(prefs, engine.log());
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty vector.
        EXPECT_TRUE(warnings.empty()) << "repaired once: " << warnings.front();
        // All cases share the fixture's engine. Without this, a damaged key from one case could
        // add a second warning to the next.
        prefs.DeleteKey(GameSettings::Of(c.id).key);
    }
}

TEST_F(GameSettingsTest, SoundValuesAreKeptAndMissingKeysReadTheirDefaultsAndStayMissing) {
    GameSettings::Repair(engine.prefs(), engine.log());
    // Walks the settings table itself, so a setting added there is checked for its fallback
    // without a change here. The four literal checks below pin the actual defaults, which this
    // loop alone would accept at any value.
    for (const GameSettings::Setting& s : GameSettings::kSettings) {
        SCOPED_TRACE(s.key);
        EXPECT_FALSE(engine.prefs().HasKey(s.key)) << "nothing written for a fresh profile";
        EXPECT_EQ(GameSettings::Get(engine.prefs(), s.id), s.fallback);
    }
    EXPECT_EQ(GameSettings::Get(engine.prefs(), Id::Volume), 50);
    EXPECT_EQ(GameSettings::Get(engine.prefs(), Id::Fullscreen), 0);
    EXPECT_EQ(GameSettings::Get(engine.prefs(), Id::StartSpeed), 1);
    EXPECT_TRUE(GameSettings::AskFirst(engine.prefs()));

    // Both ends of the volume range and the non-default choice of the other settings. As none
    // equals its default, a repair that wrongly reset a sound value would show.
    const std::pair<Id, int32_t> sound[] = {
        {Id::Volume, 0}, {Id::Volume, 100}, {Id::Fullscreen, 1}, {Id::StartSpeed, 2}, {Id::AskFirst, 0}};
    for (const auto& [id, value] : sound) {
        SCOPED_TRACE(GameSettings::Of(id).key);
        engine.prefs().SetInt(GameSettings::Of(id).key, value);
        GameSettings::Repair(engine.prefs(), engine.log());
        EXPECT_EQ(GameSettings::Get(engine.prefs(), id), value);
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(GameSettingsTest, TheStoredVolumeAndFullscreenAreAppliedAtStart) {
    engine.prefs().SetInt("effectsVolume", 30);
    engine.prefs().SetInt("fullscreen", 1);
    Start();
    ASSERT_NE(AudioManager::instance, nullptr);
    // The stored 0 to 100 reaches the sound service as a fraction: 30 becomes 0.3.
    EXPECT_FLOAT_EQ(AudioManager::instance->Volume(), 0.3f);
    EXPECT_TRUE(engine.backend().fullscreen()) << "a backend without a window keeps the choice";

    // F11 changes the window by itself: the stored value follows.
    engine.backend().SetFullscreen(false);
    // The window was changed behind the settings' back, so a frame has to run before the stored 1
    // can turn into 0.
    engine.RunFrames(1);
    EXPECT_EQ(Stored(Id::Fullscreen), 0);
}

}  // namespace
