#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "data/Tank.h"

namespace engine {
class Label;
class Template;
}  // namespace engine

// The contract panel's enemy team: one cell per enemy tank with its picture, name and tier, in the
// contract's order; the cells past the team are hidden.
class EnemyTeamRow : public engine::Component {
public:
    struct Cell {
        engine::Ref<engine::GameObject> root;
        // The tank's display model is spawned into this box.
        engine::Ref<engine::GameObject> picture;
        engine::Ref<engine::Label> name;
        engine::Ref<engine::Label> tier;
    };
    std::vector<Cell> cells;

    // The name as the player reads it.
    static std::string ShownName(const Tank& tank);
    // "TIER I" to "TIER IV"; another tier in digits.
    static std::string ShownTier(int32_t tier);

    // Shows the team; a picture is made again only when its cell shows another kind of tank.
    void Show(const TankList& enemies);

private:
    struct Shown {
        engine::Ref<engine::GameObject> model;
        const engine::Template* from = nullptr;
    };
    void ShowPicture(size_t cell, const Tank* tank);

    std::vector<Shown> shown_;
};
