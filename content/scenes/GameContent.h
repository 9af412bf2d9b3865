#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/AudioClip.h"

class Catalogue;

namespace engine {
class Engine;
}

namespace content {

// Positions in the scene list that the game addresses by number.
inline constexpr int kMenuScene = 0;
inline constexpr int kBattleScene = 2;

// Where the catalogue and the art are read from: $KESTRAVA_CONTENT_DIR, else the source tree's
// content folder the build was made from.
std::filesystem::path ContentFolder();

// Everything authored that a run needs, loaded and checked once at start.
struct GameContent {
    std::shared_ptr<const Catalogue> catalogue;
    std::map<std::string, engine::AudioClip> clips;

    // Registers the templates and the scene list ("Menu", "Loading", "Battle").
    void Register(engine::Engine& engine) const;
};

// Reads the catalogue (throws CatalogueError naming file, entry and field) and makes the sounds.
GameContent LoadGameContent();

}  // namespace content
