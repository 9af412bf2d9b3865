#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// One game per profile: an exclusive lock on a file in the data folder, held while the game runs.
// The system lets it go when the process ends, however it ends, so a crash never leaves the
// folder locked.
class DataFolderLock {
public:
    static constexpr const char* kFileName = "kestrava.lock";

    enum class Outcome { Held, InUse, Failed };

    // Takes the lock without waiting. Held: the lock is returned. InUse: another process holds it.
    // Failed: the lock file cannot be opened, and `why` says so.
    static std::unique_ptr<DataFolderLock> Take(const std::filesystem::path& folder, Outcome& outcome,
                                                std::string& why);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
