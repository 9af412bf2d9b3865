// One tank as the cloud text carries it ("name/country/.../tier").
//  - A refused or "none" text adds nothing to the garage; an accepted one adds exactly one tank.
//  - An accepted text written back parses to the same tank, and the writer's text is its own
//    fixed point.
#include <bit>
#include <string>

#include "FuzzCheck.h"
#include "FuzzWorld.h"
#include "data/ProfileKeys.h"
#include "data/TankText.h"

namespace {

// Fits the health cost list to the fixed array the writer takes: a null list gives all zeros, a
// short one is padded with zeros and a long one is cut at the array's size.
TankText::Costs HealthCosts(const Tank& t) {
    TankText::Costs costs{};
    for (size_t k = 0; k < costs.size() && t.h_upgrade_cost && k < t.h_upgrade_cost->size(); ++k) {
        costs[k] = (*t.h_upgrade_cost)[k];
    }
    return costs;
}

std::string Written(const Tank& t) {
    return TankText::Write(t, t.name, HealthCosts(t));
}

// Compares contents, not pointers, since two parses may hold separate lists. A null list equals an
// empty one.
bool SameList(const Tank::CostList& a, const Tank::CostList& b) {
    return (a ? *a : std::vector<int32_t>{}) == (b ? *b : std::vector<int32_t>{});
}

// ReloadTime is compared by its bits, so a NaN equals itself and -0 differs from 0. A field
// missing from this list can only be caught by the comparison of the written texts.
bool SameTank(const Tank& a, const Tank& b) {
    return a.name == b.name && a.country == b.country && a.tier == b.tier && a.Damage == b.Damage &&
           a.Precision == b.Precision && a.Armor == b.Armor && a.Penetration == b.Penetration &&
           std::bit_cast<uint32_t>(a.ReloadTime) == std::bit_cast<uint32_t>(b.ReloadTime) && a.Health == b.Health &&
           a.perk1 == b.perk1 && a.perk2 == b.perk2 && a.passiveperk == b.passiveperk && a.Price == b.Price &&
           a.RewardForDestroy == b.RewardForDestroy && a.IsPremium == b.IsPremium &&
           a.h_upgrade_level == b.h_upgrade_level && a.d_upgrade_level == b.d_upgrade_level &&
           a.p_upgrade_level == b.p_upgrade_level && a.a_upgrade_level == b.a_upgrade_level &&
           a.r_upgrade_level == b.r_upgrade_level && a.aim_upgrade_level == b.aim_upgrade_level &&
           SameList(a.h_upgrade_cost, b.h_upgrade_cost) && SameList(a.d_upgrade_cost, b.d_upgrade_cost) &&
           SameList(a.p_upgrade_cost, b.p_upgrade_cost) && SameList(a.a_upgrade_cost, b.a_upgrade_cost) &&
           SameList(a.r_upgrade_cost, b.r_upgrade_cost) && SameList(a.aim_upgrade_cost, b.aim_upgrade_cost);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    Tank tank;
    std::string why;
    // The result is kept because it also predicts what the store must do with the same text
    // further down. A text that is neither a tank nor refused skips both branches and must leave
    // the store unchanged.
    const TankText::Read read = TankText::Parse(text, tank, why);
    if (read == TankText::Read::Tank) {
        const std::string written = Written(tank);
        Tank back;
        FUZZ_CHECK(TankText::Parse(written, back, why) == TankText::Read::Tank, "the writer's text is refused: " + why);
        FUZZ_CHECK(SameTank(back, tank), "written back, the tank reads differently: " + written);
        FUZZ_CHECK(Written(back) == written, "the writer's text is not its own fixed point: " + written);
    } else if (read == TankText::Read::Refused) {
        FUZZ_CHECK(!why.empty(), "a refused text without a reason");
    }

    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Get();
    // Starting with two tanks makes a lost, replaced or reordered record show up. The snapshot has
    // to follow Reset, which creates new records.
    world.Reset({"T-50", "KV-1"});
    const fuzz::FuzzWorld::State before = world.Snapshot();
    world.store().Deseraializetank(text);
    // Reset emptied the collected lines, so this covers only what the store logged while reading
    // the text.
    world.CheckLog();
    fuzz::FuzzWorld::State after = world.Snapshot();
    if (read == TankText::Read::Tank) {
        FUZZ_CHECK(after.garage.size() == before.garage.size() + 1, "an accepted text did not add one tank");
        // Taking the last record off lets one comparison serve every outcome: {A, B} growing to
        // {A, B, C} becomes {A, B} again. It also requires the new tank to be at the end and the
        // older ones to be the same objects, not equal copies.
        after.garage.pop_back();
    }
    FUZZ_CHECK(after == before, "the tank text changed more than it adds");
    return 0;
}
