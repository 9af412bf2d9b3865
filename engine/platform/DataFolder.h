#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The folder the profile lives in.
class DataFolder {
public:
    // The user's data folder for the game (SDL's preferences path), or the working folder when
    // the system has none. By the XDG rules an XDG_DATA_HOME that is empty or not an absolute
    // path counts as unset (so $HOME/.local/share is used); SDL would take an empty one as the
    // root of the disk, and a relative one as a folder under wherever the game was started.
    static std::filesystem::path Default();

    // Makes the folder when it is missing. False, with `why` completing "the data folder X ...",
    // when a file stands there or the folder cannot be made.
    static bool Prepare(const std::filesystem::path& folder, std::string& why);
};

}  // namespace engine
