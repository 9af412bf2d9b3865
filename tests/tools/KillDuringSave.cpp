// Cuts the real game off with SIGKILL while it plays battles and saves, again and again on one
// profile, and checks after every kill that the profile file parses and holds the state of the
// last save announced or of the one before it: never a torn, empty or mixed file.
//
// kestrava-kill-during-save --game BIN --scripts DIR --work DIR [--runs N] [--saves K] [--seed S]
//
// Each run plays save_battles.script (three battles, a save after each and one on quitting) and
// is cut off within its first K saves (default 3): K 1 keeps a run to one battle.
// A third of the kills fall at a random moment of a run, a third right after a save has created
// its temp file (1 us to 30 ms later, so they land in its write, its sync, its rename or just
// after), a third as soon as a save has announced its state, just before the file is replaced.
// The game announces each save in --save-log just before the file is replaced.
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "GameProcess.h"
#include "platform/PrefsFormat.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Options {
    std::string game;
    fs::path scripts;
    fs::path work;
    int runs = 6;
    int saves = 3;
    uint64_t seed = 1;
};

struct Counts {
    int runs = 0;
    int randomKills = 0;
    int saveKills = 0;
    int announcedKills = 0;
    int endedBeforeKill = 0;
    int stateBefore = 0;
    int stateAfter = 0;
    int tempLeft = 0;
    int faults = 0;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Hex(uint64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%016" PRIx64, v);
    return buf;
}

// The digest of the profile file, or empty when it is missing or does not parse.
std::string FileDigest(const fs::path& file, std::string& why) {
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        why = "the profile file is missing";
        return "";
    }
    engine::PrefsFormat::Values values;
    if (!engine::PrefsFormat::Read(ReadAll(file), values, why)) return "";
    return Hex(engine::PrefsFormat::Digest(values));
}

// The digests a run announced, in order (a line cut short by the kill is not one).
std::vector<std::string> Announced(const fs::path& saveLog) {
    std::vector<std::string> out;
    std::istringstream in(ReadAll(saveLog));
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // no line feed: not whole
        out.push_back(line.substr(0, line.find(' ')));
    }
    return out;
}

int Count(const fs::path& dir, const std::string& prefix) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    }
    return n;
}

std::vector<std::string> GameArgs(const Options& o, const std::string& script, uint64_t seed) {
    return {"--headless",
            "--data-dir",
            (o.work / "data").string(),
            "--seed",
            std::to_string(seed),
            "--script",
            (o.scripts / script).string(),
            "--save-log",
            (o.work / "save.log").string()};
}

// Runs a script to its end; false (said on stderr) when it fails.
bool RunWhole(const Options& o, const std::string& script, uint64_t seed, double& seconds) {
    fs::remove(o.work / "save.log");
    const auto start = Clock::now();
    tools::GameProcess game(o.game, GameArgs(o, script, seed), (o.work / "game.log").string());
    game.Wait();
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (game.exitedNormally() && game.exitCode() == 0) return true;
    std::cerr << "kill-during-save: " << script << " did not run through:\n" << ReadAll(o.work / "game.log");
    return false;
}

// Waits for the n-th event on a file whose name starts with `prefix`; false when the game ended first.
bool WaitForEvent(int inotifyFd, const std::string& prefix, int nth, tools::GameProcess& game) {
    alignas(inotify_event) char buffer[4096];
    int seen = 0;
    while (!game.Ended()) {
        pollfd p{inotifyFd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const ssize_t n = ::read(inotifyFd, buffer, sizeof buffer);
        for (ssize_t off = 0; off < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + off);
            if (event->len > 0 && std::string(event->name).rfind(prefix, 0) == 0 && ++seen > nth) return true;
            off += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

bool CheckAfterKill(const Options& o, int run, const std::string& before, const std::string& beforeBytes,
                    Counts& counts) {
    const fs::path file = o.work / "data" / "prefs.json";
    std::string why;
    const std::string now = FileDigest(file, why);
    const std::vector<std::string> saves = Announced(o.work / "save.log");
    const std::string last = saves.empty() ? before : saves.back();
    const std::string previous = saves.size() >= 2 ? saves[saves.size() - 2] : before;
    if (Count(o.work / "data", "prefs.json.tmp-") > 0) ++counts.tempLeft;
    if (now.empty()) {
        std::cerr << "run " << run << ": the profile file does not read: " << why << "\n";
        return false;
    }
    if (Count(o.work / "data", "prefs.json.corrupt-") > 0) {
        std::cerr << "run " << run << ": a profile file was kept aside as unreadable\n";
        return false;
    }
    if (now == last) {
        ++counts.stateAfter;
    } else if (now == previous) {
        ++counts.stateBefore;
    } else {
        std::cerr << "run " << run << ": the profile holds state " << now << ", neither the last save's " << last
                  << " nor the one before, " << previous << "\n";
        return false;
    }
    if (saves.empty() && ReadAll(file) != beforeBytes) {
        std::cerr << "run " << run << ": no save was announced, yet the file changed\n";
        return false;
    }
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        if (a == "--game") {
            o.game = v;
        } else if (a == "--scripts") {
            o.scripts = v;
        } else if (a == "--work") {
            o.work = v;
        } else if (a == "--runs") {
            o.runs = std::stoi(v);
        } else if (a == "--saves") {
            o.saves = std::stoi(v);
        } else if (a == "--seed") {
            o.seed = std::stoull(v);
        } else {
            return false;
        }
    }
    return !o.game.empty() && !o.scripts.empty() && !o.work.empty() && o.runs > 0 && o.saves > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!Parse(argc, argv, o)) {
        std::cerr << "usage: kestrava-kill-during-save --game BIN --scripts DIR --work DIR [--runs N] [--saves K] "
                     "[--seed S]\n";
        return 2;
    }
    fs::remove_all(o.work);
    fs::create_directories(o.work / "data");
    std::mt19937_64 random(o.seed);

    // A profile past its first run, then a run up to its first save to learn how long a battle takes.
    double seconds = 0;
    if (!RunWhole(o, "new_profile.script", o.seed, seconds)) return 1;
    {
        fs::remove(o.work / "save.log");
        const int inotifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(inotifyFd, o.work.c_str(), IN_CREATE | IN_MODIFY);
        const auto start = Clock::now();
        tools::GameProcess game(o.game, GameArgs(o, "save_battles.script", o.seed), (o.work / "game.log").string());
        const bool saved = WaitForEvent(inotifyFd, "save.log", 0, game);
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        game.Kill();
        ::close(inotifyFd);
        if (!saved) {
            std::cerr << "kill-during-save: the battles script ended without a save; is --save-log passed on?\n"
                      << ReadAll(o.work / "game.log");
            return 1;
        }
    }
    // A run is cut off within its first K saves.
    const int savesPerRun = o.saves;
    seconds *= o.saves;

    Counts counts;
    const fs::path file = o.work / "data" / "prefs.json";
    for (int run = 1; run <= o.runs; ++run) {
        std::string why;
        const std::string before = FileDigest(file, why);
        if (before.empty()) {
            std::cerr << "run " << run << ": the profile does not read before the run: " << why << "\n";
            return 1;
        }
        const std::string beforeBytes = ReadAll(file);
        fs::remove(o.work / "save.log");
        // Which moment this run is cut off at: at random, once a save has begun writing, or once
        // it has announced its state and is about to replace the file.
        enum class Moment { Random, SaveBegun, SaveAnnounced };
        const Moment moment = static_cast<Moment>(run % 3);
        const int inotifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(inotifyFd, (o.work / "data").c_str(), IN_CREATE);
        ::inotify_add_watch(inotifyFd, o.work.c_str(), IN_CREATE | IN_MODIFY);
        tools::GameProcess game(o.game, GameArgs(o, "save_battles.script", o.seed + static_cast<uint64_t>(run)),
                                (o.work / "game.log").string());
        const int nth = std::uniform_int_distribution<int>(0, savesPerRun - 1)(random);
        if (moment == Moment::SaveBegun) {
            if (WaitForEvent(inotifyFd, "prefs.json.tmp-", nth, game)) {
                // Spread evenly on a log scale from 1 us to 30 ms: the write, the sync, the rename
                // and just after it all get their share.
                const double us = std::exp(std::uniform_real_distribution<double>(0, std::log(30000.0))(random));
                std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(us));
            }
        } else if (moment == Moment::SaveAnnounced) {
            WaitForEvent(inotifyFd, "save.log", nth, game);
        } else {
            const auto delay =
                std::chrono::duration<double>(std::uniform_real_distribution<double>(0, seconds)(random));
            const auto until = Clock::now() + delay;
            while (Clock::now() < until && !game.Ended()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const bool endedFirst = game.Ended();
        game.Kill();
        ::close(inotifyFd);
        ++counts.runs;
        if (endedFirst) {
            ++counts.endedBeforeKill;
        } else if (moment == Moment::Random) {
            ++counts.randomKills;
        } else if (moment == Moment::SaveBegun) {
            ++counts.saveKills;
        } else {
            ++counts.announcedKills;
        }
        if (!CheckAfterKill(o, run, before, beforeBytes, counts)) ++counts.faults;
    }

    // The next whole run clears what the kills left and saves cleanly.
    double cleanSeconds = 0;
    const bool cleanEnd = RunWhole(o, "menu_and_quit.script", o.seed, cleanSeconds);
    const int leftovers = Count(o.work / "data", "prefs.json.tmp-");
    std::printf(
        "kill-during-save: %d runs: %d killed at a random moment, %d just after a save began, %d as a save was "
        "about to replace the file, %d ended before the kill\n"
        "  profile after the kill: %d held the last save's state, %d the state before it, %d torn, empty or other\n"
        "  kills that left a save's temp file: %d; left after a clean run: %d\n",
        counts.runs, counts.randomKills, counts.saveKills, counts.announcedKills, counts.endedBeforeKill,
        counts.stateAfter, counts.stateBefore, counts.faults, counts.tempLeft, leftovers);
    return counts.faults == 0 && cleanEnd && leftovers == 0 ? 0 : 1;
}
