/*
 * Turns raw samples or a file's bytes into shared clip data, and writes samples back out as a WAV
 * file. Load picks the path by content: WAV bytes go through DecodeWav into FromSamples, while
 * other bytes are stored as they are, with VorbisLength supplying the duration. A loaded clip
 * therefore carries its sound either as samples or as encoded bytes, and EncodeWav serves only the
 * first kind.
 */
#include "core/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "core/SdlPtr.h"

namespace engine {

namespace {

// The accessors return references, so a clip without data needs empty values that outlive the
// call.
const std::string kNoName;
const std::vector<int16_t> kNoSamples;
const std::vector<uint8_t> kNoBytes;

// Low byte first whatever the host's byte order, as WAV requires: 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// A four-letter chunk tag, written byte by byte.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}
// Starts at the highest address so the last byte ends up most significant: 44 AC 00 00 reads as
// 0xAC44, which is 44100.
uint64_t GetLE(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Ogg Vorbis: the rate sits in the identification header of the first page, the total sample
// count in the granule position of the last page. Enough to know a clip's length without decoding.
float VorbisLength(const std::vector<uint8_t>& b) {
    // The minimum size also keeps b[26] in range and stops size() - 14 below from wrapping around.
    if (b.size() < 58 || std::memcmp(b.data(), "OggS", 4) != 0) return 0;
    // A page header is 27 bytes plus a table whose length is in byte 26. With one table entry the
    // packet starts at 28 and its rate field at 40.
    const size_t packet = 27 + b[26];
    if (packet + 16 > b.size() || std::memcmp(&b[packet], "\x01vorbis", 7) != 0) return 0;
    const auto rate = static_cast<uint32_t>(GetLE(&b[packet + 12], 4));
    if (rate == 0) return 0;
    // Searching backwards makes the first match the last page. Starting at size() - 15 keeps the
    // eight granule bytes at i + 6 inside the buffer, and the zero version byte weeds out chance
    // matches in the audio data.
    for (size_t i = b.size() - 14; i-- > 0;) {
        if (std::memcmp(&b[i], "OggS", 4) == 0 && b[i + 4] == 0) {
            const auto granule = static_cast<int64_t>(GetLE(&b[i + 6], 8));
            // Read as signed because a page on which no packet ends stores -1, which gives 0 here.
            // A granule of 88200 at 44100 Hz gives 2 seconds.
            return granule > 0 ? static_cast<float>(static_cast<double>(granule) / rate) : 0.f;
        }
    }
    return 0;
}

// Only the sample format changes, to 16-bit in native byte order; rate and channel count stay the
// file's. The output arguments are written only on success.
bool DecodeWav(const std::vector<uint8_t>& bytes, std::vector<int16_t>& samples, int& frequency, int& channels,
               std::string& error) {
    SDL_AudioSpec spec;
    Uint8* loaded = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &loaded, &length)) {  // closes rw itself
        error = SDL_GetError();
        return false;
    }
    // Owns SDL's buffer from here on, so the error returns below release it too.
    const WavPtr buffer{loaded};
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq);
    if (built < 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate size: 8-bit
    // input doubles, 1000 bytes becoming 2000.
    std::vector<uint8_t> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    if (!work.empty()) std::memcpy(work.data(), buffer.get(), length);
    size_t outBytes = length;
    // A result of 0 means the data is already in the wanted format, and the copied bytes are used
    // unchanged.
    if (built == 1) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) < 0) {
            error = SDL_GetError();
            return false;
        }
        outBytes = static_cast<size_t>(cvt.len_cvt);
    }
    samples.resize(outBytes / sizeof(int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), work.data(), samples.size() * sizeof(int16_t));
    frequency = spec.freq;
    channels = spec.channels;
    return true;
}

}  // namespace

AudioClip AudioClip::FromSamples(std::string name, std::vector<int16_t> samples, int frequency, int channels) {
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->frequency = frequency > 0 ? frequency : 44100;
    data->channels = channels > 0 ? channels : 1;
    data->samples = std::move(samples);
    // Dividing by channels turns samples into frames: 88200 stereo samples at 44100 Hz last 1
    // second. The fallbacks above rule out a zero divisor.
    data->length = static_cast<float>(static_cast<double>(data->samples.size()) / data->channels / data->frequency);
    return AudioClip(std::move(data));
}

std::optional<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string();
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string name = path.stem().string();
    // The size test comes first because the WAVE tag occupies bytes 8 to 11.
    if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0) {
        std::vector<int16_t> samples;
        int frequency = 0, channels = 0;
        std::string why;
        if (!DecodeWav(bytes, samples, frequency, channels, why)) {
            if (error) *error = path.string() + ": " + why;
            return std::nullopt;
        }
        return FromSamples(name, std::move(samples), frequency, channels);
    }
    if (bytes.empty()) {
        if (error) *error = path.string() + ": empty file";
        return std::nullopt;
    }
    auto data = std::make_shared<Data>();
    data->name = name;
    // Must run before the bytes are moved into the clip. Data that is not Vorbis still makes a
    // clip, with length 0.
    data->length = VorbisLength(bytes);
    data->encoded = std::move(bytes);
    return AudioClip(std::move(data));
}

const std::string& AudioClip::name() const {
    return data_ ? data_->name : kNoName;
}
int AudioClip::frequency() const {
    return data_ ? data_->frequency : 0;
}
int AudioClip::channels() const {
    return data_ ? data_->channels : 0;
}
const std::vector<int16_t>& AudioClip::samples() const {
    return data_ ? data_->samples : kNoSamples;
}
const std::vector<uint8_t>& AudioClip::encoded() const {
    return data_ ? data_->encoded : kNoBytes;
}
float AudioClip::length() const {
    return data_ ? data_->length : 0.f;
}

std::vector<uint8_t> AudioClip::EncodeWav() const {
    std::vector<uint8_t> out;
    if (!data_ || !data_->encoded.empty()) return out;
    const auto dataBytes = static_cast<uint32_t>(data_->samples.size() * sizeof(int16_t));
    const auto channels = static_cast<uint16_t>(data_->channels);
    const auto rate = static_cast<uint32_t>(data_->frequency);
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 1000 mono samples give 2036 in a file
    // of 2044 bytes.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, channels);
    PutU32(out, rate);
    PutU32(out, rate * channels * 2);
    PutU16(out, static_cast<uint16_t>(channels * 2));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    // The cast keeps the two's complement bits, so -2 is written as FE FF.
    for (int16_t s : data_->samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace engine
