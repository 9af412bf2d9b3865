#include "audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "core/Log.h"
#include "core/LogValue.h"
#include "core/SdlPtr.h"

namespace engine {

void ChunkDeleter::operator()(Mix_Chunk* c) const noexcept {
    Mix_FreeChunk(c);
}

namespace {
// For a volume already made audible (0..1).
int MixerVolume(float audible) {
    return static_cast<int>(std::lround(audible * MIX_MAX_VOLUME));
}
}  // namespace

struct AudioSystem::Impl {
    Log& log;
    bool device = false;
    int channels = 0;
    uint64_t nextId = 1;
    // Which voice (and chunk) each channel last started.
    std::vector<uint64_t> channelVoice;
    std::vector<Mix_Chunk*> channelChunk;
    struct Cached {
        std::weak_ptr<const AudioClip::Data> clip;
        ChunkPtr chunk;  // null for a clip that could not be decoded
    };
    std::unordered_map<const AudioClip::Data*, Cached> chunks;

    explicit Impl(Log& l) : log(l) {}

    bool Owns(Voice v) const {
        return device && v.channel >= 0 && v.channel < channels && v.id != 0 &&
               channelVoice[static_cast<size_t>(v.channel)] == v.id;
    }
    bool ChunkPlaying(const Mix_Chunk* chunk) const {
        for (int c = 0; c < channels; ++c) {
            if (channelChunk[static_cast<size_t>(c)] == chunk && Mix_Playing(c)) return true;
        }
        return false;
    }
    // Chunks of clips nobody holds any more go, unless they are still sounding.
    void Sweep() {
        for (auto it = chunks.begin(); it != chunks.end();) {
            if (it->second.clip.expired() && !ChunkPlaying(it->second.chunk.get())) {
                it = chunks.erase(it);
            } else {
                ++it;
            }
        }
    }
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip::Data>& clip) {
        auto it = chunks.find(clip.get());
        if (it != chunks.end() && it->second.clip.lock() == clip) return it->second.chunk.get();
        Sweep();
        ChunkPtr chunk;
        std::vector<uint8_t> wav;
        const std::vector<uint8_t>* bytes = &clip->encoded;
        if (bytes->empty()) {
            wav = AudioClip(clip).EncodeWav();
            bytes = &wav;
        }
        // The mixer converts to the device's format while loading.
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
            chunk.reset(Mix_LoadWAV_RW(rw, 1));
        }
        if (!chunk)
            log.Warning("Sound '" + LogValue(clip->name) + "' could not be decoded: " + LogValue(Mix_GetError()));
        Mix_Chunk* raw = chunk.get();
        chunks[clip.get()] = Cached{clip, std::move(chunk)};  // a failed clip is not tried again
        return raw;
    }
};

AudioSystem::AudioSystem(Log& log, AudioSettings settings) : impl_(std::make_unique<Impl>(log)) {
    auto silent = [&](const std::string& why) { log.Warning("No audio device, sound is off: " + LogValue(why)); };
    // SDL_mixer is one per process: only one system may hold it.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) {
        silent("the device is in use by another audio system");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        silent(SDL_GetError());
        return;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || SDL_strcmp(driver, "dummy") == 0) {
        // The dummy driver accepts everything and plays nothing; no point running a mixer on it.
        silent("the dummy audio driver");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (Mix_OpenAudio(settings.frequency, AUDIO_S16SYS, std::max(settings.outputChannels, 1),
                      std::max(settings.bufferFrames, 64)) < 0) {
        silent(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    impl_->device = true;
    impl_->channels = Mix_AllocateChannels(std::max(settings.mixChannels, 1));
    impl_->channelVoice.assign(static_cast<size_t>(impl_->channels), 0);
    impl_->channelChunk.assign(static_cast<size_t>(impl_->channels), nullptr);
    log.Info("Audio: " + LogValue(driver) + ", " + std::to_string(impl_->channels) + " channels");
}

AudioSystem::~AudioSystem() {
    if (!impl_->device) return;
    Mix_HaltChannel(-1);
    impl_->chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::hasDevice() const {
    return impl_->device;
}
int AudioSystem::channelCount() const {
    return impl_->channels;
}
int AudioSystem::playingCount() const {
    return impl_->device ? Mix_Playing(-1) : 0;
}

Audio::Voice AudioSystem::Start(const AudioClip& clip, float volume, bool loop) {
    if (!impl_->device) return {};
    Mix_Chunk* chunk = impl_->ChunkFor(clip.data_);
    if (!chunk) return {};
    // Only this thread starts sounds, so a channel found free stays free; setting its volume
    // before starting keeps the first buffer from sounding at the old level.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return {};
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    const Voice voice{channel, impl_->nextId++};
    impl_->channelVoice[static_cast<size_t>(channel)] = voice.id;
    impl_->channelChunk[static_cast<size_t>(channel)] = chunk;
    return voice;
}

bool AudioSystem::IsPlaying(Voice voice) const {
    return impl_->Owns(voice) && Mix_Playing(voice.channel);
}

float AudioSystem::GetVolume(Voice voice) const {
    if (!IsPlaying(voice)) return 0;
    return static_cast<float>(Mix_Volume(voice.channel, -1)) / MIX_MAX_VOLUME;
}

void AudioSystem::SetVolume(Voice voice, float volume) {
    if (impl_->Owns(voice)) Mix_Volume(voice.channel, MixerVolume(Audible(volume)));
}

void AudioSystem::Stop(Voice voice) {
    if (impl_->Owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioSystem::StopAll() {
    if (impl_->device) Mix_HaltChannel(-1);
}

}  // namespace engine
