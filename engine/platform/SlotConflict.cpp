/*
 * A single pass keeps the index of the longest play time; the strict comparison lets an earlier
 * copy stand on a tie.
 */
#include "platform/SlotConflict.h"

namespace engine {

size_t SlotConflict::Winner(const std::vector<SlotFile::Contents>& copies) {
    size_t best = 0;
    for (size_t i = 1; i < copies.size(); ++i) {
        if (copies[i].playedSeconds > copies[best].playedSeconds) best = i;
    }
    return best;
}

}  // namespace engine
