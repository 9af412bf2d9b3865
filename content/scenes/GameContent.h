#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/AudioClip.h"
#include "core/SceneManager.h"
#include "shell/SceneId.h"

class Catalogue;

namespace engine {
class Engine;
}

namespace content {

// Where the catalogue and the art are read from: $KESTRAVA_CONTENT_DIR, else the content an
// install put beside the binary (<prefix>/share/kestrava/content), else the source tree's content
// folder the build was made from.
std::filesystem::path ContentFolder();

// Everything authored that a run needs, loaded and checked once at start.
struct GameContent {
    std::shared_ptr<const Catalogue> catalogue;
    std::map<std::string, engine::AudioClip> clips;

    // Registers the templates and, in SceneTable's order, every scene the content builds.
    void Register(engine::Engine& engine) const;
    // What builds the scene; empty for a scene the game has no content for yet.
    engine::SceneManager::Builder SceneBuilder(engine::Engine& engine, SceneId scene) const;
    // What makes the scene's art while the loading screen shows; empty for none.
    engine::SceneManager::Preparer ScenePreparer(SceneId scene) const;
};

// Reads the catalogue (throws CatalogueError naming file, entry and field) and makes the sounds;
// without sounds every clip is the empty one, which plays as nothing (a run nobody hears).
GameContent LoadGameContent(bool sounds = true);

}  // namespace content
