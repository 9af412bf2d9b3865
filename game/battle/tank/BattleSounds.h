#pragma once

namespace engine {
class AudioClip;
}

// The battle's sounds, played through the game's audio service when one is running.
class BattleSounds {
public:
    static void Reload();
    static void Hit();
    static void Destroy();
    static void Ricochet();
    static void Play(const engine::AudioClip& clip);
};
