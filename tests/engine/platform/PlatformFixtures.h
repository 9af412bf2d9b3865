#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Log.h"

namespace platform_test {

// A fresh folder under the system temp folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        auto base = std::filesystem::temp_directory_path();
        do {
            path_ = base / ("kestrava-platform-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        } while (!std::filesystem::create_directory(path_));
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The number of a process that has ended (a child made and reaped here): temp files named after
// it are leftovers of a save that was cut off.
inline pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Keeps every log line, and keeps stderr quiet.
class LogCapture {
public:
    explicit LogCapture(engine::Log& log)
        : connection_(log.Subscribe([this](const engine::LogEntry& e) { entries.push_back(e); })) {
        log.SetEchoToStderr(false);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& e : entries) {
            if (e.type == engine::LogType::Error) out.push_back(e.text);
        }
        return out;
    }
    std::vector<engine::LogEntry> entries;

private:
    engine::Connection connection_;
};

}  // namespace platform_test
