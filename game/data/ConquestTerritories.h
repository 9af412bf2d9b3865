#pragma once
#include <cstdint>
#include <string>

// What the cloud text needs of the conquest map owner: its territories as text records, in the
// map's list order, and the reader that puts one back (it places the record by the index inside
// it and saves the conquest keys).
class ConquestTerritories {
public:
    virtual ~ConquestTerritories() = default;
    virtual int32_t TerritoryCount() const = 0;
    // power/health/tier/owner/index
    virtual std::string SerializeTerritory(int32_t i) const = 0;
    virtual void DeserialzieTerritory(const std::string& x) = 0;
};
