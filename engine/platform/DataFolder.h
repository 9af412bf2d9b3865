#pragma once
#include <filesystem>
#include <string>

namespace engine {

// The folder the profile lives in.
class DataFolder {
public:
    // The user's data folder for the game (SDL's preferences path), or the working folder when
    // the system has none.
    static std::filesystem::path Default();

    // Makes the folder when it is missing. False, with `why` completing "the data folder X ...",
    // when a file stands there or the folder cannot be made.
    static bool Prepare(const std::filesystem::path& folder, std::string& why);
};

}  // namespace engine
