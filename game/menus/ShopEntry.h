#pragma once
#include <memory>

#include "data/Tank.h"

// A tank shop entry as the first-run nation choice sees it: the catalogue record it sells. The
// shop lies above the menus, so the menus reach its entries through this.
class ShopEntry {
public:
    // The entry's record, brought up to date with its battle template first where the entry
    // asks for that.
    virtual std::shared_ptr<Tank> GetInfo() = 0;

protected:
    ~ShopEntry() = default;
};
