#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/SoundSynth.h"
#include "core/Engine.h"
#include "engine/audio/ScopedAudioDriver.h"
#include "shell/AudioManager.h"
#include "support/TestEngine.h"

// An engine with an audio system on the given driver (silent "dummy" unless a test needs a device),
// the game's clips, and a record of every sound started.
class AudioShellTest : public ::testing::Test {
protected:
    struct Started {
        std::string clip;
        float volume;
    };

    explicit AudioShellTest(const char* driver = "dummy") : driver_(driver) {
        started_ = audio.clipStarted.Connect([this](const engine::AudioClip& c, float v) {
            started.push_back({c.name(), v});
        });
    }
    void SetUp() override { ASSERT_EQ(AudioManager::instance, nullptr) << "left over from an earlier test"; }

    // The service object as the menu scene holds it: a player and the manager with its clips.
    AudioManager& AddService(const std::string& name = "AudioManager") {
        engine::GameObject& o = engine.CreateGameObject(name);
        o.AddComponent<engine::AudioSource>();
        AudioManager& m = o.AddComponent<AudioManager>();
        m.tankDestroySound = clips.at("tank_destroyed");
        m.tankHitSound = clips.at("hit");
        m.tankRykoszetSound = clips.at("ricochet");
        m.tankReloadSound = clips.at("reloaded");
        m.clickSound = clips.at("click");
        m.buySound = clips.at("buy");
        return m;
    }
    AudioManager& MakeService() {
        AudioManager* m = nullptr;
        engine.Build([&] { m = &AddService(); });
        return *m;
    }

    // The engine's own audio system, made for it on the chosen driver.
    static engine::AudioSystem& GiveAudio(engine::Engine& e) {
        auto system = std::make_unique<engine::AudioSystem>(e.log());
        engine::AudioSystem& made = *system;
        e.SetAudio(std::move(system));
        return made;
    }

    testing_support::ScopedAudioDriver driver_;
    engine::Engine engine{testing_support::QuietOptions("shell-audio")};
    engine::AudioSystem& audio = GiveAudio(engine);
    // Made once: the synthesis is the slow part of a test under the sanitizers.
    static inline const std::map<std::string, engine::AudioClip> clips = engine::SoundSynth::MakeGameClips();
    std::vector<Started> started;

private:
    engine::Connection started_;
};
