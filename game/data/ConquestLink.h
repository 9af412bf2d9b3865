#pragma once
#include <functional>

#include "core/Ref.h"

class ConquestManager;
class ConquestTerritories;

namespace engine {
class Engine;
}

// How the store (and the play menu through it) reaches the conquest map owner, which lives above
// them. Set by the menu scene; an unset hook does nothing.
struct ConquestLink {
    // The conquest map owner of the menu scene loaded now, or empty.
    std::function<engine::Ref<ConquestManager>(engine::Engine&)> find;
    // Reads the territories from the preferences store (LoadCQInfos).
    std::function<void(ConquestManager&)> load;
    // Recomputes the derived flags (UpdateData).
    std::function<void(ConquestManager&)> update;
    // Its territories as the cloud text carries them; unset (or null) means the map has none to give.
    std::function<ConquestTerritories*(ConquestManager&)> territories;
    // Writes the territories to the preferences store (SaveConquest); the play menu, when shown.
    std::function<void(ConquestManager&)> save;
    // Loads the territories and refreshes the map screen (LoadCQ); entering conquest.
    std::function<void(ConquestManager&)> open;
    // Saves and hides the map (Close); leaving conquest.
    std::function<void(ConquestManager&)> close;
};
