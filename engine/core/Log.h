#pragma once
#include <string>

#include "core/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

struct LogEntry {
    std::string text;
    std::string stackTrace;
    LogType type = LogType::Log;
};

// The application log: every line goes to the subscribers and to stderr.
class Log {
public:
    void Write(LogType type, std::string text);
    void Info(std::string text) { Write(LogType::Log, std::move(text)); }
    void Warning(std::string text) { Write(LogType::Warning, std::move(text)); }
    void Error(std::string text) { Write(LogType::Error, std::move(text)); }
    void Exception(std::string text) { Write(LogType::Exception, std::move(text)); }

    [[nodiscard]] Connection Subscribe(std::function<void(const LogEntry&)> listener) {
        return messageReceived_.Connect(std::move(listener));
    }
    // Tests and the simulator keep stderr quiet; the subscribers still hear everything.
    void SetEchoToStderr(bool echo) { echo_ = echo; }
    bool echoToStderr() const { return echo_; }

private:
    Event<const LogEntry&> messageReceived_;
    bool echo_ = true;
};

}  // namespace engine
