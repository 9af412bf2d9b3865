#pragma once
#include "garage/PerkPanel.h"

// The active perk panel: fills the tank's two active slots, first perk1, then perk2. A tank with
// both slots full buys nothing until it sells one.
class ActivePerkPanel : public PerkPanel {
public:
    ActivePerkPanel() : PerkPanel(PerkTable::Kind::Active) {}

    void Select_field_repair() { Select(PerkId::FieldRepair); }
    void Select_precise_shoot() { Select(PerkId::PreciseShoot); }
    void Select_inspiration() { Select(PerkId::Inspiration); }
    void Select_double_shoot() { Select(PerkId::DoubleShoot); }
    void Select_ignite_Shell() { Select(PerkId::IgniteShell); }
    void Select_Dodge() { Select(PerkId::Dodge); }
    void Select_explosive_shell() { Select(PerkId::ExplosiveShell); }
    void Select_stunning_shell() { Select(PerkId::StunningShell); }
    void Select_smoke() { Select(PerkId::Smoke); }
    void Select_metal_courtain() { Select(PerkId::MetalCourtain); }
    void Select_better_durablity() { Select(PerkId::BetterDurablity); }
    void Select_focus() { Select(PerkId::Focus); }

protected:
    void Check(PerkId perk) override;
    void Fit(Tank& record, PerkId perk) override;
    void Unfit(Tank& record, PerkId perk) override;
};
