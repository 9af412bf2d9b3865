#pragma once
#include <cstddef>
#include <vector>

#include "platform/SlotFile.h"

namespace engine {

// Two copies of one slot (saved from two places) are merged the way the game asks: the copy with
// the longest play time wins whole; on a tie the first one given stays.
class SlotConflict {
public:
    // The index of the winner; copies must not be empty.
    static size_t Winner(const std::vector<SlotFile::Contents>& copies);
};

}  // namespace engine
