#pragma once
#include "garage/PerkPanel.h"

// The passive perk panel: fills the tank's one passive slot. A tank that carries another passive
// perk must sell it before buying.
class PassivePerkPanel : public PerkPanel {
public:
    PassivePerkPanel() : PerkPanel(PerkTable::Kind::Passive) {}

    void Select_faster_reload() { Select(PerkId::FasterReload); }
    void Select_faster_repair() { Select(PerkId::FasterRepair); }
    void Select_better_aim() { Select(PerkId::BetterAim); }
    void Select_better_armor() { Select(PerkId::BetterArmor); }
    void Select_refined_shells() { Select(PerkId::RefinedShells); }
    void Select_Better_hull_construction() { Select(PerkId::BetterHullConstruction); }

protected:
    void Check(PerkId perk) override;
    void Fit(Tank& record, PerkId perk) override;
    void Unfit(Tank& record, PerkId perk) override;
};
