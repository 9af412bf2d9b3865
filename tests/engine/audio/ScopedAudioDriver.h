#pragma once
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace testing_support {

// Picks SDL's audio driver for one test and puts the old choice back after. "disk" writes the
// mixed sound to a file in the temp folder: a real device for the mixer without any hardware.
class ScopedAudioDriver {
public:
    explicit ScopedAudioDriver(const std::string& driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
        file_ = std::filesystem::temp_directory_path() / ("kestrava-audio-" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
        // The disk driver announces itself at critical level on every open.
        SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
    }
    ~ScopedAudioDriver() {
        if (old_) {
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    ScopedAudioDriver(const ScopedAudioDriver&) = delete;
    ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

private:
    std::optional<std::string> old_;
    std::filesystem::path file_;
};

}  // namespace testing_support
