#pragma once
#include <cstdint>
#include <optional>

#include "data/TankStat.h"

class Tank;

// The upgrade steps of the six stats: a track goes from level 1 to 5, each step priced by entry L
// of the stat's own cost list and raising the stat by its fixed rule. The garage's upgrade panel
// and the balance simulator both upgrade through here.
class TankUpgrade {
public:
    static int32_t Level(const Tank& tank, TankStat stat);
    // Entry L of the stat's cost list for a tank at level L; none at the last level (the price
    // label reads "MAX") and none when the list lacks the entry.
    static std::optional<int32_t> NextPrice(const Tank& tank, TankStat stat);
    // A step is offered while the level is below the last and the money covers its price exactly
    // or more.
    static bool CanStep(const Tank& tank, TankStat stat, int32_t money);
    // One step on the record: the level goes up by 1 and the stat by its rule, compounding on the
    // value it has now. Checks neither money nor level; the panel only offers steps CanStep allows.
    static void Step(Tank& tank, TankStat stat);
    // What one step adds to a stat at the given value, in 32-bit reals, truncated toward zero for
    // the whole-number stats (an Armor of 40 gains nothing).
    static int32_t Gain(TankStat stat, int32_t value);
    // Whether the next step raises the stat at all: a whole-number stat whose percentage truncates
    // to 0 gains nothing (an Armor of 31: 0.62, so 31 stays 31). False at the last level.
    static bool StepGains(const Tank& tank, TankStat stat);
    static float ReloadAfterStep(float reloadTime);
};
