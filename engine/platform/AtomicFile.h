#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WriteFault.h"

namespace engine {

// File operations that never lose the bytes already on disk: a crash at any point leaves either
// the old file or the new one in place, never a torn mix.
class AtomicFile {
public:
    // Called once the temp file is written and synced, just before it replaces the target.
    // Returning false stops right there the way a crash would: the temp file stays behind.
    using BeforeReplace = std::function<bool(const std::filesystem::path& tempFile)>;

    // What a missing target folder means: make it (a first save), or fail (a folder the caller
    // has seen is gone, and making it again would put the file somewhere nobody looks).
    enum class MissingFolder { Make, Fail };

    struct Options {
        BeforeReplace beforeReplace;
        MissingFolder missingFolder = MissingFolder::Make;
        // Test seam: an error number the temp file's write fails with, as the system would give it
        // (ENOSPC for a full disk); 0 lets the write happen.
        std::function<int()> writeFault;
    };

    struct Failure {
        std::string text;
        WriteFault fault = WriteFault::Other;
    };

    // Writes through a temp file in the target's folder: write, fsync, rename over the target,
    // fsync the folder. On failure the target is untouched and `failure` says why.
    static bool Write(const std::filesystem::path& target, std::string_view bytes, const Options& options,
                      Failure& failure);
    // The same, making a missing folder; `error` says why it failed.
    static bool Write(const std::filesystem::path& target, std::string_view bytes, const BeforeReplace& beforeReplace,
                      std::string& error);

    // Renames `file` to `file + suffix`, or `file + suffix + "-2"`, "-3"... when taken; never replaces
    // anything. The new path, or nothing with `error` set.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const std::string& suffix,
                                                          std::string& error);

    // Removes temp files an interrupted Write left next to `target`: those of processes that no
    // longer run. A temp file of a live process is its save in progress and stays; so does a
    // file whose name does not say which process wrote it, and one of this process while one of
    // its writes runs.
    static void RemoveLeftovers(const std::filesystem::path& target);

    // Temp files of `target` are named this, followed by "<pid>-<counter>" of the writer.
    static std::string TempPrefix(const std::filesystem::path& target);
};

}  // namespace engine
