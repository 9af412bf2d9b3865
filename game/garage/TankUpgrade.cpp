/*
 * Computes the price and the effect of stat upgrades straight on a Tank record, holding no state
 * of its own. StatTable::Visit hands each function the member pointers of one stat, so level, cost
 * list and value are picked in one place for six stats. NextPrice feeds CanStep, while Gain and
 * ReloadAfterStep feed both StepGains and Step, so the forecast and the real step use the same
 * arithmetic.
 */
#include "garage/TankUpgrade.h"

#include <type_traits>

#include "data/StatTable.h"
#include "data/Tank.h"

namespace {

// A percentage of the value, computed as the game computes it: value / 100 * factor in 32-bit
// reals, then truncated.
int32_t Percent(int32_t value, float factor) {
    // Truncation comes last, so small values gain nothing: 33 at 3 % is 0.99 and gives 0, 34 is
    // 1.02 and gives 1.
    return static_cast<int32_t>(static_cast<float>(value) / 100.f * factor);
}

}  // namespace

int32_t TankUpgrade::Level(const Tank& tank, TankStat stat) {
    int32_t level = StatTable::kFirstLevel;
    StatTable::Visit(stat, [&](const auto& field) { level = tank.*field.level; });
    return level;
}

std::optional<int32_t> TankUpgrade::NextPrice(const Tank& tank, TankStat stat) {
    std::optional<int32_t> price;
    StatTable::Visit(stat, [&](const auto& field) {
        const int32_t level = tank.*field.level;
        const auto& costs = tank.*field.costs;
        if (level < StatTable::kFirstLevel || level >= StatTable::kLastLevel || !costs) return;
        // With levels 1 to 4 reaching this point, entry 0 is not read, and a list needs five
        // entries to price every step.
        if (static_cast<size_t>(level) >= costs->size()) return;
        price = (*costs)[static_cast<size_t>(level)];
    });
    return price;
}

bool TankUpgrade::CanStep(const Tank& tank, TankStat stat, int32_t money) {
    const std::optional<int32_t> price = NextPrice(tank, stat);
    return price && money >= *price;
}

int32_t TankUpgrade::Gain(TankStat stat, int32_t value) {
    switch (stat) {
        case TankStat::Health:
            return Percent(value, 5);
        case TankStat::Armor:
            return Percent(value, 2);
        case TankStat::Damage:
            return Percent(value, 3);
        case TankStat::Precision:
            return 1;
        case TankStat::Penetration:
            return Percent(value, 3);
        case TankStat::ReloadTime:
            return 0;  // a real: see ReloadAfterStep
    }
    return 0;
}

bool TankUpgrade::StepGains(const Tank& tank, TankStat stat) {
    if (Level(tank, stat) >= StatTable::kLastLevel) return false;
    bool gains = false;
    StatTable::Visit(stat, [&](const auto& field) {
        const auto value = tank.*field.record;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
            gains = ReloadAfterStep(value) < value;
        } else {
            gains = Gain(stat, value) != 0;
        }
    });
    return gains;
}

float TankUpgrade::ReloadAfterStep(float reloadTime) {
    // Takes 3 % off the current time, so steps compound: 100 becomes 97, then 94.09.
    return reloadTime + reloadTime / -100.f * 3.f;
}

void TankUpgrade::Step(Tank& tank, TankStat stat) {
    StatTable::Visit(stat, [&](const auto& field) {
        tank.*field.level += 1;
        auto& value = tank.*field.record;
        // value is a reference here; decay_t strips it so that a float record matches. Without
        // that, reload time would fall to Gain, which returns 0 for it.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>) {
            value = ReloadAfterStep(value);
        } else {
            value += Gain(stat, value);
        }
    });
}
