/*
 * Forces the numbers of a saved tank into the ranges of the field table, changing the record in
 * place and logging each change. Integers go to the nearest bound, as do finite reals; a real that
 * is not finite takes its kind's value. Text and flag fields are passed over, and cost lists are
 * handled last.
 */
#include "data/TankRepair.h"

#include <cmath>
#include <limits>

#include "core/Log.h"
#include "core/LogValue.h"
#include "data/DecimalText.h"
#include "data/ProfileKeys.h"
#include "data/Tank.h"
#include "data/TankReference.h"

namespace {

// Whole numbers print without decimals, so 5.0 shows as "5". The 1e15 limit keeps the cast to
// int64_t in range and sends infinity to the other branch.
std::string Number(double value) {
    return value == std::trunc(value) && std::fabs(value) < 1e15 ? std::to_string(static_cast<int64_t>(value))
                                                                 : DecimalText::Real(static_cast<float>(value));
}

void Warn(engine::Log& log, std::string_view source, const std::string& key, const std::string& was, double low,
          double high, const std::string& now) {
    log.Warning(std::string(source) + " " + engine::LogValue(key) + " was " + engine::LogValue(was) + ", outside " +
                Number(low) + " to " + Number(high) + "; set to " + now);
}

}  // namespace

void TankRepair::Repair(Tank& tank, int32_t slot, TankReference& reference, std::string_view source, engine::Log& log) {
    for (const auto& field : ProfileKeys::kTankFields) {
        if (const auto* m = std::get_if<int32_t Tank::*>(&field.member)) {
            int32_t& value = tank.**m;
            const double before = value;
            if (before >= field.low && before <= field.high) continue;
            // For a level allowed 1 to 5, a saved 7 becomes 5 and a saved 0 becomes 1.
            value = static_cast<int32_t>(before < field.low ? field.low : field.high);
            Warn(log, source, ProfileKeys::Key(field.key, slot), std::to_string(static_cast<int64_t>(before)),
                 field.low, field.high, std::to_string(value));
        } else if (const auto* r = std::get_if<float Tank::*>(&field.member)) {
            float& value = tank.**r;
            // NaN fails both comparisons, so it goes on to the repair.
            if (value >= field.low && value <= field.high) continue;
            const std::string was = DecimalText::Real(value);
            if (std::isfinite(value)) {
                value = static_cast<float>(value < field.low ? field.low : field.high);
            } else {
                // No number at all: the kind's own value, else the slowest allowed (never a gain).
                const Tank* kind = reference.get();
                const float authored = kind ? kind->**r : std::numeric_limits<float>::quiet_NaN();
                // The quiet NaN that stands for an unknown kind fails this range test as well,
                // which selects the upper bound.
                value = authored >= field.low && authored <= field.high ? authored : static_cast<float>(field.high);
            }
            Warn(log, source, ProfileKeys::Key(field.key, slot), was, field.low, field.high, DecimalText::Real(value));
        }
    }
    for (const auto& track : ProfileKeys::kCostTracks) {
        auto& list = tank.*track.member;
        // A null list becomes an empty one, so the loop below can dereference it.
        if (!list) list = std::make_shared<std::vector<int32_t>>();
        for (size_t k = 0; k < list->size(); ++k) {
            int32_t& cost = (*list)[k];
            if (cost >= 0) continue;
            // The warning comes before the assignment because it quotes the old cost.
            Warn(log, source, ProfileKeys::CostKey(track, slot, static_cast<int32_t>(k)), std::to_string(cost), 0,
                 ProfileKeys::kCostMax, "0");
            cost = 0;
        }
    }
}
