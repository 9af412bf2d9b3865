#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int err) {
    return std::system_category().message(err);
}

fs::path FolderOf(const fs::path& file) {
    fs::path dir = file.parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// Writes of this process under way (a background writer's save may be in progress on another thread).
std::atomic<int> writesInFlight{0};

struct InFlight {
    InFlight() { ++writesInFlight; }
    ~InFlight() { --writesInFlight; }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
};

// A new temp file next to the target; O_EXCL so two saves never share one.
int CreateTemp(const fs::path& target, fs::path& temp) {
    static std::atomic<unsigned> counter{0};
    const fs::path dir = FolderOf(target);
    const std::string prefix = AtomicFile::TempPrefix(target) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = dir / (prefix + std::to_string(counter++));
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The rename is only durable once the folder entry is on disk. Some filesystems cannot sync a
// folder; the file is in place all the same, so that is not a failure.
void SyncFolder(const fs::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// rename() that fails with EEXIST instead of replacing the destination.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // The filesystem lacks RENAME_NOREPLACE: a hard link fails just as atomically when taken.
    if (::link(from.c_str(), to.c_str()) == 0) return ::unlink(from.c_str());
    if (errno == EEXIST) return -1;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(to, ec))) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

// The process that wrote a temp file, from its name's tail "<pid>-<counter>".
std::optional<pid_t> WriterOf(std::string_view tail) {
    const size_t dash = tail.find('-');
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    pid_t pid = 0;
    auto [end, ec] = std::from_chars(tail.data(), tail.data() + dash, pid);
    if (ec != std::errc() || end != tail.data() + dash || pid <= 0) return std::nullopt;
    return pid;
}

// A process we may not signal still runs; only "no such process" says it is gone.
bool IsRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

}  // namespace

std::string AtomicFile::TempPrefix(const fs::path& target) {
    return target.filename().string() + ".tmp-";
}

bool AtomicFile::Write(const fs::path& target, std::string_view bytes, const Options& options, Failure& failure) {
    const InFlight inFlight;
    const fs::path dir = FolderOf(target);
    auto fail = [&](std::string text, std::error_code cause) {
        failure.text = std::move(text) + ": " + cause.message();
        failure.fault = WriteFaultOf(dir, cause);
        return false;
    };
    auto systemError = [](int err) { return std::error_code(err, std::system_category()); };
    std::error_code ec;
    if (options.missingFolder == MissingFolder::Make) {
        fs::create_directories(dir, ec);
        if (ec) return fail("could not create folder " + dir.string(), ec);
    } else if (!fs::is_directory(dir, ec)) {
        const bool gone = !fs::exists(fs::status(dir, ec));
        return fail("the folder " + dir.string() + (gone ? " is gone" : " is no longer a folder"),
                    systemError(gone ? ENOENT : ENOTDIR));
    }
    fs::path temp;
    int fd = CreateTemp(target, temp);
    if (fd < 0) return fail("could not create " + temp.string(), systemError(errno));
    const int injected = options.writeFault ? options.writeFault() : 0;
    if (injected != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int err = injected != 0 ? injected : errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return fail("could not write " + temp.string(), systemError(err));
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail("could not write " + temp.string(), systemError(err));
    }
    if (options.beforeReplace && !options.beforeReplace(temp)) {
        failure.text = "stopped before replacing " + target.string();
        failure.fault = WriteFault::Other;
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return fail("could not replace " + target.string(), systemError(err));
    }
    SyncFolder(dir);
    return true;
}

bool AtomicFile::Write(const fs::path& target, std::string_view bytes, const BeforeReplace& beforeReplace,
                       std::string& error) {
    Options options;
    options.beforeReplace = beforeReplace;
    Failure failure;
    if (Write(target, bytes, options, failure)) return true;
    error = std::move(failure.text);
    return false;
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& file, const std::string& suffix, std::string& error) {
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = file;
        aside += suffix;
        if (n > 1) aside += "-" + std::to_string(n);
        if (RenameNoReplace(file, aside) == 0) {
            SyncFolder(FolderOf(file));
            return aside;
        }
        if (errno != EEXIST) {
            error = "could not rename " + file.string() + " to " + aside.string() + ": " + ErrnoText(errno);
            return std::nullopt;
        }
    }
    error = "every name for moving " + file.string() + " aside is taken";
    return std::nullopt;
}

void AtomicFile::RemoveLeftovers(const fs::path& target) {
    const std::string prefix = TempPrefix(target);
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(ignored)) continue;
        const std::optional<pid_t> writer = WriterOf(std::string_view(name).substr(prefix.size()));
        // Another live process may be in the middle of its save. A temp file of this very process
        // is a save in progress only while one of its writes runs (on another thread).
        if (!writer) continue;
        if (*writer == ::getpid() ? writesInFlight > 0 : IsRunning(*writer)) continue;
        fs::remove(it->path(), ignored);
    }
}

}  // namespace engine
