#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace tools {

// The real game binary run as a child process, its output going to a file.
class GameProcess {
public:
    // Starts `program` with `args`; stdout and stderr go to `outputFile`.
    GameProcess(const std::string& program, const std::vector<std::string>& args, const std::string& outputFile);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // True once the process has ended; its exit code or signal are then known.
    bool Ended();
    // Ends it at once (SIGKILL) unless it has ended, and waits for it.
    void Kill();
    void Wait();
    bool exitedNormally() const { return exited_; }
    int exitCode() const { return exitCode_; }
    bool killed() const { return signal_ != 0; }
    pid_t pid() const { return pid_; }

private:
    void Record(int status);

    pid_t pid_ = -1;
    bool ended_ = false;
    bool exited_ = false;
    int exitCode_ = -1;
    int signal_ = 0;
};

}  // namespace tools
