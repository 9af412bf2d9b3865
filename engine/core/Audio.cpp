/*
 * Drops empty clips and clamps the volume once, so listeners and Start get the same value.
 */
#include "core/Audio.h"

#include "core/AudioClip.h"

namespace engine {

Audio::Voice Audio::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.empty()) return {};
    const float audible = Audible(volume);
    clipStarted.Invoke(clip, audible);
    return Start(clip, audible, loop);
}

}  // namespace engine
