/*
 * Builds tank records, either fresh or copied from another. A copy has its own stats and levels
 * but the same cost lists, so raising its level leaves the source alone while a changed price
 * shows in both. The copy constructor names each member by hand: a field added to the class but
 * not here would silently take its default in copies.
 */
#include "data/Tank.h"

// Each fresh record gets six separate lists, empty but not null, so ReadTank can push costs into
// them at once.
Tank::Tank()
    : h_upgrade_cost(std::make_shared<std::vector<int32_t>>()),
      d_upgrade_cost(std::make_shared<std::vector<int32_t>>()),
      p_upgrade_cost(std::make_shared<std::vector<int32_t>>()),
      a_upgrade_cost(std::make_shared<std::vector<int32_t>>()),
      r_upgrade_cost(std::make_shared<std::vector<int32_t>>()),
      aim_upgrade_cost(std::make_shared<std::vector<int32_t>>()) {}

// The shop rewrites a catalogue record's cost lists in place; sharing them lets every copy see it.
Tank::Tank(const Tank& tonk)
    : IsPremium(tonk.IsPremium),
      model(tonk.model),
      dead(tonk.dead),
      name(tonk.name),
      tier(tonk.tier),
      country(tonk.country),
      prefabUP(tonk.prefabUP),
      prefabDown(tonk.prefabDown),
      Health(tonk.Health),
      Damage(tonk.Damage),
      Precision(tonk.Precision),
      Armor(tonk.Armor),
      ReloadTime(tonk.ReloadTime),
      Penetration(tonk.Penetration),
      perk1(tonk.perk1),
      perk2(tonk.perk2),
      passiveperk(tonk.passiveperk),
      Price(tonk.Price),
      RewardForDestroy(tonk.RewardForDestroy),
      h_upgrade_level(tonk.h_upgrade_level),
      d_upgrade_level(tonk.d_upgrade_level),
      p_upgrade_level(tonk.p_upgrade_level),
      a_upgrade_level(tonk.a_upgrade_level),
      r_upgrade_level(tonk.r_upgrade_level),
      aim_upgrade_level(tonk.aim_upgrade_level),
      h_upgrade_cost(tonk.h_upgrade_cost),
      d_upgrade_cost(tonk.d_upgrade_cost),
      p_upgrade_cost(tonk.p_upgrade_cost),
      a_upgrade_cost(tonk.a_upgrade_cost),
      r_upgrade_cost(tonk.r_upgrade_cost),
      aim_upgrade_cost(tonk.aim_upgrade_cost) {}
