#pragma once
#include <string>
#include <vector>

#include "core/Component.h"
#include "data/ConquestTerritories.h"

// Stand-in for the conquest map owner, which lives in a folder these tests do not link: a map of
// territory texts that records what the cloud load hands back.
class ConquestManager : public engine::Component, public ConquestTerritories {
public:
    std::string label;
    std::vector<std::string> texts;
    std::vector<std::string> received;

    int32_t TerritoryCount() const override { return static_cast<int32_t>(texts.size()); }
    std::string SerializeTerritory(int32_t i) const override { return texts.at(static_cast<size_t>(i)); }
    void DeserialzieTerritory(const std::string& x) override { received.push_back(x); }
};
