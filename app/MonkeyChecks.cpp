/*
 * Watches a running game for broken rules. Log errors arrive through a subscription at the moment
 * they are written and wait in unexpected_ until the next Check, which then looks at the store and
 * last at the profile file. The first broken rule found is the one returned. An unexpected log
 * error is never cleared, so every later Check returns it again.
 */
#include "MonkeyChecks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "battle/endpanel/EndBattlePanelScirpt.h"
#include "core/Engine.h"
#include "core/LogValue.h"
#include "data/CloudText.h"
#include "data/Storage.h"
#include "platform/PrefsFormat.h"
#include "shell/AdManager.h"

namespace {

// Errors the game writes by design when a tap asks for what cannot be: a rewarded video that has
// not loaded, or one that failed to load (no network); a cloud save from a menu scene with no
// conquest map to put in it.
bool Expected(const std::string& text) {
    // Expected only while a store exists and its CQMNG is unset; otherwise the same text counts as
    // unexpected.
    if (text == CloudText::kValidationFailed) return Storage::instance && !Storage::instance->CQMNG;
    return text == AdManager::kNotLoadedError || text == EndBattlePanelScirpt::kAdFailed;
}

// The screens of the game by the path of their panel, to tell how much of it the monkey reached.
constexpr const char* kScreens[] = {
    "Canvas/MainMenu",
    "Canvas/MainMenu/Account",
    "Canvas/MainMenu/Account/Confirm",
    "Canvas/MainMenu/Credits",
    "Canvas/PlayMenu/NationChoice",
    "Canvas/PlayMenu/ModeExplanation",
    "Canvas/PlayMenu",
    "Canvas/ContractsMain",
    "Canvas/Contracts",
    "Canvas/Prepare",
    "Canvas/PrepareChooser",
    "Canvas/Siege",
    "Canvas/SiegeChooser",
    "Canvas/Garage",
    "Canvas/TankPanel",
    "Canvas/UpgradePanel",
    "Canvas/ActivePerkPanel",
    "Canvas/PassivePerkPanel",
    "Canvas/SellQuestion",
    "Canvas/Shop",
    "MainScreenCQ",
    "MainScreenCQ/CQTutorial",
    "MainScreenCQ/TerritoryPanel",
    "MainScreenCQ/AttackPanel",
    "MainScreenCQ/AttackChooser",
    "MainScreenCQ/DefensePanel",
    "MainScreenCQ/DefenceChooser",
    "MainScreenCQ/ResultPanel",
    "Canvas/ShootPanel",
    "Target/TankSelectButton",
    "QuitCanvas/QuitPanel",
    "EndCanvas/EndPanel",
    "VideoOverlay/Video",
    "Tutorial/TapArea",
};

}  // namespace

MonkeyChecks::MonkeyChecks(engine::Engine& engine, std::filesystem::path profileFile)
    : engine_(engine), profileFile_(std::move(profileFile)) {
    listener_ = engine_.log().Subscribe([this](const engine::LogEntry& e) {
        if (e.type != engine::LogType::Error && e.type != engine::LogType::Exception &&
            e.type != engine::LogType::Assert) {
            return;
        }
        if (Expected(e.text)) {
            // Only the first unexpected error is kept; later ones are dropped, while expected ones
            // are just counted.
            ++expectedErrors_;
        } else if (unexpected_.empty()) {
            unexpected_ =
                std::string("the log has the ") + engine::LogTypeName(e.type) + " \"" + engine::LogValue(e.text) + "\"";
        }
    });
}

MonkeyChecks::~MonkeyChecks() {
    // The listener captures this, so it is cut off before the members it writes to go away.
    listener_.Disconnect();
}

std::string MonkeyChecks::CheckProfileFile() {
    std::error_code ec;
    const auto size = std::filesystem::file_size(profileFile_, ec);
    if (ec) return "";  // not saved yet
    const auto time = std::filesystem::last_write_time(profileFile_, ec);
    // Skipped only when size and time both match the last good read. If the time cannot be read,
    // the file is read again.
    if (!ec && size == readSize_ && time == readTime_) return "";
    std::ifstream in(profileFile_, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::PrefsFormat::Values values;
    std::string why;
    if (!engine::PrefsFormat::Read(bytes, values, why)) return "the profile file does not read: " + why;
    // Remembered only after a good read, so a broken file is read and reported again on the next
    // call. Both values were taken before the file was opened.
    readSize_ = size;
    readTime_ = time;
    return "";
}

std::string MonkeyChecks::Check() {
    engine::Scene& scene = engine_.scenes().GetActiveScene();
    // The name is compared as well, because a new scene could lie at the old one's address.
    if (&scene != scene_ || scene.name() != sceneName_) {
        scene_ = &scene;
        sceneName_ = scene.name();
        ++scenes_[sceneName_];
    }
    for (const char* screen : kScreens) {
        // Counts checks, not visits: a panel found in three checks in a row adds 3.
        if (engine_.Find(screen)) ++screens_[screen];
    }
    // The tallies above come before any return, so the action that broke a rule is counted too.
    if (!unexpected_.empty()) return unexpected_;
    if (const Storage* store = Storage::instance) {
        if (store->PlayerMoney < 0) return "money is " + std::to_string(store->PlayerMoney);
        const auto& garage = store->PlayerOwnedTanks;
        if (garage.size() > 24) return "the garage holds " + std::to_string(garage.size()) + " tanks";
        for (size_t i = 0; i < garage.size(); ++i) {
            // The count includes slot i itself, so 1 is normal. With tanks A, B, A it is 2 at slot
            // 0, which is the slot reported.
            if (std::count(garage.begin(), garage.end(), garage[i]) > 1) {
                return "the tank in garage slot " + std::to_string(i) + " is in another slot too";
            }
        }
    }
    return CheckProfileFile();
}
