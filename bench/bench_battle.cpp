// Whole autoplay battles on the real battle scene: how much faster than real time they run, and
// whether a long series of them keeps the process's resident memory flat.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "BattleSimulator.h"
#include "scenes/battle/BattleHandOff.h"

namespace {

// Resident set in kilobytes, from /proc/self/statm (its second field counts pages).
double ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

// One contract battle per iteration; the counter is game seconds simulated per wall second.
void BM_ContractBattle(benchmark::State& state) {
    tools::BattleSimulator sim(7);
    const int level = static_cast<int>(state.range(0));
    const auto& team = content::BattleHandOff::StartingTeamNames();
    double simulated = 0;
    double wall = 0;
    int stuck = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        const tools::BattleResult r = sim.Play(level, team);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        simulated += r.seconds;
        if (!r.ended) ++stuck;
    }
    state.counters["sim_seconds_per_wall_second"] = wall > 0 ? simulated / wall : 0;
    state.counters["mean_battle_game_seconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["stuck"] = stuck;
}
BENCHMARK(BM_ContractBattle)->Arg(1)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1000 contract battles in a row on one simulator; resident memory after the first 100 and at the
// end, and the growth between them in percent (flat means within 10).
void BM_ThousandBattlesMemory(benchmark::State& state) {
    const auto& team = content::BattleHandOff::StartingTeamNames();
    for (auto _ : state) {
        tools::BattleSimulator sim(11);
        double after100 = 0;
        for (int i = 1; i <= 1000; ++i) {
            sim.Play(1 + (i - 1) % 30, team);
            if (i == 100) after100 = ResidentKb();
        }
        const double after1000 = ResidentKb();
        state.counters["rss_kb_after_100"] = after100;
        state.counters["rss_kb_after_1000"] = after1000;
        state.counters["rss_growth_percent"] = after100 > 0 ? (after1000 - after100) / after100 * 100.0 : 0;
    }
}
BENCHMARK(BM_ThousandBattlesMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
