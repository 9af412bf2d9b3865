#pragma once
#include <filesystem>
#include <system_error>

namespace engine {

// What stopped a file from being written, in the few kinds a player can act on.
enum class WriteFault {
    NoSpace,
    NotWritable,
    // The folder the file goes in is no longer there.
    FolderGone,
    // Something that is not a folder stands where the folder was.
    FolderReplaced,
    Other,
};

// The kind of a failed write into `folder`: the folder's own state first (a folder taken away
// makes every step fail, with whatever error the step happened to get), then the system's error.
WriteFault WriteFaultOf(const std::filesystem::path& folder, const std::error_code& cause);

// "no space left on the disk", "the data folder is not writable", ...: plain words for the
// player, about the data folder.
const char* WriteFaultText(WriteFault fault);

}  // namespace engine
