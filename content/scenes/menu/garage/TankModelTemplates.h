#pragma once

class Catalogue;

namespace engine {
class Engine;
}

namespace content {

// Registers every kind's display model: a picture of the tank as the battle draws it, turned to
// face right, that fills the box it is spawned in (the garage slots, the tank panel).
void RegisterTankModels(engine::Engine& engine, const Catalogue& catalogue);

}  // namespace content
