/*
 * Finds the content folder, loads the catalogue and sounds from it or from code, and registers
 * templates and scenes with the engine. LoadGameContent fills a GameContent first; Register then
 * hands its parts to the template functions and walks SceneTable, pairing each scene's builder
 * with its preparer. Some builders keep a bare pointer to the GameContent, so it must stay in
 * place for as long as scenes can be built.
 */
#include "scenes/GameContent.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "audio/SoundSynth.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "scenes/battle/BattlePreparation.h"
#include "scenes/battle/BattleScene.h"
#include "scenes/battle/TankTemplates.h"
#include "scenes/battle/TutorialBattleScene.h"
#include "scenes/menu/MenuPreparation.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/conquest/ConquestTankTemplates.h"
#include "scenes/menu/garage/TankModelTemplates.h"
#include "scenes/shell/LoadingScene.h"
#include "scenes/shell/MessagePopupTemplate.h"
#include "shell/SceneTable.h"

namespace content {

namespace {

// The content an install put beside the running binary: <prefix>/<datadir>/kestrava/content for
// a binary in <prefix>/<bindir>. Nothing when the binary does not stand in such a tree (a build).
std::optional<std::filesystem::path> InstalledContent() {
    namespace fs = std::filesystem;
    const fs::path bindir = KESTRAVA_INSTALL_BINDIR;
    const fs::path content = KESTRAVA_INSTALL_CONTENT;
    // Both paths must be relative to the prefix. Joining an absolute content path would discard
    // the prefix altogether.
    if (bindir.is_absolute() || content.is_absolute()) return std::nullopt;
    std::error_code ec;
    // The link names the running binary whatever the working directory. Where it cannot be read,
    // the error code makes this give up without throwing.
    const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    fs::path prefix = binary.parent_path();
    // Climbs one folder per real part of bindir: with "bin", /usr/bin leads to /usr. Empty parts,
    // as a trailing slash gives, and "." must not count. The folder names are not compared; the
    // catalogue check below decides.
    for (const auto& part : bindir) {
        if (part.empty() || part == ".") continue;
        prefix = prefix.parent_path();
    }
    const fs::path folder = prefix / content;
    if (!fs::is_directory(folder / "catalogue", ec)) return std::nullopt;
    return folder;
}

}  // namespace

std::filesystem::path ContentFolder() {
    // A non-empty environment variable wins and is read on each call; the installed folder is
    // searched for once and remembered.
    if (const char* dir = std::getenv("KESTRAVA_CONTENT_DIR"); dir && *dir) return dir;
    static const std::optional<std::filesystem::path> installed = InstalledContent();
    if (installed) return *installed;
    return KESTRAVA_CONTENT_DIR;
}

GameContent LoadGameContent(bool sounds) {
    GameContent content;
    content.catalogue = std::make_shared<const Catalogue>(Catalogue::Load(ContentFolder() / "catalogue"));
    if (sounds) content.clips = engine::SoundSynth::MakeGameClips();
    return content;
}

// The lambdas run after this returns and hold the engine by reference and this object by pointer,
// so both must outlive them.
engine::SceneManager::Builder GameContent::SceneBuilder(engine::Engine& engine, SceneId scene) const {
    const GameContent* self = this;
    switch (scene) {
        case SceneId::Menu:
            return [&engine, self](engine::Scene&) { BuildMenuScene(engine, *self); };
        case SceneId::Loading:
            return [&engine](engine::Scene&) { BuildLoadingScene(engine); };
        case SceneId::Battle:
            return [&engine, self](engine::Scene&) { BuildBattleScene(engine, *self); };
        case SceneId::TutorialBattle:
            return [&engine, self](engine::Scene&) { BuildTutorialBattleScene(engine, *self); };
    }
    // Reached by an id outside the cases; Register skips a scene without a builder.
    return nullptr;
}

engine::SceneManager::Preparer GameContent::ScenePreparer(SceneId scene) const {
    switch (scene) {
        case SceneId::Menu:
            return MenuPreparation();
        case SceneId::Battle:
            return BattlePreparation(*catalogue, true);
        case SceneId::TutorialBattle:
            // Its tanks are drawn at random from the tutorial's pools as it starts.
            return BattlePreparation(*catalogue, false);
        // Yields an empty preparer.
        case SceneId::Loading:
            break;
    }
    return {};
}

void GameContent::Register(engine::Engine& engine) const {
    RegisterTankTemplates(engine, *catalogue, clips);
    RegisterTankModels(engine, *catalogue);
    ConquestTankTemplates::Register(engine, *catalogue);
    RegisterMessagePopup(engine);
    for (const SceneTable::Entry& scene : SceneTable::entries) {
        engine::SceneManager::Builder build = SceneBuilder(engine, scene.id);
        // Skipping does not pass unnoticed if scenes follow: the next one would take this position
        // and the check below would throw.
        if (!build) continue;
        // A scene missing before others would move them off their positions.
        if (engine.scenes().Register(scene.name, std::move(build), ScenePreparer(scene.id)) !=
            SceneTable::Index(scene.id)) {
            throw std::logic_error(std::string("scene \"") + scene.name + "\" would not stand at its position");
        }
    }
}

}  // namespace content
