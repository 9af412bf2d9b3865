#include "GameApp.h"
#include "GameSetup.h"
#include "MonkeyRun.h"
#include "SaveLog.h"

#include <SDL.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "core/Engine.h"
#include "core/LogValue.h"
#include "platform/AutomationRunner.h"
#include "platform/AutomationScript.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/Prefs.h"
#include "platform/SdlVirtualPad.h"
#include "scenes/GameContent.h"
#include "shell/SceneTable.h"
#include "ui/UiAutomationHost.h"

namespace {

// Every run plays differently unless --seed fixes it; the seed is logged so any run can be replayed.
uint64_t SeedFor(const CommandLine& commandLine) {
    if (commandLine.seed) return *commandLine.seed;
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) | device();
}

engine::EngineOptions OptionsFrom(const CommandLine& commandLine, const std::filesystem::path& dataDir, uint64_t seed) {
    engine::EngineOptions options;
    options.dataDir = dataDir;
    options.seed = seed;
    options.signInFails = commandLine.signInFails;
    options.backgroundSaves = true;
    return options;
}

// A start that cannot go on: said on stderr and, for a game in a window, where its player sees it.
void Refuse(const CommandLine& commandLine, const std::string& message) {
    std::cerr << "kestrava: " << message << "\n";
    if (!commandLine.headless &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kestrava", message.c_str(), nullptr) != 0) {
        std::cerr << "kestrava: (the message box could not be shown: " << engine::LogValue(SDL_GetError()) << ")\n";
    }
}

// A run whose last save failed ends with what the player has lost and where the last good save
// is; a player in a window (not a script) sees it there too. True when it failed.
bool TellLastSaveFailed(const CommandLine& commandLine, const engine::Prefs& prefs, bool scripted) {
    const auto& failure = prefs.lastSaveFailure();
    if (!failure) return false;
    const std::string message = "could not save the game to " + engine::LogValue(prefs.file().string()) + ": " +
                                engine::WriteFaultText(failure->fault) +
                                "; what was played since the last save that worked is lost";
    std::cerr << "kestrava: " << message << "\n";
    if (!commandLine.headless && !scripted) {
        const std::string shown = "Kestrava " + message + ".";
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Kestrava", shown.c_str(), nullptr);
    }
    return true;
}

int Run(const CommandLine& commandLine, const std::filesystem::path& dataDir) {
    std::optional<engine::AutomationScript> script;
    if (!commandLine.script.empty()) script = engine::AutomationScript::Load(commandLine.script);

    engine::Engine engine(OptionsFrom(commandLine, dataDir, SeedFor(commandLine)));
    if (!commandLine.saveLog.empty()) engine.prefs().SetBeforeReplaceHook(SaveLog::Hook(commandLine.saveLog));
    engine.log().Info("seed " + std::to_string(engine.options().seed) + " (replay with --seed)");
    const content::GameContent gameContent = content::LoadGameContent();
    SetUpGame(engine, commandLine.headless, gameContent);

    std::unique_ptr<engine::UiAutomationHost> host;
    std::unique_ptr<engine::SdlVirtualPad> pad;
    std::unique_ptr<engine::AutomationRunner> runner;
    if (script) {
        // The script's controller, unplugged until it says pad plug.
        pad = std::make_unique<engine::SdlVirtualPad>();
        // Whichever backend draws this run takes the screenshots.
        host = std::make_unique<engine::UiAutomationHost>(
            engine, [&engine](const std::string& file) { return engine.backend().Screenshot(file); });
        runner = std::make_unique<engine::AutomationRunner>(engine, *host, std::move(*script), pad.get());
        engine.SetBackend(std::make_unique<engine::AutomationBackend>(engine.ReleaseBackend(), *runner));
    }

    engine.scenes().LoadScene(SceneTable::Index(SceneId::Menu));
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    while (!engine.quitRequested() && !(runner && runner->finished())) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const float dt = commandLine.headless ? engine.options().frameTime
                                              : static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        engine.RunFrame(dt);
    }
    // A script that ends (or says quit) ends the run as closing the window does: the quit
    // hooks run, and the profile is saved.
    if (!engine.quitRequested()) engine.Quit();
    const bool saveFailed = TellLastSaveFailed(commandLine, engine.prefs(), runner != nullptr);
    if (runner && runner->failed()) {
        std::cerr << "kestrava: " << engine::LogValue(runner->failure()) << "\n";
        return 1;
    }
    return saveFailed ? kExitSaveFailed : 0;
}

}  // namespace

int RunGame(const CommandLine& commandLine) {
    const std::filesystem::path dataDir =
        commandLine.dataDir.empty() ? engine::DataFolder::Default() : std::filesystem::path(commandLine.dataDir);
    const std::string shown = engine::LogValue(dataDir.string());
    std::string why;
    if (!engine::DataFolder::Prepare(dataDir, why)) {
        Refuse(commandLine, "the data folder " + shown + " " + why);
        return kExitBadDataFolder;
    }
    // One game per profile: a second one would save over the first one's profile. It leaves
    // before touching anything in the folder.
    engine::DataFolderLock::Outcome outcome{};
    const auto lock = engine::DataFolderLock::Take(dataDir, outcome, why);
    if (outcome == engine::DataFolderLock::Outcome::InUse) {
        Refuse(commandLine, "another Kestrava is already running on the data folder " + shown +
                                "; close it first (one game per profile)");
        return kExitProfileInUse;
    }
    if (!lock) {
        Refuse(commandLine, "the data folder " + shown + " cannot be used: " + engine::LogValue(why));
        return kExitBadDataFolder;
    }
    try {
        if (commandLine.monkey > 0) {
            const uint64_t seed = SeedFor(commandLine);
            return RunMonkey(commandLine, OptionsFrom(commandLine, dataDir, seed), content::LoadGameContent());
        }
        return Run(commandLine, dataDir);
    } catch (const std::exception& e) {
        // Bad content, a missing font or an unreadable script: say what and stop.
        std::cerr << "kestrava: " << engine::LogValue(e.what()) << "\n";
        return 1;
    }
}
