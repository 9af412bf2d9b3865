#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "core/Event.h"

namespace engine {
class Engine;
}

// What must hold whatever the monkey does (checked after each of its actions): no error in the
// log but the ones the game writes on purpose, money never below 0, at most 24 tanks in the
// garage and none in two slots, and the profile file always readable.
class MonkeyChecks {
public:
    MonkeyChecks(engine::Engine& engine, std::filesystem::path profileFile);
    ~MonkeyChecks();
    MonkeyChecks(const MonkeyChecks&) = delete;
    MonkeyChecks& operator=(const MonkeyChecks&) = delete;

    // Empty when all holds, else what does not.
    std::string Check();
    // The profile file alone (after a restart, when no store runs).
    std::string CheckProfileFile();

    // Scenes entered, by name, the screens the actions were made on (by the path of their panel),
    // and the errors the game wrote on purpose, for the report.
    const std::map<std::string, int64_t>& scenesEntered() const { return scenes_; }
    const std::map<std::string, int64_t>& screensSeen() const { return screens_; }
    int64_t expectedErrors() const { return expectedErrors_; }

private:
    engine::Engine& engine_;
    std::filesystem::path profileFile_;
    engine::Connection listener_;
    std::string unexpected_;
    int64_t expectedErrors_ = 0;
    // The profile file as last read: its size and time, so an unchanged one is not read again.
    uintmax_t readSize_ = 0;
    std::filesystem::file_time_type readTime_{};
    const void* scene_ = nullptr;
    std::string sceneName_;
    std::map<std::string, int64_t> scenes_;
    std::map<std::string, int64_t> screens_;
};
