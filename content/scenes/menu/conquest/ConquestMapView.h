#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Vector.h"

class Catalogue;

namespace engine {
class Engine;
class GameObject;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace content {

class ConquestMapGeometry;
class TerritoryMapLook;

// The conquest map in the world, seen by its own camera: the sea and frame, one painted region
// per territory, and on each territory its badge (name, flag, tier, health, power class, "YOU")
// and the six points its skirmishes are staged on. Built hidden: the conquest button shows it.
class ConquestMapView {
public:
    // Sorting layers of the map, bottom to top.
    enum Layer : int {
        kSeaLayer = 0,
        kLandLayer = 1,
        kWrecksLayer = 2,
        kTanksLayer = 3,
        kShellsLayer = 4,
        kBadgesLayer = 5
    };

    struct Territory {
        engine::GameObject* object;
        engine::Sprite* region;
        engine::Label* name;
        engine::Label* health;
        engine::Label* power;
        engine::Label* tier;
        engine::Image* flag;
        engine::GameObject* youMark;
        TerritoryMapLook* look;
        std::array<engine::GameObject*, 3> attackers;  // f1, f2, f3
        std::array<engine::GameObject*, 3> defenders;  // d1, d2, d3
    };

    struct Parts {
        engine::GameObject* camera;
        // The object the zoom scales; the map's owner sits on it.
        engine::GameObject* map;
        std::shared_ptr<const ConquestMapGeometry> geometry;
        std::vector<Territory> territories;
    };

    // The map's size and its territories with their skirmish points come from the catalogue.
    static Parts Build(engine::Engine& engine, const Catalogue& catalogue);
};

}  // namespace content
