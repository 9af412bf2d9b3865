#pragma once
#include "data/ConquestLink.h"

namespace content {

// The store's link to the conquest map of whichever menu scene is loaded: the map the back key's
// object (found by its tag) holds. The map's own operations answer the rest.
class MenuConquestLink : public ConquestLink {
public:
    engine::Ref<ConquestManager> FindMap() override;
    void LoadCQInfos(ConquestManager& map) override;
    void UpdateData(ConquestManager& map) override;
    ConquestTerritories* Territories(ConquestManager& map) override;
    void SaveConquest(ConquestManager& map) override;
    void LoadCQ(ConquestManager& map) override;
    void Close(ConquestManager& map) override;
};

}  // namespace content
