/*
 * Sorts a failed write by looking first at the folder as it is on disk now, then at the error code
 * the caller kept, and turns the resulting kind into a fixed phrase for the player.
 */
#include "platform/WriteFault.h"

#include <cerrno>

namespace engine {

namespace fs = std::filesystem;

WriteFault WriteFaultOf(const fs::path& folder, const std::error_code& cause) {
    std::error_code ec;
    // An empty path, the parent of a bare file name, stands for the current folder; ec keeps a
    // failed lookup from throwing.
    const fs::file_status status = fs::status(folder.empty() ? fs::path(".") : folder, ec);
    if (!fs::exists(status)) return WriteFault::FolderGone;
    if (!fs::is_directory(status)) return WriteFault::FolderReplaced;
    // The cases below are errno values, so a number from another category could match one by
    // chance.
    if (cause.category() != std::system_category() && cause.category() != std::generic_category()) {
        return WriteFault::Other;
    }
    switch (cause.value()) {
        case ENOSPC:
        case EDQUOT:
            return WriteFault::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS:
            return WriteFault::NotWritable;
        case ENOENT:
            return WriteFault::FolderGone;
        case ENOTDIR:
            return WriteFault::FolderReplaced;
        default:
            return WriteFault::Other;
    }
}

const char* WriteFaultText(WriteFault fault) {
    switch (fault) {
        case WriteFault::NoSpace:
            return "no space left on the disk";
        case WriteFault::NotWritable:
            return "the data folder is not writable";
        case WriteFault::FolderGone:
            return "the data folder is gone";
        case WriteFault::FolderReplaced:
            return "the data folder is now a file";
        case WriteFault::Other:
            return "the disk refused to write the file";
    }
    // Each listed kind returns above; only a value outside the enumerators gets here.
    return "the disk refused to write the file";
}

}  // namespace engine
