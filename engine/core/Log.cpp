/*
 * Builds one entry per log call, gives the error, assertion and exception types a stack trace, and
 * hands the entry to the optional stderr echo first and to the subscribers second.
 */
#include "core/Log.h"

#include <execinfo.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {
// A short native stack for errors; symbol names are what the linker kept.
std::string CaptureStack() {
    void* frames[24];
    int n = backtrace(frames, 24);
    char** symbols = backtrace_symbols(frames, n);
    std::string out;
    if (!symbols) return out;
    // Frames 0 and 1 are normally this function and Write, so the trace begins at the code that
    // logged or its wrapper.
    for (int i = 2; i < n; ++i) {
        out += symbols[i];
        out += '\n';
    }
    // One block holds the array and its strings, so this single free releases both.
    std::free(symbols);
    return out;
}
}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assertion";
        case LogType::Warning:
            return "warning";
        case LogType::Log:
            return "log";
        case LogType::Exception:
            return "exception";
    }
    return "log";
}

void Log::Write(LogType type, std::string text) {
    LogEntry entry;
    entry.type = type;
    entry.text = std::move(text);
    if (type == LogType::Error || type == LogType::Exception || type == LogType::Assert) {
        entry.stackTrace = CaptureStack();
    }
    if (echo_) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), entry.text.c_str());
    messageReceived_.Invoke(entry);
}

}  // namespace engine
