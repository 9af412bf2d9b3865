// Plays autoplay battles one after another on one engine (the real battle scene, headless, the
// balance simulator's way) and watches the memory: after a warm-up the live heap must stay flat.
// Long form: 10,000 battles under the sanitizers; CTest runs a short one.
//
// kestrava-soak [--battles N] [--report-every K] [--seed S]
//
// The battles go round the 30 contracts and the three sieges. Exit code 1 when the live heap grew
// by more than 1 MiB (and 5%) from the end of the warm-up (a tenth of the battles) to any later
// report, or a battle did not end or logged an error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "BattleSimulator.h"
#include "MemoryUse.h"
#include "scenes/battle/BattleHandOff.h"

namespace {

double Mib(size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    long battles = 10000;
    long every = 500;
    unsigned long long seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--battles") == 0) {
            battles = std::stol(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--report-every") == 0) {
            every = std::stol(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--seed") == 0) {
            seed = std::stoull(argv[i + 1]);
        } else {
            std::fprintf(stderr, "usage: kestrava-soak [--battles N] [--report-every K] [--seed S]\n");
            return 2;
        }
    }
    if (battles <= 0 || every <= 0) return 2;
    const std::vector<std::string> team = content::BattleHandOff::StartingTeamNames();
    const auto began = std::chrono::steady_clock::now();
    tools::BattleSimulator sim(seed);
    const long warmUp = std::max(1L, battles / 10);
    size_t baseline = 0, worst = 0;
    long unfinished = 0, wins = 0;
    std::printf("%10s %12s %12s %10s\n", "battles", "heap MiB", "resident MiB", "wall s");
    for (long b = 1; b <= battles; ++b) {
        // Contracts 1..30, then the sieges easy, medium, hard.
        const long turn = (b - 1) % 33;
        const int level = turn < 30 ? static_cast<int>(turn) + 1 : -static_cast<int>(turn - 29);
        const tools::BattleResult result = sim.Play(level, team);
        if (!result.ended) ++unfinished;
        if (result.win) ++wins;
        const bool report = b % every == 0 || b == warmUp || b == battles;
        if (!report) continue;
        const tools::MemoryUse m = tools::MemoryUse::Now();
        if (b == warmUp) baseline = m.heapBytes;
        if (b > warmUp) worst = std::max(worst, m.heapBytes);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf("%10ld %12.2f %12.2f %10.1f\n", b, Mib(m.heapBytes), Mib(m.residentBytes), wall);
        std::fflush(stdout);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double growth = worst > baseline ? Mib(worst - baseline) : 0.0;
    const bool flat = worst <= baseline || (worst - baseline) <= std::max<size_t>(1u << 20, baseline / 20);
    std::printf(
        "soak: %ld battles (%ld won, %ld not ended) on one engine in %.1f s; live heap %.2f MiB after %ld battles, "
        "at most %.2f MiB later (+%.2f MiB): %s; %d error lines logged\n",
        battles, wins, unfinished, wall, Mib(baseline), warmUp, Mib(std::max(worst, baseline)), growth,
        flat ? "flat" : "GROWING", sim.errorsLogged());
    return flat && unfinished == 0 && sim.errorsLogged() == 0 ? 0 : 1;
}
