/*
 * Checks that a clip keeps its sound through a WAV file on disk, refuses unreadable files with a
 * reason, and knows an Ogg clip's length from page headers alone. Each test builds file bytes in
 * memory, writes them through one helper into a data directory and loads clips back by path. No
 * Engine is created, so encoding and parsing are tested by themselves.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "core/AudioClip.h"
#include "support/TestEngine.h"

using namespace engine;

namespace {

// The stream is a temporary, closed at the end of the statement, so a Load that follows sees the
// whole file. An empty vector still creates the file, with zero bytes.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends the low bytes of v, least significant first, as Ogg stores numbers: 48000 is 0xBB80, so
// four bytes give 80 BB 00 00.
void PutLE(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

TEST(AudioClipTest, WavFileRoundTripKeepsTheSoundWithoutADevice) {
    const std::vector<int16_t> samples{0, -32768, 32767, 1234, -5, 7, 100, -100};  // 4 stereo frames
    const AudioClip clip = AudioClip::FromSamples("pair", samples, 22050, 2);
    EXPECT_FLOAT_EQ(clip.length(), 4.f / 22050);
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested
    const AudioClip copy = clip;
    EXPECT_EQ(copy, clip);  // copies share one sound
    EXPECT_FALSE(AudioClip::FromSamples("pair", samples, 22050, 2) == clip);

    const auto path = testing_support::FreshDataDir("clip") / "pair.wav";
    WriteFile(path, clip.EncodeWav());
    std::string error;
    const std::optional<AudioClip> loaded = AudioClip::Load(path, &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(loaded->name(), "pair");
    EXPECT_EQ(loaded->frequency(), 22050);
    EXPECT_EQ(loaded->channels(), 2);
    EXPECT_EQ(loaded->samples(), samples);
    EXPECT_FLOAT_EQ(loaded->length(), clip.length());
}

TEST(AudioClipTest, MissingOrBrokenFilesAreRefusedWithAReason) {
    const auto dir = testing_support::FreshDataDir("clip");
    std::vector<uint8_t> truncated = AudioClip::FromSamples("x", {1, 2, 3}).EncodeWav();
    truncated.resize(30);  // a RIFF header cut in the middle of its format
    WriteFile(dir / "cut.wav", truncated);
    WriteFile(dir / "empty.ogg", {});
    for (const char* name : {"missing.wav", "cut.wav", "empty.ogg"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(AudioClip::Load(dir / name, &error).has_value());
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
}

TEST(AudioClipTest, OggClipKnowsItsLengthBeforeItIsDecoded) {
    // First page: the Vorbis identification header (rate 48000); last page: granule 120000 samples.
    std::vector<uint8_t> ogg{'O', 'g', 'g', 'S', 0, 2};
    PutLE(ogg, 0, 8);
    ogg.resize(ogg.size() + 12, 0);  // serial, sequence, checksum
    ogg.push_back(1);                // one segment
    ogg.push_back(30);
    for (char ch : std::string("\x01vorbis", 7)) ogg.push_back(static_cast<uint8_t>(ch));
    PutLE(ogg, 0, 4);      // version
    ogg.push_back(1);      // channels
    PutLE(ogg, 48000, 4);  // rate
    // The segment entry promises 30 bytes; signature, version, channels and rate take 7 + 4 + 1 +
    // 4 = 16, so 14 zeros fill the rest and the next page starts right where this one ends.
    ogg.resize(ogg.size() + 30 - 16, 0);
    for (char ch : std::string("OggS")) ogg.push_back(static_cast<uint8_t>(ch));
    ogg.push_back(0);
    ogg.push_back(4);  // last page
    PutLE(ogg, 120000, 8);
    ogg.resize(ogg.size() + 12, 0);
    ogg.push_back(1);
    ogg.push_back(4);
    PutLE(ogg, 0, 4);
    const auto path = testing_support::FreshDataDir("clip") / "march.ogg";
    WriteFile(path, ogg);
    const std::optional<AudioClip> clip = AudioClip::Load(path);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->name(), "march");
    // 120000 samples at 48000 a second make 2.5 seconds.
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    EXPECT_TRUE(clip->samples().empty());
    EXPECT_EQ(clip->encoded(), ogg);
}

}  // namespace
