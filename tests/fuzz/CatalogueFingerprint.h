/*
 * Writes a catalogue out as one string, so that comparing two loads comes down to comparing two
 * strings. Values follow each other in a fixed order without names, and lists start with their
 * length. Only what is written here can show up as a difference, so a field added to the catalogue
 * has to be added here as well.
 */
#pragma once
#include <bit>
#include <string>
#include <vector>

#include "data/Catalogue.h"

namespace fuzz {

// Every field of a catalogue in one text, so two loads can be compared whole.
class CatalogueFingerprint {
public:
    static std::string Of(const Catalogue& cat) {
        std::string s;
        // The length in front keeps neighbours apart whatever they contain: "ab", "c" gives
        // 2:ab;1:c; while "a", "bc" gives 1:a;2:bc;.
        auto put = [&s](const std::string& v) { s += std::to_string(v.size()) + ":" + v + ";"; };
        auto num = [&s](auto v) { s += std::to_string(v) + ";"; };
        // The count comes first, so {1, 2} then {} gives 2;1;2;0; and cannot be mistaken for {1}
        // then {2}, which gives 1;1;1;2;.
        auto list = [&](const std::vector<int32_t>& l) {
            num(l.size());
            for (int32_t v : l) num(v);
        };
        auto names = [&](const std::vector<std::string>& l) {
            num(l.size());
            for (const auto& v : l) put(v);
        };
        auto enemies = [&](const std::vector<CatalogueEnemy>& l) {
            num(l.size());
            for (const auto& e : l) {
                put(e.tank), put(e.perk1), put(e.perk2), put(e.passiveperk);
            }
        };
        num(cat.kinds.size());
        for (const TankKind& k : cat.kinds) {
            put(k.name), put(k.country), num(k.tier), put(k.tankClass), num(k.premium), num(k.ordinarySet);
            num(k.stats.MaxHP), num(k.stats.Damage), num(k.stats.Precision), num(k.stats.Armor);
            // Written as its bits, since std::to_string keeps only six decimals of a float and
            // would hide smaller differences. 2.5 becomes 1075838976.
            num(std::bit_cast<uint32_t>(k.stats.ReloadTime)), num(k.stats.Penetration);
            num(k.Price), num(k.RewardForDestroy), put(k.perk1), put(k.perk2), put(k.passiveperk);
            for (const auto* costs : {&k.h_upgrade_cost, &k.d_upgrade_cost, &k.p_upgrade_cost, &k.a_upgrade_cost,
                                      &k.r_upgrade_cost, &k.aim_upgrade_cost}) {
                list(*costs);
            }
            put(k.hull), put(k.turret), put(k.prefabUP), put(k.prefabDown), put(k.model), put(k.dead);
        }
        names(cat.premium);
        num(cat.contracts.size());
        for (const auto& c : cat.contracts) {
            num(c.Level), num(c.Reward), num(c.unlocked);
            enemies(c.enemies);
        }
        num(cat.siege.size());
        for (const auto& e : cat.siege) put(e.tank), num(e.Power);
        for (const auto* perks : {&cat.activePerks, &cat.passivePerks}) {
            num(perks->size());
            for (const Perk& p : *perks) put(p.name), put(p.icon);
        }
        names(cat.shop.USSR), names(cat.shop.GERMANY), names(cat.shop.USA);
        put(cat.shop.startingUSSR), put(cat.shop.startingGERMANY), put(cat.shop.startingUSA);
        enemies(cat.tutorialEnemies);
        enemies(cat.tutorialHelp);
        // Coordinates go in as bits too, so even 0 and -0 count as different.
        auto point = [&](engine::Vec2 v) { num(std::bit_cast<uint32_t>(v.x)), num(std::bit_cast<uint32_t>(v.y)); };
        point(cat.conquestMap);
        num(cat.territories.size());
        for (const auto& t : cat.territories) {
            put(t.tname), put(t.owner), num(t.tier), num(t.health), num(t.power), num(t.maxpower);
            for (engine::Vec2 v : {t.position, t.f1, t.f2, t.f3, t.d1, t.d2, t.d3}) point(v);
        }
        return s;
    }
};

}  // namespace fuzz
