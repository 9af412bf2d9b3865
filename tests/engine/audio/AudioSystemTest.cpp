/*
 * Plays clips through an engine and checks what starts, what keeps sounding and how loud, both
 * with no usable device and with SDL's disk driver in place of hardware. Each test builds an
 * AudioFixture, which picks the driver before its audio system is created and then gathers log
 * warnings and started clips. The tests without a device judge by those recorded starts, because
 * Play hands back an empty voice there. The device tests judge by voice handles, the playing count
 * and the volume read back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "engine/audio/ScopedAudioDriver.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// A quiet tone long enough that nothing in a test outlives it.
AudioClip LongTone(float seconds = 10) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * 44100));
    // At 44100 samples a second, 0.06 radians per sample is a tone of about 421 Hz, and a peak of
    // 800 is about 2.4% of full scale.
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>(800 * std::sin(0.06 * static_cast<double>(i)));
    return AudioClip::FromSamples("tone", std::move(s));
}

struct Started {
    std::string clip;
    float volume;
};

// An engine whose log counts warnings, with an audio system of its own on the given driver.
class AudioFixture {
public:
    explicit AudioFixture(const std::string& driver) : driver_(driver) {
        // Subscribed before the audio system is made, so a warning raised while it opens the
        // device is already counted.
        warningsSub_ = engine.log().Subscribe([this](const LogEntry& e) {
            if (e.type == LogType::Warning) warnings.push_back(e.text);
        });
        auto system = std::make_unique<AudioSystem>(engine.log());
        // Taken before the move, which leaves the unique_ptr null. The engine owns the system from
        // then on.
        audio = system.get();
        engine.SetAudio(std::move(system));
        startedSub_ = audio->clipStarted.Connect([this](const AudioClip& c, float v) {
            started.push_back({c.name(), v});
        });
    }
    AudioSource& MakePlayer(const AudioClip& clip, bool loop = false, bool playOnAwake = false) {
        AudioSource* made = nullptr;
        // Awake waits for the end of the build, so clip, loop and playOnAwake are set before the
        // component wakes and acts on them.
        engine.Build([&] {
            made = &engine.CreateGameObject("player").AddComponent<AudioSource>();
            made->clip = clip;
            made->loop = loop;
            made->playOnAwake = playOnAwake;
        });
        return *made;
    }

private:
    // Declared first so that the driver is chosen before the constructor body opens the audio
    // system, and the old choice comes back only after the engine is destroyed.
    testing_support::ScopedAudioDriver driver_;

public:
    std::vector<std::string> warnings;
    std::vector<Started> started;
    Engine engine{testing_support::QuietOptions("audio")};
    AudioSystem* audio = nullptr;  // the engine's

private:
    // Declared after the engine, so both connections are destroyed before the engine and the
    // vectors their callbacks write to.
    Connection warningsSub_;
    Connection startedSub_;
};

TEST(AudioNoDeviceTest, WarnsOnceAndEveryCallIsASilentNoOp) {
    // SDL has a dummy driver that makes no sound, while the second name matches none; both must
    // end in the same state without a device.
    for (const char* driver : {"dummy", "no_such_driver"}) {
        SCOPED_TRACE(driver);
        AudioFixture f(driver);
        AudioSystem& audio = *f.audio;
        const AudioClip tone = LongTone(0.1f);
        EXPECT_FALSE(audio.hasDevice());
        EXPECT_EQ(&f.engine.audio(), &audio);

        const AudioSystem::Voice v = audio.Play(tone, 1, true);
        EXPECT_FALSE(v);
        EXPECT_FALSE(audio.IsPlaying(v));
        EXPECT_EQ(audio.GetVolume(v), 0.f);
        audio.SetVolume(v, 0.5f);
        audio.Stop(v);
        audio.PlayOneShot(tone, 0.7f);
        audio.StopAll();

        AudioSource& player = f.MakePlayer(tone, true, true);
        player.SetVolume(0.4f);
        player.PlayOneShot(tone, 0.5f);
        player.SetMute(true);
        // A muted Play is still announced. It is the fifth start, after the two direct calls, the
        // play on awake and the player's one-shot.
        player.Play();
        EXPECT_FALSE(player.isPlaying());
        f.engine.RunFrames(3);
        f.engine.Destroy(&player.gameObject());
        f.engine.RunFrames(1);

        EXPECT_EQ(audio.playingCount(), 0);
        ASSERT_EQ(f.warnings.size(), 1u);
        EXPECT_NE(f.warnings[0].find("No audio device"), std::string::npos) << f.warnings[0];
        // What would have played is still told, so scripted runs can check the sounds of a silent game.
        EXPECT_EQ(f.started.size(), 5u);
    }
}

TEST(AudioNoDeviceTest, OneShotPlaysAtPlayerVolumeTimesScaleUnlessMuted) {
    struct Case {
        float volume, scale;
        bool mute;
        float expected;  // < 0: nothing plays
    };
    // The player's volume is limited to 1 before scaling, so 1.7 x 0.5 gives 0.5 and not 0.85. The
    // product is limited too: 0.8 x 1.7 = 1.36 becomes 1, and 0.6 x -1 becomes 0, which still
    // counts as a start. Only muting suppresses the start.
    const Case cases[] = {
        {0.5f, 0.5f, false, 0.25f}, {1.f, 0.9f, false, 0.9f}, {0.8f, 1.7f, false, 1.f},
        {0.6f, -1.f, false, 0.f},   {0.8f, 0.5f, true, -1.f}, {1.7f, 0.5f, false, 0.5f},
    };
    AudioFixture f("dummy");
    AudioSource& player = f.MakePlayer({});
    const AudioClip shot = LongTone(0.1f);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " x " << c.scale << (c.mute ? " muted" : ""));
        f.started.clear();
        player.SetVolume(c.volume);
        player.SetMute(c.mute);
        player.PlayOneShot(shot, c.scale);
        if (c.expected < 0) {
            EXPECT_TRUE(f.started.empty());
        } else {
            ASSERT_EQ(f.started.size(), 1u);
            EXPECT_FLOAT_EQ(f.started[0].volume, c.expected);
        }
    }
}

class AudioDeviceTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no device test goes on without
    // a device.
    void SetUp() override { ASSERT_TRUE(f.audio->hasDevice()) << (f.warnings.empty() ? "" : f.warnings[0]); }
    AudioFixture f{"disk"};
    const AudioClip tone = LongTone();
};

// Volumes are held in whole steps, so 0.6, which is 76.8 steps, reads back as a neighbouring step;
// the comparisons allow one step of error.
constexpr float kStep = 1.f / 128;  // the mixer's volume resolution

TEST_F(AudioDeviceTest, OneShotsOverlapEachAtItsOwnVolumeUntilTheChannelsRunOut) {
    AudioSystem& audio = *f.audio;
    EXPECT_EQ(audio.channelCount(), 32);
    const AudioSystem::Voice a = audio.Play(tone, 0.25f), b = audio.Play(tone, 0.5f), c = audio.Play(tone, 1.7f);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(audio.playingCount(), 3);
    EXPECT_NEAR(audio.GetVolume(a), 0.25f, kStep);
    EXPECT_NEAR(audio.GetVolume(b), 0.5f, kStep);
    EXPECT_NEAR(audio.GetVolume(c), 1.f, kStep);

    audio.Stop(b);
    EXPECT_FALSE(audio.IsPlaying(b));
    EXPECT_TRUE(audio.IsPlaying(a) && audio.IsPlaying(c));
    // The freed channel goes to the next sound; the old handle must not reach it.
    const AudioSystem::Voice d = audio.Play(tone, 0.75f);
    // Fatal, because the stale handle checks below prove something only when the new sound really
    // took over the old channel.
    ASSERT_EQ(d.channel, b.channel);
    audio.SetVolume(b, 0.1f);
    audio.Stop(b);
    EXPECT_TRUE(audio.IsPlaying(d));
    EXPECT_NEAR(audio.GetVolume(d), 0.75f, kStep);

    // Voices a, c and d hold 3 of the 32 channels, so 29 of the 40 calls find one and 11 get an
    // empty voice. A full mixer refuses new sounds and does not cut off running ones.
    int dropped = 0;
    for (int i = 0; i < 40; ++i) dropped += audio.Play(tone, 0.1f) ? 0 : 1;
    EXPECT_EQ(audio.playingCount(), 32);
    EXPECT_EQ(dropped, 40 - 29);
}

TEST_F(AudioDeviceTest, MutedPlayerKeepsItsClipRunningAndUnmutingResumesIt) {
    AudioSource& player = f.MakePlayer(tone, true);
    player.SetVolume(0.6f);
    player.Play();
    const AudioSystem::Voice music = player.voice();
    ASSERT_TRUE(f.audio->IsPlaying(music));

    player.SetMute(true);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(f.audio->GetVolume(music), 0.f);
    f.started.clear();
    // A one-shot on a muted player is dropped outright: it is not announced and takes no channel,
    // so the count stays at the one looping clip.
    player.PlayOneShot(LongTone(0.2f), 1);
    EXPECT_TRUE(f.started.empty());
    EXPECT_EQ(f.audio->playingCount(), 1);

    player.SetMute(false);
    EXPECT_EQ(player.voice().id, music.id);  // not restarted
    EXPECT_TRUE(f.audio->IsPlaying(music));
    EXPECT_NEAR(f.audio->GetVolume(music), 0.6f, kStep);
}

TEST_F(AudioDeviceTest, HiddenOrRemovedPlayerFallsSilent) {
    AudioSource& player = f.MakePlayer(tone, true, true);
    player.PlayOneShot(tone, 0.5f);
    EXPECT_EQ(f.audio->playingCount(), 2);
    // Hiding the object stops both of its voices, the looping clip and the one-shot still
    // sounding.
    player.gameObject().SetActive(false);
    EXPECT_EQ(f.audio->playingCount(), 0);
    player.Play();  // nothing would ever stop it
    player.PlayOneShot(tone, 1);
    EXPECT_EQ(f.audio->playingCount(), 0);
    player.gameObject().SetActive(true);  // plays on awake again
    EXPECT_TRUE(player.isPlaying());
    f.engine.Destroy(&player.gameObject());
    f.engine.RunFrames(1);
    EXPECT_EQ(f.audio->playingCount(), 0);
}

TEST_F(AudioDeviceTest, OnlyTheFirstSystemHoldsTheDeviceAndAGoneSystemLeavesPlayersSilent) {
    {
        // It shares the fixture's log, so its warning lands in the same list. Its destruction must
        // leave the first system's device open, which the player started below confirms.
        AudioSystem second(f.engine.log());
        EXPECT_FALSE(second.hasDevice());
        EXPECT_EQ(&f.engine.audio(), f.audio);
        EXPECT_EQ(f.warnings.size(), 1u);
    }
    AudioSource& player = f.MakePlayer(tone, true);
    player.Play();
    ASSERT_TRUE(player.isPlaying());
    f.engine.SetAudio(nullptr);
    // The engine has dropped the system this pointed to, so the raw pointer must not be used
    // again.
    f.audio = nullptr;
    EXPECT_FALSE(f.engine.audio().hasDevice()) << "a silent stand-in takes its place";
    EXPECT_FALSE(player.isPlaying());
    // Nothing is asserted about these calls; the player must simply get through them, and through
    // its own destruction, after its system is gone.
    player.Play();
    player.PlayOneShot(tone, 1);
    player.SetMute(true);
    f.engine.Destroy(&player.gameObject());
    f.engine.RunFrames(1);
}

TEST_F(AudioDeviceTest, UndecodableClipWarnsOnceAndPlaysNothing) {
    const auto path = testing_support::FreshDataDir("audio") / "broken.ogg";
    // The opening "OggS" is enough for Load to accept the file, so the failure comes only when
    // Play has to decode it.
    std::ofstream(path, std::ios::binary) << "OggS but not really a sound file";
    const std::optional<AudioClip> broken = AudioClip::Load(path);
    ASSERT_TRUE(broken.has_value());  // kept encoded until it plays
    EXPECT_FALSE(f.audio->Play(*broken, 1));
    EXPECT_FALSE(f.audio->Play(*broken, 1));
    ASSERT_EQ(f.warnings.size(), 1u);
    EXPECT_NE(f.warnings[0].find("'broken'"), std::string::npos) << f.warnings[0];
    // A failed decode must not spoil the device for other clips.
    EXPECT_TRUE(f.audio->Play(tone, 1));
}

}  // namespace
