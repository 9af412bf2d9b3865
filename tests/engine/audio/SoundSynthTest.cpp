#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "audio/SoundSynth.h"

using namespace engine;

namespace {

// Zero crossings per second over a part of the clip: a rough measure of how high it sounds.
double CrossingRate(const std::vector<int16_t>& s, double from, double to) {
    const auto a = static_cast<size_t>(from * static_cast<double>(s.size()));
    const auto b = static_cast<size_t>(to * static_cast<double>(s.size()));
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
    return crossings / (static_cast<double>(b - a) / SoundSynth::kFrequency);
}

// Fraction of the clip by which half its energy has sounded: early for a click, late for a tail.
double EnergyMidpoint(const std::vector<int16_t>& s) {
    double total = 0;
    for (int16_t v : s) total += double(v) * v;
    double sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (sum >= total / 2) return static_cast<double>(i) / static_cast<double>(s.size());
    }
    return 1;
}

class SoundSynthTest : public ::testing::Test {
protected:
    const std::map<std::string, AudioClip> clips = SoundSynth::MakeGameClips();
    const std::vector<int16_t>& Samples(const std::string& name) { return clips.at(name).samples(); }
};

TEST_F(SoundSynthTest, GameClipsHaveTheirLengthHeadroomAndQuietEnds) {
    const std::map<std::string, float> lengths{
        {"tank_destroyed", 0.9f}, {"hit", 0.25f},        {"ricochet", 0.35f},
        {"reloaded", 0.2f},       {"click", 0.05f},      {"buy", 0.3f},
        {"shot_light", 0.35f},    {"shot_medium", 0.5f}, {"shot_heavy", 0.7f},
    };
    ASSERT_EQ(clips.size(), lengths.size());
    for (const auto& [name, seconds] : lengths) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(clips.count(name));
        const AudioClip& clip = clips.at(name);
        EXPECT_EQ(clip.name(), name);
        EXPECT_EQ(clip.frequency(), 44100);
        EXPECT_EQ(clip.channels(), 1);
        EXPECT_NEAR(clip.length(), seconds, seconds * 0.05f);
        const auto& s = clip.samples();
        int peak = 0;
        for (int16_t v : s) peak = std::max(peak, std::abs(int{v}));
        EXPECT_LE(peak, static_cast<int>(0.81 * 32767));
        EXPECT_GE(peak, static_cast<int>(0.75 * 32767));
        // Both ends fade from and to silence, so starting or cutting a clip never clicks.
        EXPECT_EQ(s.front(), 0);
        EXPECT_EQ(s.back(), 0);
        for (size_t i = 1; i < 20; ++i) {
            EXPECT_LT(std::abs(s[i] - s[i - 1]), 1500) << "at the start, sample " << i;
            EXPECT_LT(std::abs(s[s.size() - i] - s[s.size() - 1 - i]), 1500) << "at the end, sample " << i;
        }
    }
}

TEST_F(SoundSynthTest, SameEveryRunAndEveryClipItsOwn) {
    const auto again = SoundSynth::MakeGameClips();
    for (const auto& [name, clip] : clips) EXPECT_EQ(clip.samples(), again.at(name).samples()) << name;

    // Any two clips differ clearly in length, brightness or the shape of their envelope.
    for (const auto& [a, ca] : clips) {
        for (const auto& [b, cb] : clips) {
            if (a >= b) continue;
            const double lengthRatio = std::max(ca.length(), cb.length()) / std::min(ca.length(), cb.length());
            const double ra = CrossingRate(ca.samples(), 0, 1), rb = CrossingRate(cb.samples(), 0, 1);
            const double brightRatio = std::max(ra, rb) / std::min(ra, rb);
            const double shape = std::fabs(EnergyMidpoint(ca.samples()) - EnergyMidpoint(cb.samples()));
            EXPECT_TRUE(lengthRatio > 1.15 || brightRatio > 1.3 || shape > 0.1)
                << a << " and " << b << ": lengths x" << lengthRatio << ", brightness x" << brightRatio << ", envelope "
                << shape;
        }
    }
}

TEST_F(SoundSynthTest, PitchesReadAsIntended) {
    // Heavier guns sound lower; the boom is the lowest of all.
    EXPECT_LT(CrossingRate(Samples("shot_heavy"), 0, 1), CrossingRate(Samples("shot_medium"), 0, 1));
    EXPECT_LT(CrossingRate(Samples("shot_medium"), 0, 1), CrossingRate(Samples("shot_light"), 0, 1));
    for (const auto& [name, clip] : clips) {
        if (name != "tank_destroyed") {
            EXPECT_LT(CrossingRate(Samples("tank_destroyed"), 0, 1), CrossingRate(clip.samples(), 0, 1)) << name;
        }
    }
    // The ricochet's whine slides down.
    EXPECT_GT(CrossingRate(Samples("ricochet"), 0.05, 0.35), 1.3 * CrossingRate(Samples("ricochet"), 0.65, 0.95));
    // The reload is two clicks: a quiet gap between two loud moments.
    const auto& r = Samples("reloaded");
    auto loudness = [&](double from, double to) {
        int peak = 0;
        for (auto i = static_cast<size_t>(from * 44100); i < static_cast<size_t>(to * 44100); ++i)
            peak = std::max(peak, std::abs(int{r[i]}));
        return peak;
    };
    EXPECT_GT(loudness(0, 0.03), 4 * loudness(0.07, 0.1));
    EXPECT_GT(loudness(0.1, 0.13), 4 * loudness(0.07, 0.1));
}

}  // namespace
