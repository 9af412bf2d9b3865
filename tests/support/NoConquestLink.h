#pragma once
#include "data/ConquestLink.h"

namespace testing_support {

// The conquest link of a store that stands without a conquest map: it finds none, does nothing
// with a map a test sets by hand and gives no territories. A fixture derives from it to answer
// the calls it looks at.
class NoConquestLink : public ConquestLink {
public:
    engine::Ref<ConquestManager> FindMap() override { return {}; }
    void LoadCQInfos(ConquestManager& /*map*/) override {}
    void UpdateData(ConquestManager& /*map*/) override {}
    ConquestTerritories* Territories(ConquestManager& /*map*/) override { return nullptr; }
    void SaveConquest(ConquestManager& /*map*/) override {}
    void LoadCQ(ConquestManager& /*map*/) override {}
    void Close(ConquestManager& /*map*/) override {}
};

}  // namespace testing_support
