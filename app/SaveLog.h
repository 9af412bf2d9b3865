#pragma once
#include <string>

#include "platform/AtomicFile.h"

// For tools that test saving: every save of the preferences file, once its new content is written
// and synced and just before it replaces the file, appends a line "<digest> <bytes>" to a log
// (PrefsFormat::Digest of the state saved). A tool that cuts the game off at any moment then knows
// the file must hold the last state announced or the one before it.
class SaveLog {
public:
    static constexpr const char* kUnreadable = "unreadable";

    // The hook to set on the preferences store; a line that cannot be written is lost, the save
    // goes on.
    static engine::AtomicFile::BeforeReplace Hook(const std::string& logFile);
};
