/*
 * Keeps the career counts in one array indexed by Count and moves them to and from the profile
 * through kFields. Changes go through Add, which hands the sum to Money::Add, while Read
 * overwrites the counts outright. Play time arrives in fractions, which wait in pendingSeconds_
 * until they make a whole second.
 */
#include "data/CareerRecord.h"

#include <cmath>
#include <string>

#include "core/Log.h"
#include "data/Money.h"
#include "data/ProfileKeys.h"
#include "data/ProfileReader.h"
#include "data/ProfileSink.h"

namespace {

// The table is indexed by the counts: each row must stand at its own count's place.
constexpr bool InCountOrder() {
    for (size_t i = 0; i < CareerRecord::kFields.size(); ++i) {
        if (static_cast<size_t>(CareerRecord::kFields[i].id) != i) return false;
    }
    return true;
}
static_assert(InCountOrder());

}  // namespace

int32_t CareerRecord::PlaySeconds() const {
    return Get(Count::PlaySeconds);
}

void CareerRecord::Add(Count count, int32_t amount) {
    int32_t& held = counts_[Index(count)];
    held = Money::Add(held, amount);
}

void CareerRecord::SettleBattle(int32_t level, bool win, int32_t destroyed) {
    if (level >= 1) {
        Add(Count::ContractsPlayed, 1);
        if (win) Add(Count::ContractsWon, 1);
    } else if (level >= -3 && level <= -1) {
        static constexpr std::array<Count, 3> sieges{Count::SiegeEasyPlayed, Count::SiegeMediumPlayed,
                                                     Count::SiegeHardPlayed};
        // Levels -1, -2 and -3 become places 0, 1 and 2: for -2, 2 - 1 = 1, the medium siege.
        Add(sieges[static_cast<size_t>(-level - 1)], 1);
    } else if (level == 0) {
        SettleTutorial(win, destroyed);
        // SettleTutorial has counted the destroyed enemies already; going on would count them
        // twice.
        return;
    } else {
        return;
    }
    if (destroyed > 0) Add(Count::EnemiesDestroyed, destroyed);
}

void CareerRecord::SettleTutorial(bool win, int32_t destroyed) {
    Add(Count::TutorialPlayed, 1);
    if (win) Add(Count::TutorialWon, 1);
    if (destroyed > 0) Add(Count::EnemiesDestroyed, destroyed);
}

void CareerRecord::Earned(int32_t amount) {
    if (amount > 0) Add(Count::MoneyEarned, amount);
}

void CareerRecord::Spent(int32_t amount) {
    if (amount > 0) Add(Count::MoneySpent, amount);
}

void CareerRecord::AddPlayTime(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return;
    pendingSeconds_ += seconds;
    // With 0.6 held and 0.7 added, 1.3 gives one whole second to the count and leaves 0.3 for the
    // next call.
    const double whole = std::floor(pendingSeconds_);
    if (whole < 1) return;
    pendingSeconds_ -= whole;
    // A span past the 32-bit limit stops there like every count.
    Add(Count::PlaySeconds, whole >= ProfileKeys::kMaxInt ? ProfileKeys::kMaxInt : static_cast<int32_t>(whole));
}

void CareerRecord::Read(const ProfileReader& read, engine::Log& log) {
    const std::string source = ProfileKeys::kSavedSource;
    for (const Field& f : kFields) {
        // A value that is no number has had its warning from the reader.
        int32_t value = read.Int(f.key).value_or(0);
        if (value < 0) {
            log.Warning(source + " " + f.key + " was " + std::to_string(value) + ", below 0; set to 0");
            value = 0;
        }
        counts_[Index(f.id)] = value;
    }
    // A fraction left from before belongs to the counts just replaced.
    pendingSeconds_ = 0;
}

void CareerRecord::Write(ProfileSink& sink) const {
    // The fraction of a second is not written, so a reload drops it.
    for (const Field& f : kFields) sink.Int(f.key, counts_[Index(f.id)]);
}
