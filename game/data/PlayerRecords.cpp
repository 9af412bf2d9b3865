/*
 * Keeps the siege bests and the last-contract flag in memory, between a profile reader and a sink.
 * Settle changes only the members, so a new record reaches storage when Write is next called.
 */
#include "data/PlayerRecords.h"

#include "core/Log.h"
#include "data/ProfileKeys.h"
#include "data/ProfileReader.h"
#include "data/ProfileSink.h"

// Maps level -1 to slot 0 and -3 to slot 2, the order of kSiegeBestKeys; a result of -1 means the
// level is no siege.
int PlayerRecords::Slot(int32_t level) {
    if (level >= -3 && level <= -1) return -level - 1;
    return -1;
}

int32_t PlayerRecords::SiegeBest(int32_t level) const {
    const int slot = Slot(level);
    return slot < 0 ? 0 : siegeBest_[static_cast<size_t>(slot)];
}

bool PlayerRecords::BeatsSiegeBest(int32_t level, int32_t destroyed) const {
    return Slot(level) >= 0 && destroyed > SiegeBest(level);
}

std::string PlayerRecords::BestText(int32_t best) {
    return "Best: " + std::to_string(best) + " destroyed";
}

void PlayerRecords::Settle(int32_t level, bool win, int32_t destroyed, size_t contracts) {
    // The siege count does not depend on win. BeatsSiegeBest has already ruled out a negative
    // slot, so the index is valid.
    if (BeatsSiegeBest(level, destroyed)) siegeBest_[static_cast<size_t>(Slot(level))] = destroyed;
    // Checking level >= 1 first keeps a negative siege level from being cast to a huge size_t.
    if (win && level >= 1 && static_cast<size_t>(level) == contracts) lastContractWon_ = true;
}

void PlayerRecords::Read(const ProfileReader& read, engine::Log& log) {
    const std::string source = ProfileKeys::kSavedSource;
    for (size_t d = 0; d < kSiegeBestKeys.size(); ++d) {
        int32_t best = read.Int(kSiegeBestKeys[d]).value_or(0);
        if (best < 0) {
            log.Warning(source + " " + kSiegeBestKeys[d] + " was " + std::to_string(best) + ", below 0; set to 0");
            best = 0;
        }
        siegeBest_[d] = best;
    }
    const int32_t won = read.Int(kLastContractKey).value_or(0);
    if (won != 0 && won != 1) {
        log.Warning(source + " " + kLastContractKey + " was " + std::to_string(won) + ", not 0 or 1; set to 0");
    }
    // Only exactly 1 counts as won, so a stored 2 is warned about and read as not won.
    lastContractWon_ = won == 1;
}

void PlayerRecords::Write(ProfileSink& sink) const {
    for (size_t d = 0; d < kSiegeBestKeys.size(); ++d) sink.Int(kSiegeBestKeys[d], siegeBest_[d]);
    sink.Int(kLastContractKey, lastContractWon_ ? 1 : 0);
}
