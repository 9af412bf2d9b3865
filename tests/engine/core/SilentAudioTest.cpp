/*
 * Checks the audio contract both without a device and with a recording output put in its place.
 * Play reports each non-empty clip through clipStarted even when nothing can sound, and brings the
 * volume into 0 to 1 before the output and the listeners get it. The engine owns the output it is
 * given and falls back to a silent one when handed null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Audio.h"
#include "core/AudioClip.h"
#include "core/Engine.h"
#include "core/SilentAudio.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// Has 441 samples so that it counts as a real clip, unlike the default AudioClip{}, which is
// ignored.
AudioClip Beep(const std::string& name = "beep") {
    return AudioClip::FromSamples(name, std::vector<int16_t>(441, 1000));
}

// An output that keeps what it was asked to start and says when it goes.
class RecordingAudio final : public Audio {
public:
    // The flag is written from the destructor, so it must outlive the engine that owns this
    // output. The test declares it before the engine for that reason.
    explicit RecordingAudio(bool* gone) : gone_(gone) {}
    ~RecordingAudio() override { *gone_ = true; }
    bool hasDevice() const override { return true; }
    int channelCount() const override { return 1; }
    int playingCount() const override { return static_cast<int>(started.size()); }
    bool IsPlaying(Voice v) const override { return static_cast<bool>(v); }
    float GetVolume(Voice) const override { return 0; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    void StopAll() override {}

    std::vector<float> started;

protected:
    Voice Start(const AudioClip&, float volume, bool) override {
        started.push_back(volume);
        // Taken after the push, so the first start gets 1 and no two starts share a number.
        return {0, started.size()};
    }

private:
    bool* gone_;
};

TEST(SilentAudioTest, AnEngineStartsSilentButStillTellsWhatWouldPlay) {
    Engine e{testing_support::QuietOptions("silent")};
    Audio& audio = e.audio();
    EXPECT_FALSE(audio.hasDevice());
    std::vector<std::pair<std::string, float>> told;
    Connection c =
        audio.clipStarted.Connect([&](const AudioClip& clip, float v) { told.emplace_back(clip.name(), v); });
    const Audio::Voice v = audio.Play(Beep(), 0.5f, true);
    EXPECT_FALSE(v);
    EXPECT_FALSE(audio.IsPlaying(v));
    EXPECT_EQ(audio.playingCount(), 0);
    audio.PlayOneShot(Beep("shot"), 0.25f);
    audio.Play(AudioClip{}, 1);
    EXPECT_EQ(told, (std::vector<std::pair<std::string, float>>{{"beep", 0.5f}, {"shot", 0.25f}}))
        << "an empty clip is nothing to tell";
}

TEST(SilentAudioTest, EveryOutputIsToldTheVolumeAsHeard) {
    struct Case {
        float asked, heard;
    };
    // Values outside 0 to 1 go to the nearer end: 1.7 is heard as 1 and -0.3 as 0. NaN needs its
    // own row because it fails ordinary comparisons and could slip through a plain clamp; it must
    // come out as 0.
    const Case cases[] = {{0.5f, 0.5f}, {1.f, 1.f}, {1.7f, 1.f}, {0.f, 0.f}, {-0.3f, 0.f}, {std::nanf(""), 0.f}};
    bool gone = false;
    Engine e{testing_support::QuietOptions("recording-audio")};
    auto owned = std::make_unique<RecordingAudio>(&gone);
    // Taken before the move, which leaves owned empty. The object itself stays where it is, so the
    // reference holds until SetAudio(nullptr) destroys it.
    RecordingAudio& recording = *owned;
    e.SetAudio(std::move(owned));
    std::vector<float> told;
    Connection c = e.audio().clipStarted.Connect([&](const AudioClip&, float v) { told.push_back(v); });
    for (const Case& k : cases) e.audio().Play(Beep(), k.asked);
    // Stops the test on a mismatch, since the loop below indexes by case.
    ASSERT_EQ(recording.started.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].asked);
        EXPECT_EQ(recording.started[i], cases[i].heard);
        EXPECT_EQ(told[i], cases[i].heard);
    }
    e.audio().Play(AudioClip{}, 1);
    EXPECT_EQ(recording.started.size(), std::size(cases)) << "an empty clip never reaches the output";

    c.Disconnect();
    e.SetAudio(nullptr);
    EXPECT_TRUE(gone) << "the engine owns its output";
    EXPECT_FALSE(e.audio().hasDevice()) << "a silent one takes its place";
}

}  // namespace
