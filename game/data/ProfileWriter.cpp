/*
 * Turns the store into a run of keyed ints, reals and texts handed to a sink, driven by the tables
 * in ProfileKeys. Write sends the profile's values and contract flags, then numbers the garage's
 * tanks from 0, using WriteTank for each one saved and a bare name for each slot left over.
 * SavedName and SavedCosts decide what is stored when a tank's record is incomplete; both leave
 * the tank itself unchanged.
 */
#include "data/ProfileWriter.h"

#include "core/Log.h"
#include "core/LogValue.h"
#include "data/ProfileSink.h"
#include "data/Storage.h"
#include "data/TankReference.h"

namespace {

// Joins several lambdas into one callable for std::visit. The using line puts their call operators
// into one overload set; without it the call would be ambiguous.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

int32_t ValueOf(const Storage& store, ProfileWriter::Flags flags, ProfileKeys::Value id) {
    switch (id) {
        case ProfileKeys::Value::LoggedIn:
            return flags.loggedIn ? 1 : 0;
        case ProfileKeys::Value::Money:
            return store.PlayerMoney;
        case ProfileKeys::Value::Muted:
            return flags.muted ? 1 : 0;
        case ProfileKeys::Value::Tutorial:
            return store.Tutorial ? 1 : 0;
    }
    // Reached only for an id that no case handles. The switch has no default, so a compiler can
    // warn when a new enumerator is left out.
    return 0;
}

void WriteTank(const Tank& tank, int32_t slot, const Catalogue* catalogue, ProfileSink& sink, engine::Log& log) {
    const std::string digits = std::to_string(slot);
    std::string key;
    for (const auto& field : ProfileKeys::kTankFields) {
        key.assign(field.key).append(digits);
        // The name field is recognised by its address, so the loop variable must stay a reference
        // into the table. A copy would not match, and the raw name would be saved without
        // SavedName's check.
        if (&field == &ProfileKeys::kTankFields[ProfileKeys::kNameField]) {
            sink.Text(key, ProfileWriter::SavedName(tank, slot, log));
            continue;
        }
        std::visit(Overloaded{
                       [&](std::string Tank::*m) { sink.Text(key, tank.*m); },
                       [&](int32_t Tank::*m) { sink.Int(key, tank.*m); },
                       [&](float Tank::*m) { sink.Real(key, tank.*m); },
                       [&](bool Tank::*m) { sink.Int(key, tank.*m ? 1 : 0); },
                   },
                   field.member);
    }
    TankReference reference(catalogue, tank.name);
    // The lists are completed before any cost key is written, because the loop below crosses them.
    // Calling SavedCosts inside that loop would repeat the warning about a short list for each
    // entry.
    std::array<TankText::Costs, ProfileKeys::kCostTracks.size()> costs;
    for (size_t t = 0; t < costs.size(); ++t) {
        costs[t] = ProfileWriter::SavedCosts(tank, ProfileKeys::kCostTracks[t], slot, reference, log);
    }
    // Entry by entry across the six lists: h, d, p, a, r, aim for entry 0, then for entry 1, ...
    for (int32_t k = 0; k < ProfileKeys::kCostEntries; ++k) {
        for (size_t t = 0; t < costs.size(); ++t) {
            // Slot and entry are joined without a separator: slot 1, entry 2 gives
            // "h_upgrade_cost12", and slot 11, entry 2 gives "h_upgrade_cost112". The keys stay
            // distinct because the entry is a single digit, 0 to 4.
            key.assign(ProfileKeys::kCostTracks[t].key).append(digits).append(std::to_string(k));
            sink.Int(key, costs[t][static_cast<size_t>(k)]);
        }
    }
}

}  // namespace

std::string ProfileWriter::SavedName(const Tank& tank, int32_t slot, engine::Log& log) {
    if (!tank.name.empty() && tank.name != ProfileKeys::kNoTank) return tank.name;
    log.Warning("Garage tank in slot " + std::to_string(slot) + " has the name \"" + engine::LogValue(tank.name) +
                "\", which would end the garage; saved as \"?\"");
    return "?";
}

TankText::Costs ProfileWriter::SavedCosts(const Tank& tank, const CostTrack& track, int32_t slot,
                                          TankReference& reference, engine::Log& log) {
    TankText::Costs saved{};
    const std::vector<int32_t>* list = (tank.*track.member).get();
    const size_t have = list ? list->size() : 0;
    // A null list counts as empty, and entries after the fifth are dropped without a warning.
    for (size_t k = 0; k < saved.size() && k < have; ++k) saved[k] = (*list)[k];
    if (have >= saved.size()) return saved;

    const Tank* kind = reference.get();
    const std::vector<int32_t>* authored = kind ? (kind->*track.member).get() : nullptr;
    // Starts at have, so the tank's own entries are kept. A list of three keeps entries 0 to 2 and
    // takes 3 and 4 from the kind; where the kind's list is short as well, the entry becomes 0.
    for (size_t k = have; k < saved.size(); ++k) saved[k] = authored && k < authored->size() ? (*authored)[k] : 0;
    log.Warning("Tank " + engine::LogValue(tank.name) + " in garage slot " + std::to_string(slot) + " has " +
                std::to_string(have) + " of 5 " + track.key + " entries; the rest, from " +
                ProfileKeys::CostKey(track, slot, static_cast<int32_t>(have)) + " on, saved " +
                (authored ? "from its kind" : "as 0"));
    return saved;
}

void ProfileWriter::Write(const Storage& store, Flags flags, ProfileSink& sink, engine::Log& log) {
    for (const auto& value : ProfileKeys::kValues) sink.Int(value.key, ValueOf(store, flags, value.id));
    for (size_t c = 0; c < store.SummerLevelStats.size(); ++c) {
        sink.Int(ProfileKeys::ContractKey(c), store.SummerLevelStats[c].unlocked ? 1 : 0);
    }

    int32_t slot = 0;
    size_t notSaved = 0;
    for (const auto& tank : store.PlayerOwnedTanks) {
        if (!tank) {
            log.Warning("The garage holds an empty record before slot " + std::to_string(slot) + "; skipped");
            continue;
        }
        // The slot number counts saved tanks, not places in the garage. With 26 tanks it stops at
        // 24, and the last two are only counted for the warning.
        if (slot == ProfileKeys::kGarageSlots) {
            ++notSaved;
            continue;
        }
        WriteTank(*tank, slot, store.catalogue.get(), sink, log);
        ++slot;
    }
    if (notSaved > 0) {
        log.Warning("The garage holds " + std::to_string(notSaved) + " tanks beyond the 24 a profile keeps; not saved");
    }
    // Carries on from the first unused slot: after 3 tanks, slots 3 to 23 are marked, and after 24
    // the loop does not run. Other keys of an unused slot are neither written nor removed here.
    for (; slot < ProfileKeys::kGarageSlots; ++slot)
        sink.Text(ProfileKeys::Key(ProfileKeys::kTankFields[ProfileKeys::kNameField].key, slot), ProfileKeys::kNoTank);
}
