/*
 * Checks that players with an AudioComponent follow the shared AudioManager's mute and volume, and
 * that ChangeMuteState flips the mute. The manager announces stored changes through its two
 * events, and a follower sets its own AudioSource to the master volume plus its overrideVolume,
 * kept between 0.05 and 1. Followers take the current state when they start, so the tests run a
 * frame after Build before they read a player.
 */
#include "game/shell/AudioShellFixture.h"
#include "shell/AudioComponent.h"
#include "shell/ChangeMuteState.h"

namespace {

using AudioComponentTest = AudioShellTest;

// The engine owns the source, so the reference is good only while the "Music" object lives.
// Without a clip playOnAwake stays off, and mute and volume can be checked with nothing to play.
engine::AudioSource& AddFollower(engine::Engine& e, float overrideVolume, const engine::AudioClip& clip = {}) {
    engine::GameObject& o = e.CreateGameObject("Music");
    auto& source = o.AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.playOnAwake = !clip.empty();
    o.AddComponent<AudioComponent>().overrideVolume = overrideVolume;
    return source;
}

TEST_F(AudioComponentTest, PlayersFollowMuteAndVolumeNeverBelowTheFloor) {
    AudioManager& m = MakeService();
    struct Follower {
        float overrideVolume;
        float atStart, atVolume03;
    };
    // The master volume starts at 0.5: -1.0 gives -0.5 and is raised to 0.05, 0.8 gives 1.3 and is
    // cut to 1, 0.2 gives 0.7. At 0.3 the last one becomes 0.5.
    const Follower table[] = {{-1.0f, 0.05f, 0.05f}, {0.8f, 1.f, 1.f}, {0.2f, 0.7f, 0.5f}};
    std::vector<engine::AudioSource*> players;
    engine.Build([&] {
        for (const Follower& f : table) players.push_back(&AddFollower(engine, f.overrideVolume));
    });
    engine.RunFrames(1);  // they take the state when they start
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_FLOAT_EQ(players[i]->volume(), table[i].atStart) << table[i].overrideVolume;
        EXPECT_FALSE(players[i]->mute());
    }

    // Mute goes on first, so the new volume has to reach followers that are silent.
    m.IsMuted(true);
    m.Volume(0.3f);
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_TRUE(players[i]->mute());
        EXPECT_FLOAT_EQ(players[i]->volume(), table[i].atVolume03) << table[i].overrideVolume;
    }
    m.IsMuted(false);
    for (auto* p : players) EXPECT_FALSE(p->mute());

    // A removed follower stops listening.
    EXPECT_EQ(m.OnMuteChanged.listenerCount(), 3u);
    // players[0] dangles once its object is gone, so later checks use the other entries.
    engine.Destroy(&players[0]->gameObject());
    engine.RunFrames(1);
    EXPECT_EQ(m.OnMuteChanged.listenerCount(), 2u);
    EXPECT_EQ(m.OnVolumeChanged.listenerCount(), 2u);
    m.IsMuted(true);
    m.Volume(0.9f);
    EXPECT_TRUE(players[1]->mute());
}

TEST_F(AudioComponentTest, MuteButtonFlipsTheSwitchOncePerPressAndShowsItsPicture) {
    AudioManager& m = MakeService();
    ChangeMuteState* button = nullptr;
    std::vector<std::string> shown;
    engine.Build([&] {
        button = &engine.CreateGameObject("Mute Button").AddComponent<ChangeMuteState>();
        button->gameMuted = "sound_off";
        button->gameNotMuted = "sound_on";
        button->muteBtn = [&](const std::string& picture) { shown.push_back(picture); };
    });
    std::vector<bool> raised;
    auto c = m.OnMuteChanged.Connect([&](bool v) { raised.push_back(v); });

    button->F_ChangeMuteState();
    EXPECT_TRUE(m.IsMuted());
    button->F_ChangeMuteState();
    EXPECT_FALSE(m.IsMuted());
    button->F_ChangeMuteState();
    EXPECT_EQ(raised, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(shown, (std::vector<std::string>{"sound_off", "sound_on", "sound_off"}));
}

// With a real device: the mute button silences the music in place, and unmuting resumes it.
class AudioComponentDeviceTest : public AudioShellTest {
protected:
    // The driver name goes in through the constructor because driver_ is declared ahead of engine
    // and audio, and so is in force when the audio system is made.
    AudioComponentDeviceTest() : AudioShellTest("disk") {}
};

TEST_F(AudioComponentDeviceTest, MuteSilencesMusicWithoutRestartingIt) {
    ASSERT_TRUE(audio.hasDevice());
    MakeService();
    ChangeMuteState* button = nullptr;
    engine::AudioSource* music = nullptr;
    engine.Build([&] {
        button = &engine.CreateGameObject("Mute Button").AddComponent<ChangeMuteState>();
        music = &AddFollower(engine, 0.1f, clips.at("shot_heavy"));  // looped: it never ends on its own
    });
    engine.RunFrames(1);
    const engine::AudioSystem::Voice voice = music->voice();
    ASSERT_TRUE(audio.IsPlaying(voice));
    // Master 0.5 plus override 0.1, with room for the device to round by up to 1/128.
    EXPECT_NEAR(audio.GetVolume(voice), 0.6f, 1.f / 128);

    button->F_ChangeMuteState();
    EXPECT_TRUE(audio.IsPlaying(voice));
    // The voice is turned down to 0 but keeps playing, which is why the same voice id is expected
    // after unmuting.
    EXPECT_EQ(audio.GetVolume(voice), 0.f);
    button->F_ChangeMuteState();
    EXPECT_EQ(music->voice().id, voice.id);
    EXPECT_TRUE(audio.IsPlaying(voice));
    EXPECT_NEAR(audio.GetVolume(voice), 0.6f, 1.f / 128);
}

}  // namespace
