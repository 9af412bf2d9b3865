/*
 * Checks the AudioManager built by AudioShellTest: its mute and volume setters, its sound effects,
 * and its life as the single service across scene loads. Setters are watched through the manager's
 * events, effects through the started list that the fixture fills from clipStarted. Nothing may
 * leave an instance behind, since SetUp refuses to run a test while one exists.
 */
#include <functional>

#include "game/shell/AudioShellFixture.h"
#include "shell/UIAudio.h"

namespace {

using AudioManagerTest = AudioShellTest;

TEST_F(AudioManagerTest, SwitchesRaiseTheirEventOnceForEveryStoredChange) {
    AudioManager& m = MakeService();
    std::vector<bool> mutes;
    std::vector<float> volumes;
    auto c1 = m.OnMuteChanged.Connect([&](bool v) { mutes.push_back(v); });
    auto c2 = m.OnVolumeChanged.Connect([&](float v) { volumes.push_back(v); });

    // The manager starts unmuted, so the first false changes nothing; of the rest only the first
    // true and the first false after it are changes, which leaves two events.
    for (bool v : {false, true, true, false, false}) m.IsMuted(v);
    EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m.IsMuted());

    // The rows run in order on one manager, so each depends on what the row before stored. The
    // first 0.5 equals the starting volume and raises nothing; -2 is clamped and the event carries
    // 0, not -2.
    struct Step {
        float set, stored;
        bool raised;
    };
    // The equality test comes before clamping: 1.7 is compared with the stored 1.0 and raises again.
    const Step steps[] = {{0.5f, 0.5f, false}, {1.7f, 1.f, true},    {1.7f, 1.f, true},    {1.f, 1.f, false},
                          {-2.f, 0.f, true},   {0.25f, 0.25f, true}, {0.25f, 0.25f, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.set);
        volumes.clear();
        m.Volume(s.set);
        EXPECT_FLOAT_EQ(m.Volume(), s.stored);
        EXPECT_EQ(volumes, s.raised ? std::vector<float>{s.stored} : std::vector<float>{});
    }
}

TEST_F(AudioManagerTest, EffectsPlayOnceAtTheMasterVolumeTheClickLouderAndNothingWhileMuted) {
    AudioManager& m = MakeService();
    UIAudio* ui = nullptr;
    engine.Build([&] { ui = &engine.CreateGameObject("Buy Button").AddComponent<UIAudio>(); });
    struct Effect {
        const char* what;
        std::function<void()> play;
        const char* clip;
        float volume;
    };
    // The lambdas hold m and ui by reference, so ui must already be set by Build. The names in the
    // third column match the keys in clips, which AddService uses to fill the manager.
    const Effect effects[] = {
        {"PlaySound", [&] { m.PlaySound(clips.at("shot_heavy")); }, "shot_heavy", 0.5f},
        {"PlayDestroySound", [&] { m.PlayDestroySound(); }, "tank_destroyed", 0.5f},
        {"PlayHitSound", [&] { m.PlayHitSound(); }, "hit", 0.5f},
        {"PlayRykoszetSound", [&] { m.PlayRykoszetSound(); }, "ricochet", 0.5f},
        {"PlayReloadSound", [&] { m.PlayReloadSound(); }, "reloaded", 0.5f},
        {"PlayBuySfx", [&] { m.PlayBuySfx(); }, "buy", 0.5f},
        {"PlayClickSfx", [&] { m.PlayClickSfx(); }, "click", 0.9f},
        {"F_PlayClickSfx", [&] { ui->F_PlayClickSfx(); }, "click", 0.9f},
        {"F_PlayBuySfx", [&] { ui->F_PlayBuySfx(); }, "buy", 0.5f},
    };
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.what);
        started.clear();
        e.play();
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].clip, e.clip);
        EXPECT_FLOAT_EQ(started[0].volume, e.volume);

        // The same effect is tried again while muted, then mute is lifted so that the next row
        // starts audible.
        m.IsMuted(true);
        started.clear();
        e.play();
        EXPECT_TRUE(started.empty());
        m.IsMuted(false);
    }
    // Above full scale the device plays at full volume.
    m.Volume(0.8f);
    // The click already plays at 0.9 when the master is 0.5, so a master of 0.8 takes it past 1;
    // the volume reported for the started clip is cut to 1.
    started.clear();
    m.PlayClickSfx();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_FLOAT_EQ(started[0].volume, 1.f);
}

TEST_F(AudioManagerTest, FirstServiceWinsAcrossSceneReloads) {
    engine::SceneManager& scenes = engine.scenes();
    scenes.Register("Menu", [&](engine::Scene&) { AddService(); });
    scenes.Register("Battle", [&](engine::Scene&) { engine.CreateGameObject("Ground"); });
    auto services = [&] {
        int n = 0;
        engine.ForEachObject([&](engine::GameObject& o) { n += o.GetComponent<AudioManager>() != nullptr; });
        return n;
    };

    scenes.LoadScene("Menu");
    engine.RunFrames(2);
    AudioManager* first = AudioManager::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().keptAcrossLoads());
    // AddService never sets defaultAudioSource: the manager has to find the player on its own
    // object.
    EXPECT_EQ(first->defaultAudioSource.get(), first->GetComponent<engine::AudioSource>());
    first->IsMuted(true);
    // The mute is a mark that a fresh, unmuted service would lack, and the Ref is tested before
    // first is dereferenced in the loop.
    engine::Ref<AudioManager> kept = first;

    // Covers leaving the menu, coming back to it, reloading it on top of itself and leaving again.
    // Every "Menu" load adds another service, which must be gone after two frames.
    for (const char* next : {"Battle", "Menu", "Menu", "Battle"}) {
        SCOPED_TRACE(next);
        scenes.LoadScene(next);
        engine.RunFrames(2);
        EXPECT_EQ(scenes.GetActiveScene().name(), next);
        ASSERT_TRUE(kept);
        EXPECT_EQ(AudioManager::instance, first);
        EXPECT_TRUE(first->IsMuted());
        EXPECT_EQ(services(), 1);
    }
    engine.Destroy(&first->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(AudioManager::instance, nullptr);
}

}  // namespace
