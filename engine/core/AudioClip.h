#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A named sound. Copies share the same sound data, so a clip is cheap to pass around and compares
// by identity. It needs no audio device: the samples (or the encoded file) stay with the clip and
// the device copy is made by the AudioSystem when the clip first plays.
class AudioClip {
public:
    AudioClip() = default;

    // Interleaved signed 16-bit samples.
    static AudioClip FromSamples(std::string name, std::vector<int16_t> samples, int frequency = 44100,
                                 int channels = 1);
    // A WAV file is decoded at once; other formats the mixer reads (OGG) are kept encoded and decoded
    // when first played. Nothing on failure, with the reason in error.
    static std::optional<AudioClip> Load(const std::filesystem::path& path, std::string* error = nullptr);

    bool empty() const { return !data_; }
    const std::string& name() const;
    int frequency() const;
    int channels() const;
    // Empty for a clip kept encoded.
    const std::vector<int16_t>& samples() const;
    // The file bytes of a clip kept encoded; empty otherwise.
    const std::vector<uint8_t>& encoded() const;
    // Seconds; 0 when unknown.
    float length() const;

    // The clip as a 16-bit PCM WAV file (empty for a clip kept encoded).
    std::vector<uint8_t> EncodeWav() const;

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

private:
    friend class AudioSystem;
    struct Data {
        std::string name;
        int frequency = 44100;
        int channels = 1;
        std::vector<int16_t> samples;
        std::vector<uint8_t> encoded;
        float length = 0;
    };
    explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
};

}  // namespace engine
