/*
 * Plays the game with random actions over as many game starts as the action budget needs. The
 * outer loop builds a fresh engine, checks and host for each start, while the monkey and the
 * totals live outside it and carry on. The inner loop runs frames until the game quits or the
 * monkey is finished; then the start is closed, its counts are added up and the profile is tested.
 * The report is printed in either case, and the exit code tells whether a check failed.
 */
#include "MonkeyRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>

#include "GameSetup.h"
#include "MonkeyChecks.h"
#include "core/Engine.h"
#include "platform/Device.h"
#include "platform/Monkey.h"
#include "platform/Prefs.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "ui/UiAutomationHost.h"

int RunMonkey(const CommandLine& commandLine, const engine::EngineOptions& options,
              const content::GameContent& content) {
    const auto started = std::chrono::steady_clock::now();
    // Made once, outside the loop, so a restart of the game does not start the actions over.
    engine::Monkey monkey(options.seed, commandLine.monkey);
    const std::filesystem::path profile = options.dataDir / engine::Prefs::kFileName;
    int64_t starts = 0, frames = 0, expectedErrors = 0, opened = 0;
    std::map<std::string, int64_t> scenes, screens;
    std::string failure;
    while (!monkey.finished()) {
        engine::Engine engine(options);
        // Each start uses the same options, so the seed is logged only at the first.
        if (starts == 0) engine.log().Info("monkey seed " + std::to_string(options.seed) + " (replay with --seed)");
        // No browser is started for a link; every other start the network is there, so the
        // rewarded video both plays and fails.
        engine.device().SetOpener([&opened](const std::string&) { return ++opened > 0; });
        // Starts 0, 2, 4 have the network and starts 1, 3, 5 do not; a short run that never
        // restarts sees only the first case.
        engine.device().SetForcedReachability(starts % 2 == 0 ? engine::NetworkReachability::ViaLocalAreaNetwork
                                                              : engine::NetworkReachability::NotReachable);
        SetUpGame(engine, commandLine.headless, content);
        MonkeyChecks checks(engine, profile);
        engine::UiAutomationHost host(engine);
        monkey.Attach(engine, host, [&checks] { return checks.Check(); });
        // Wraps the backend that SetUpGame has just installed, so this must come after it.
        engine.SetBackend(std::make_unique<engine::MonkeyBackend>(engine.ReleaseBackend(), monkey));
        engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
        ++starts;
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        uint64_t last = SDL_GetPerformanceCounter();
        while (!engine.quitRequested() && !monkey.finished()) {
            const uint64_t now = SDL_GetPerformanceCounter();
            // Headless frames have a fixed length, so game time does not depend on how fast the
            // machine is; in a window the measured time is used.
            const float dt = commandLine.headless ? options.frameTime
                                                  : static_cast<float>(static_cast<double>(now - last) / frequency);
            last = now;
            engine.RunFrame(dt);
            ++frames;
        }
        // The monkey can finish while the game still runs; quitting here lets that start end like
        // the others, with its profile saved.
        if (!engine.quitRequested()) engine.Quit();
        // Needs the checks still attached, so it comes before Detach.
        monkey.CheckNow("on quitting");
        // The monkey outlives the engine, host and checks of this pass, so it has to let go of
        // them before they are destroyed.
        monkey.Detach();
        // Added before the break below, so the start that failed is in the report too.
        for (const auto& [name, n] : checks.scenesEntered()) scenes[name] += n;
        for (const auto& [name, n] : checks.screensSeen()) screens[name] += n;
        expectedErrors += checks.expectedErrors();
        if (monkey.failed()) break;
        // The quit saved the profile: the next start must read it.
        if (std::string broken = checks.CheckProfileFile(); !broken.empty()) {
            failure = "after quitting: " + broken;
            break;
        }
    }
    // A profile that broke after quitting has set its own message already; otherwise this takes
    // the monkey's, which is empty when all went well.
    if (failure.empty()) failure = monkey.failure();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const auto& c = monkey.counts();
    std::printf(
        "monkey: %lld actions (%lld taps, %lld on buttons, %lld double taps, %lld drags, %lld keys, %lld to "
        "the background, %lld closes) in %lld frames, %.1f s; %lld game starts; %lld errors written on "
        "purpose, %lld links not opened\n",
        static_cast<long long>(monkey.actionsDone()), static_cast<long long>(c.taps),
        static_cast<long long>(c.buttonTaps), static_cast<long long>(c.doubleTaps), static_cast<long long>(c.drags),
        static_cast<long long>(c.keys), static_cast<long long>(c.backgrounds), static_cast<long long>(c.closes),
        static_cast<long long>(frames), seconds, static_cast<long long>(starts), static_cast<long long>(expectedErrors),
        static_cast<long long>(opened));
    std::printf("monkey: scenes entered:");
    for (const auto& [name, n] : scenes) std::printf(" %s %lld", name.c_str(), static_cast<long long>(n));
    std::printf("\nmonkey: actions made with these shown:");
    for (const auto& [name, n] : screens) std::printf(" %s %lld", name.c_str(), static_cast<long long>(n));
    std::printf("\n");
    if (!failure.empty()) {
        std::cerr << "kestrava: monkey (seed " << options.seed << "): " << failure << "\n";
        return 1;
    }
    return 0;
}
