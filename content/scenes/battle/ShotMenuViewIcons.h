#pragma once
#include <string>

#include "battle/shotmenu/ShootMenuPicture.h"
#include "data/PerkId.h"

namespace content {

// The shot menu's pictures, drawn from SVG for this game: the twelve perk badges (full colour),
// the aim, damage and penetration gauge shapes, the target reticle and the selected mark (white,
// so an image colour tints them; their dark outlines stay dark).
class ShotMenuViewIcons {
public:
    enum class Gauge { Aim, Damage, Penetration };

    // Named by the perk's stored name; an empty slot or a passive perk gives a plain badge.
    static ShootMenuPicture Perk(PerkId perk);
    static ShootMenuPicture GaugeShape(Gauge gauge);
    static ShootMenuPicture Reticle();
    static ShootMenuPicture SelectedMark();

    // The SVG text of a perk badge (kept apart so tests can read it without a renderer).
    static std::string PerkSvg(PerkId perk);
};

}  // namespace content
