/*
 * Reserves a data folder for one process by keeping an flock on a file inside it. Take opens the
 * file, tries for the lock without waiting and hands the descriptor to the returned object, whose
 * destructor closes it and so drops the lock.
 */
#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

std::unique_ptr<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& folder, Outcome& outcome,
                                                     std::string& why) {
    const std::filesystem::path file = folder / kFileName;
    // Opened without truncating: a second game must not change even the lock file.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        outcome = Outcome::Failed;
        why = "cannot open " + file.string() + ": " + std::system_category().message(errno);
        return nullptr;
    }
    int locked = 0;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // close may change errno, so the error from flock is kept first. EWOULDBLOCK means that
        // the lock is held through another open of the file.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            outcome = Outcome::InUse;
            why = "another game is running on it";
        } else {
            outcome = Outcome::Failed;
            why = "cannot lock " + file.string() + ": " + std::system_category().message(err);
        }
        return nullptr;
    }
    outcome = Outcome::Held;
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    ::close(fd_);
}

}  // namespace engine
