#pragma once
#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <string>

#include "core/Engine.h"

namespace testing_support {

// A fresh data folder per test so no test ever touches the user's profile.
inline std::filesystem::path FreshDataDir(const std::string& label) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("kestrava-test-" + label + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline engine::EngineOptions QuietOptions(const std::string& label = "engine") {
    engine::EngineOptions o;
    o.dataDir = FreshDataDir(label);
    o.logToStderr = false;
    return o;
}

}  // namespace testing_support
