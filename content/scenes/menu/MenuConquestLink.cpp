/*
 * Lets the data side reach the conquest map through the ConquestLink interface: FindMap locates
 * the map, and the other calls pass straight through to the map they are given.
 */
#include "scenes/menu/MenuConquestLink.h"

#include "conquest/ConquestManager.h"
#include "core/Engine.h"
#include "shell/AndroidMenuManager.h"

namespace content {

// Gives an empty Ref when no tagged object exists or it has no AndroidMenuManager, so callers must
// test the result.
engine::Ref<ConquestManager> MenuConquestLink::FindMap() {
    engine::GameObject* tagged = engine().FindWithTag(AndroidMenuManager::kTag);
    AndroidMenuManager* keys = tagged ? tagged->GetComponent<AndroidMenuManager>() : nullptr;
    return keys ? keys->CQM : engine::Ref<ConquestManager>();
}

void MenuConquestLink::LoadCQInfos(ConquestManager& map) {
    map.LoadCQInfos();
}

void MenuConquestLink::UpdateData(ConquestManager& map) {
    map.UpdateData();
}

// The map is itself a ConquestTerritories, so this is the same object and not a copy.
ConquestTerritories* MenuConquestLink::Territories(ConquestManager& map) {
    return &map;
}

void MenuConquestLink::SaveConquest(ConquestManager& map) {
    map.SaveConquest();
}

void MenuConquestLink::LoadCQ(ConquestManager& map) {
    map.LoadCQ();
}

void MenuConquestLink::Close(ConquestManager& map) {
    map.Close();
}

}  // namespace content
