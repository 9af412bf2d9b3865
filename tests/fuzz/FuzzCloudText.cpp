// The cloud save text ("money|muted|tutorial|contracts...|24 tanks|9 territories|").
//  - A refused text changes nothing in the profile; an accepted one gives the profile it holds.
//  - An accepted text written back reads back the same.
// Each territory text inside it goes through the territory reader, which has a target of its own
// (FuzzTerritoryText).
#include <string>

#include "FuzzCheck.h"
#include "FuzzWorld.h"
#include "data/CloudText.h"
#include "data/ProfileKeys.h"
#include "data/TankText.h"

namespace {

// The text a store would upload for this profile.
std::string Written(const CloudText::Profile& p) {
    std::string text = std::to_string(p.money) + "|" + std::to_string(p.muted) + "|" + std::to_string(p.tutorial) + "|";
    for (int32_t c : p.contracts) text += std::to_string(c) + "|";
    for (size_t t = 0; t < ProfileKeys::kGarageSlots; ++t) {
        if (t < p.tanks.size()) {
            const Tank& tank = *p.tanks[t];
            TankText::Costs costs{};
            for (size_t k = 0; k < costs.size() && k < tank.h_upgrade_cost->size(); ++k)
                costs[k] = (*tank.h_upgrade_cost)[k];
            text += TankText::Write(tank, tank.name, costs);
        } else {
            text += ProfileKeys::kNoTank;
        }
        text += "|";
    }
    for (const std::string& territory : p.territories) text += territory + "|";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(fuzz::Text(data, size));
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Get();
    const size_t contracts = world.store().SummerLevelStats.size();
    std::string why;
    const auto profile = CloudText::Read(text, contracts, why);
    if (profile) {
        FUZZ_CHECK(profile->tanks.size() <= ProfileKeys::kGarageSlots, "more than 24 tanks");
        const std::string written = Written(*profile);
        const auto back = CloudText::Read(written, contracts, why);
        FUZZ_CHECK(back.has_value(), "the written text is refused: " + why);
        FUZZ_CHECK(Written(*back) == written, "written back, the text reads differently");
    } else {
        FUZZ_CHECK(!why.empty(), "a refused text without a reason");
    }

    world.Reset({"T-50", "KV-1", "IS-3"});
    const fuzz::FuzzWorld::State before = world.Snapshot();
    world.cloud().Deliver(text);
    world.CheckLog();
    world.CheckGarage();
    const fuzz::FuzzWorld::State after = world.Snapshot();
    if (!profile || text.empty()) {
        FUZZ_CHECK(after == before, "a refused cloud text changed the profile");
    } else {
        FUZZ_CHECK(after.money == std::max(profile->money, 0), "the money is not the text's");
        FUZZ_CHECK(after.garage.size() == profile->tanks.size(), "the garage is not the text's");
    }
    return 0;
}
