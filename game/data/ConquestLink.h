#pragma once
#include "core/Component.h"
#include "core/Ref.h"

class ConquestManager;
class ConquestTerritories;

// How the store (and the play menu and the shop through it) reach the conquest map owner, which
// lives above them. The scene that makes the store registers one before the store starts; a store
// that stands without a map gets one that finds none.
class ConquestLink : public engine::Component {
public:
    // The conquest map owner of the scene loaded now, or empty.
    virtual engine::Ref<ConquestManager> FindMap() = 0;
    // Reads the territories from the preferences store (LoadCQInfos).
    virtual void LoadCQInfos(ConquestManager& map) = 0;
    // Recomputes the derived flags (UpdateData).
    virtual void UpdateData(ConquestManager& map) = 0;
    // Its territories as the cloud text carries them; null when the map has none to give.
    virtual ConquestTerritories* Territories(ConquestManager& map) = 0;
    // Writes the territories to the preferences store (SaveConquest); the play menu, when shown.
    virtual void SaveConquest(ConquestManager& map) = 0;
    // Loads the territories and refreshes the map screen (LoadCQ); entering conquest.
    virtual void LoadCQ(ConquestManager& map) = 0;
    // Saves and hides the map (Close); leaving conquest.
    virtual void Close(ConquestManager& map) = 0;
};
