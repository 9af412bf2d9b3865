/*
 * Forks and execs a program, then learns its fate through waitpid. The system hands out an exit
 * status once, so Ended and Wait both store it through Record. After that ended_ keeps them from
 * waiting again and Kill from signalling a reaped pid.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace tools {

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& outputFile) {
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    // Points into the strings of `all`, which must stay unchanged until execv.
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) throw std::runtime_error("cannot write " + outputFile);
    pid_ = ::fork();
    if (pid_ < 0) {
        ::close(out);
        throw std::runtime_error("cannot start " + program);
    }
    // A failed exec shows up later as exit code 127, not as an exception here.
    if (pid_ == 0) {
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out);
}

GameProcess::~GameProcess() {
    if (!ended_) Kill();
}

void GameProcess::Record(int status) {
    ended_ = true;
    exited_ = WIFEXITED(status);
    // After SIGKILL this is -1 and signal_ is 9.
    exitCode_ = exited_ ? WEXITSTATUS(status) : -1;
    signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

bool GameProcess::Ended() {
    if (ended_) return true;
    int status = 0;
    pid_t r = ::waitpid(pid_, &status, WNOHANG);
    if (r == pid_) Record(status);
    return ended_;
}

void GameProcess::Kill() {
    // Reaps a process that already ended, keeping its own exit code.
    if (Ended()) return;
    ::kill(pid_, SIGKILL);
    Wait();
}

void GameProcess::Wait() {
    while (!ended_) {
        int status = 0;
        pid_t r = ::waitpid(pid_, &status, 0);
        if (r == pid_) {
            Record(status);
        } else if (r < 0 && errno != EINTR) {
            // No status can be had (ECHILD, say), so exitCode_ stays -1.
            ended_ = true;
        }
    }
}

}  // namespace tools
