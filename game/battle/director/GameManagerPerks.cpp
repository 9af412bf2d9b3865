/*
 * Makes a perk's random draws up front and hands the tank a finished result and damage through
 * UsePerk or TakeShoot; support perks set a state on the tank or its whole side instead.
 * AiCalculatingPerk gives AiTurn the weights for its choice, and the chosen perk comes back
 * through PerkRequest like a requested one. PerkRequest needs ReadyTank to be set and reads
 * PlayerTurn to tell which side the user is on.
 */
#include "battle/director/GameManager.h"
#include "battle/director/ShotRules.h"
#include "battle/tank/ShotResult.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"

// The director's side of the active perks: what each perk computes before the tank carries it out,
// and how the computer weighs its perks.

void GameManager::PerkRequest(PerkId perk, int32_t _Tarmor, engine::Ref<TankScript> _Tgo) {
    CloseSelectMenus();
    TankScript* a = ReadyTank.get();
    if (!a) return;
    engine::Random& random = engine().random();
    const TankScript* target = _Tgo.get();
    // Returns a copy of the pruned list, so a tank leaving the real list during a loop over the
    // team does not invalidate that loop.
    auto team = [&]() -> std::vector<engine::Ref<TankScript>> { return Living(PlayerTurn ? PlayerTanks : AITanks); };

    switch (perk) {
        case PerkId::ExplosiveShell: {
            // Stays a miss with no damage unless the hit test below succeeds.
            ShotRules::Outcome o{ToByte(ShotResult::Miss), 0};
            if (ShotRules::HitTest(random, ShotRules::HitChance(*a, target))) {
                const float p = ShotRules::PenetrationDraw(random, a->Penetration);
                const float d = static_cast<float>(a->Damage);
                // Drawn on each hit, even when the shell penetrates and the value goes unused;
                // moving it into the branch would shift the random draws that follow.
                const float low = random.Range(d * 0.33f, d * 0.55f);
                // Only half the drawn penetration counts, and it must exceed the armor: a draw of
                // 120 beats armor 59 but not 60. A shell that fails still does blast damage, 33 to
                // 55 for a Damage of 100, cut to a whole number.
                if (p * 0.5f > static_cast<float>(_Tarmor)) {
                    o.damage = ShotRules::DamageDraw(random, a->Damage, 2.5f, 3.5f);
                    // The draw runs from 0 to 99, so 21 values in 100 give a critical hit.
                    o.result = ToByte(random.Range(0, 100) <= 20 ? ShotResult::HitCritical : ShotResult::Hit);
                } else {
                    o = {ToByte(ShotResult::Blast), static_cast<int32_t>(low)};
                }
            }
            a->UsePerk(perk, o.result, o.damage, _Tgo);
            break;
        }
        case PerkId::Smoke:
            a->UsePerk(perk, 0, 0, _Tgo);
            a->ThrowSmoke();
            break;
        case PerkId::BetterDurablity:
            a->UsePerk(perk, 0, 0, _Tgo);
            a->SetBetterDurablity();
            break;
        case PerkId::MetalCourtain: {
            a->UsePerk(perk, 0, 0, _Tgo);
            bool userFired = false;
            for (auto& m : team()) {
                // Each shell gets its own roll, but with the user's values rather than those of
                // the tank that fires it.
                const ShotRules::Outcome o = ShotRules::SafeShot(random, *a, target, _Tarmor);
                const bool isUser = m.get() == a;
                userFired = userFired || isUser;
                m->TakeShoot(o.result, o.damage, _Tgo, isUser, "none");
            }
            // The user always fires the shell that ends the turn, listed or not.
            if (!userFired) {
                const ShotRules::Outcome o = ShotRules::SafeShot(random, *a, target, _Tarmor);
                a->TakeShoot(o.result, o.damage, _Tgo, true, "none");
            }
            break;
        }
        case PerkId::StunningShell: {
            ShotRules::Outcome o{ToByte(ShotResult::Miss), 0};
            if (ShotRules::HitTest(random, ShotRules::HitChance(*a, target))) {
                const float p = ShotRules::PenetrationDraw(random, a->Penetration);
                const float d = static_cast<float>(a->Damage);
                const float low = random.Range(d * 0.33f, d * 0.55f);
                // Unlike the explosive shell, the full penetration draw is set against the armor,
                // and a hit that fails it still carries the low damage.
                if (p > static_cast<float>(_Tarmor)) {
                    o = {ToByte(ShotResult::HitStun), ShotRules::DamageDraw(random, a->Damage, 0.66f, 1.33f)};
                } else {
                    o = {ToByte(ShotResult::Bounce), static_cast<int32_t>(low)};
                }
            }
            a->UsePerk(perk, o.result, o.damage, _Tgo);
            break;
        }
        case PerkId::FieldRepair:
            // The repair is passed on without a target, whatever the request named.
            a->UsePerk(perk, 0, 0, nullptr);
            break;
        case PerkId::IgniteShell: {
            const int32_t damage = ShotRules::DamageDraw(random, a->Damage, 1.f, 2.f);
            const bool hit = ShotRules::HitTest(random, ShotRules::HitChance(*a, target));
            a->UsePerk(perk, ToByte(hit ? ShotResult::HitCritical : ShotResult::Bounce), damage, _Tgo);
            break;
        }
        case PerkId::PreciseShoot: {
            // This perk tests neither hit chance nor armor: the shot is a hit, and 6 draws in 100
            // (0 to 5) make it critical.
            const bool critical = random.Range(0, 100) <= 5;
            const int32_t damage = ShotRules::DamageDraw(random, a->Damage, 1.33f, 2.f);
            a->UsePerk(perk, ToByte(critical ? ShotResult::HitCritical : ShotResult::Hit), damage, _Tgo);
            break;
        }
        case PerkId::Focus:
            // The state goes to the living tanks of the user's side, and only then is the perk
            // marked as used on the user.
            for (auto& m : team()) m->SetFocused();
            a->UsePerk(perk, 0, 0, _Tgo);
            break;
        case PerkId::Inspiration:
            for (auto& m : team()) m->SetInspirated(true);
            a->UsePerk(perk, 0, 0, _Tgo);
            break;
        case PerkId::DoubleShoot: {
            const ShotRules::Outcome o = ShotRules::SafeShot(random, *a, target, _Tarmor);
            a->UsePerk(perk, o.result, o.damage, _Tgo);
            break;
        }
        case PerkId::Dodge: {
            // Dodge is set on the user before its shot is rolled; the shot itself follows the safe
            // shot's rules.
            a->SetDodge(true);
            const ShotRules::Outcome o = ShotRules::SafeShot(random, *a, target, _Tarmor);
            a->UsePerk(perk, o.result, o.damage, _Tgo);
            break;
        }
        // An empty slot or a passive perk asks for nothing.
        case PerkId::None:
        case PerkId::FasterReload:
        case PerkId::FasterRepair:
        case PerkId::BetterAim:
        case PerkId::BetterArmor:
        case PerkId::RefinedShells:
        case PerkId::BetterHullConstruction:
            break;
    }
}

// Returns a weight, not a percentage: AiTurn adds it to the 60 that stands for plain shots. With
// one perk at 80 and the other at 0, 79 of 140 draws pick the perk.
uint8_t GameManager::AiCalculatingPerk(PerkId _p1, uint8_t p1time, const TankScript& attacker) const {
    // A perk still cooling down weighs nothing, so AiTurn cannot pick it.
    if (p1time != 0) return 0;
    switch (_p1) {
        case PerkId::FieldRepair:
            // With a MaxHP of 250, HP below 125 weighs 80, 125 to 224 weighs 20, and 225 or more
            // weighs 0. The half is an integer division, so an odd MaxHP rounds down.
            if (attacker.HP < attacker.MaxHP / 2) return 80;
            if (attacker.HP < static_cast<int32_t>(static_cast<float>(attacker.MaxHP) / 100.f * 90.f)) return 20;
            return 0;
        case PerkId::Inspiration:
            // A tank already under the effect gives the perk no weight, which keeps the computer
            // from spending it twice.
            return attacker.Inspirated ? 0 : 80;
        case PerkId::Focus:
            return attacker.focus ? 0 : 80;
        case PerkId::StunningShell:
            // The zero weight means the computer never chooses this perk, though PerkRequest can
            // carry it out.
            return 0;
        case PerkId::PreciseShoot:
        case PerkId::DoubleShoot:
        case PerkId::IgniteShell:
        case PerkId::Dodge:
        case PerkId::ExplosiveShell:
        case PerkId::Smoke:
        case PerkId::MetalCourtain:
        case PerkId::BetterDurablity:
            return 80;
        case PerkId::None:
        case PerkId::FasterReload:
        case PerkId::FasterRepair:
        case PerkId::BetterAim:
        case PerkId::BetterArmor:
        case PerkId::RefinedShells:
        case PerkId::BetterHullConstruction:
            return 0;
    }
    // Reached only by a value outside the enumerators, as the cases above all return.
    return 0;
}
