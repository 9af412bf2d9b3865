#pragma once
#include "audio/AudioSource.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"

// Makes the object's own player (music, an ambient loop) follow the service's mute and volume.
// The volume never drops below 0.05: only the mute switch silences it.
class AudioComponent : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    // Added to the master volume.
    float overrideVolume = 0;

    // Takes the object's own player.
    void Awake() override;
    // Takes the service's current state and starts listening.
    void Start() override;
    // Stops listening.
    void OnDestroy() override;

private:
    float VolumeFor(float masterVolume) const;

    engine::Connection muteListener_;
    engine::Connection volumeListener_;
};
