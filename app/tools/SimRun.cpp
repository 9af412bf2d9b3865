#include "SimRun.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <exception>
#include <fstream>
#include <iomanip>
#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "BattleSimulator.h"
#include "SimArgs.h"
#include "SimReport.h"
#include "scenes/battle/BattleHandOff.h"

namespace tools {

namespace {

// kestrava-sim merge FILE...: slices' JSON reports added up into the one a single run prints.
int Merge(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
    std::vector<SimReport> slices;
    for (const std::string& name : files) {
        std::ifstream in(name, std::ios::binary);
        if (!in) {
            err << "kestrava-sim merge: cannot read " << name << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        // Fresh for each file, because FromJson sets it on failure and does not clear it.
        std::string error;
        slices.push_back(SimReport::FromJson(text.str(), error));
        if (!error.empty()) {
            err << "kestrava-sim merge: " << name << ": " << error << "\n";
            return 2;
        }
    }
    std::string error;
    const SimReport merged = SimReport::Merge(std::move(slices), error);
    if (!error.empty()) {
        err << "kestrava-sim merge: " << error << "\n";
        return 2;
    }
    // Reached once all files have been read and fit together, so a failed merge prints nothing to
    // out.
    out << merged.Json() << std::flush;
    return 0;
}

// A slice played in this process: its report, or the exit code and the message.
struct Outcome {
    int code = 0;
    std::string text;
    SimReport report;
};

Outcome PlaySlice(const SimArgs& a, const std::vector<std::string>& team, int64_t first, int count) {
    Outcome o;
    try {
        // Built inside the try, so a failure to start becomes an exit code and a message like a
        // failed battle.
        BattleSimulator sim(a.seed);
        std::vector<BattleResult> results;
        results.reserve(static_cast<size_t>(count));
        // The battle's number in the run goes in, not its place in this process, so its random
        // stream does not depend on how the run was split.
        for (int i = 0; i < count; ++i) results.push_back(sim.PlayBattle(first + i, a.level, team, a.loadout));
        SimArgs slice = a;
        // Summarise takes the first battle from the arguments, and a still holds the start of the
        // whole request.
        slice.first = first;
        o.report = SimReport::Summarise(slice, team, results);
        // Read after the last battle, so errors from all of them are in the count.
        o.report.errorsLogged = sim.errorsLogged();
        o.report.startupErrors = sim.startupErrors();
    } catch (const std::invalid_argument& e) {
        // This handler must come before the one for std::exception, its base class, or a wrong
        // level or tank name would end with code 1 instead of 2.
        o = {2, std::string("kestrava-sim: ") + e.what() + "\n", {}};
    } catch (const std::exception& e) {
        o = {1, std::string("kestrava-sim: ") + e.what() + "\n", {}};
    }
    return o;
}

// The battles of a run still to be handed out, shared by the workers: each takes the next few as it
// finishes its last ones, so none stands idle while another still has a long stretch of battles.
// Battle i plays the same in any process and slices add up in any order, so the report is the
// same bytes whoever played what.
class BattleQueue {
public:
    BattleQueue() {
        void* shared =
            ::mmap(nullptr, sizeof(std::atomic<int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared == MAP_FAILED) throw std::runtime_error("no memory to share with the workers");
        next_ = new (shared) std::atomic<int64_t>(0);
    }
    ~BattleQueue() { ::munmap(next_, sizeof(std::atomic<int64_t>)); }
    BattleQueue(const BattleQueue&) = delete;
    BattleQueue& operator=(const BattleQueue&) = delete;

    // The first of `count` battles (from 0) to play next.
    int64_t Take(int64_t count) { return next_->fetch_add(count); }

private:
    std::atomic<int64_t>* next_;
};

// Stretches of the run taken from the queue until it runs dry, one slice's JSON report (a line) for
// each; or the message of what went wrong with the exit code.
Outcome PlayFromQueue(const SimArgs& a, const std::vector<std::string>& team, BattleQueue& queue, int64_t stretch) {
    Outcome o;
    try {
        BattleSimulator sim(a.seed);
        for (;;) {
            const int64_t at = queue.Take(stretch);
            if (at >= a.runs) break;
            const int count = static_cast<int>(std::min<int64_t>(stretch, a.runs - at));
            const int errorsBefore = sim.errorsLogged();
            std::vector<BattleResult> results;
            results.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                results.push_back(sim.PlayBattle(a.first + at + i, a.level, team, a.loadout));
            SimArgs slice = a;
            slice.first = a.first + at;
            SimReport report = SimReport::Summarise(slice, team, results);
            // Each slice carries the start-up's errors, which a merge counts once.
            report.startupErrors = sim.startupErrors();
            report.errorsLogged = sim.errorsLogged() - errorsBefore + report.startupErrors;
            o.text += report.Json();
        }
    } catch (const std::invalid_argument& e) {
        o = {2, std::string("kestrava-sim: ") + e.what() + "\n", {}};
    } catch (const std::exception& e) {
        o = {1, std::string("kestrava-sim: ") + e.what() + "\n", {}};
    }
    return o;
}

// A running child and the read end of its pipe. Finish closes the one and waits for the other, so
// it must be called once for each worker.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
};

void WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        // write may take just part of the text, so the loop goes on from what was taken. A call
        // interrupted by a signal is tried again; another failure ends the writing.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

// A process that plays stretches of the run from the queue and writes back their JSON reports, or
// the message of what went wrong with the exit code as its own.
Worker StartWorker(const SimArgs& a, const std::vector<std::string>& team, BattleQueue& queue, int64_t stretch) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("no pipe for a worker");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("could not start a worker");
    if (pid == 0) {
        ::close(fds[0]);
        SimArgs slice = a;
        slice.slice = true;
        const Outcome o = PlayFromQueue(slice, team, queue, stretch);
        WriteAll(fds[1], o.text);
        ::close(fds[1]);
        // Nothing of the parent's (its streams, a test runner) may run again in the copy.
        ::_exit(o.code);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// What a worker wrote back: its slices' reports, one a line (none when others took every battle).
struct Finished {
    int code = 0;
    std::string text;
    std::vector<SimReport> slices;
};

Finished Finish(Worker& w) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(w.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(w.fd);
    int status = 0;
    while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    Finished f;
    if (!WIFEXITED(status)) return {1, "kestrava-sim: a worker was killed\n", {}};
    f.code = WEXITSTATUS(status);
    if (f.code != 0) {
        f.text = text;
        return f;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::string error;
        f.slices.push_back(SimReport::FromJson(line, error));
        if (!error.empty()) return {1, "kestrava-sim: a worker's report: " + error + "\n", {}};
    }
    return f;
}

}  // namespace

int RunSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args.front() == "merge") {
        if (args.size() < 2) {
            err << "kestrava-sim merge: name the reports to merge\n" << SimArgs::Usage();
            return 2;
        }
        return Merge({args.begin() + 1, args.end()}, out, err);
    }
    const SimArgs a = SimArgs::Parse(args);
    if (!a.error.empty()) {
        err << "kestrava-sim: " << a.error << "\n" << SimArgs::Usage();
        return 2;
    }
    if (a.help) {
        out << SimArgs::Usage();
        return 0;
    }
    const std::vector<std::string> team = a.team.empty() ? content::BattleHandOff::StartingTeamNames() : a.team;
    if (std::string e = a.loadout.CheckTeamSize(team.size()); !e.empty()) {
        err << "kestrava-sim: " << e << "\n";
        return 2;
    }
    const int jobs = static_cast<int>(
        std::min<int64_t>(a.runs, a.jobs > 0 ? a.jobs : std::max(1u, std::thread::hardware_concurrency())));
    const auto began = std::chrono::steady_clock::now();
    SimReport report;
    if (jobs == 1) {
        Outcome o = PlaySlice(a, team, a.first, a.runs);
        if (o.code != 0) {
            err << o.text;
            return o.code;
        }
        report = o.report;
    } else {
        // Processes, not threads: the game's services are single (one store, one director).
        std::vector<Worker> workers;
        std::vector<SimReport> slices;
        int code = 0;
        std::string problem;
        try {
            BattleQueue queue;
            // Some sixteen stretches a worker: the last to finish waits for little more than one.
            const int64_t stretch = std::max<int64_t>(1, a.runs / (int64_t{jobs} * 16));
            try {
                for (int j = 0; j < jobs; ++j) workers.push_back(StartWorker(a, team, queue, stretch));
            } catch (const std::exception&) {
                queue.Take(a.runs);  // the workers already started stop after their stretch
                for (Worker& w : workers) (void)Finish(w);
                throw;
            }
            for (Worker& w : workers) {
                Finished f = Finish(w);
                if (f.code != 0 && code == 0) {
                    code = f.code;
                    problem = f.text;
                }
                for (SimReport& r : f.slices) slices.push_back(std::move(r));
            }
        } catch (const std::exception& e) {
            err << "kestrava-sim: " << e.what() << "\n";
            return 1;
        }
        if (code != 0) {
            err << problem;
            return code;
        }
        std::string error;
        report = SimReport::Merge(std::move(slices), error);
        if (!error.empty()) {
            err << "kestrava-sim: " << error << "\n";
            return 1;
        }
        report.slice = a.slice;
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
    // Flushed first, so on a terminal the wall time follows the report.
    out << (a.json ? report.Json() : report.Text()) << std::flush;
    // The one number a seed cannot fix goes apart, so the report is the same bytes every time.
    if (a.wallTime) err << "wall time " << std::fixed << std::setprecision(3) << wall.count() << " s\n";
    return 0;
}

}  // namespace tools
