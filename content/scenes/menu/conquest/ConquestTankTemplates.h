#pragma once
#include <string>

class Catalogue;

namespace engine {
class Engine;
}

namespace content {

// The skirmish pieces of the conquest map: a tank model for each nation and tier, registered
// under the map owner's names ("USAT1" .. "USAT4", "USSR1" .. "USSR4", "GERMANY1" .. "GERMANY4")
// and drawn from a tank kind of that nation and tier; each with its wreck, and the shell and
// muzzle flash they share. Map units: a model is about 40 units long.
class ConquestTankTemplates {
public:
    static constexpr const char* kShell = "cq_shell";
    static constexpr const char* kMuzzleFlash = "cq_muzzle_flash";

    // The model's template name for a nation and tier: "USAT1", "USSR2", "GERMANY3".
    static std::string ModelName(const std::string& nation, int tier);
    static std::string WreckName(const std::string& nation, int tier) { return ModelName(nation, tier) + "_wreck"; }

    static void Register(engine::Engine& engine, const Catalogue& catalogue);
};

}  // namespace content
