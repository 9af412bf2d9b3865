/*
 * Turns a perk identifier into shot outcomes and tank effects, and scores perks for the computer.
 * PerkRequest works for ReadyTank: it draws hit, penetration and damage through ShotRules, then
 * hands the result to UsePerk, while metal_courtain also sends shells through TakeShoot.
 * AiCalculatingPerk changes nothing and returns 0, 20 or 80. Both compare identifiers exactly,
 * capitals included.
 */
#include "battle/GameManager.h"
#include "battle/ShotResult.h"
#include "battle/ShotRules.h"
#include "battle/TankScript.h"
#include "core/Engine.h"

// The director's side of the active perks: what each perk computes before the tank carries it out,
// and how the computer weighs its perks.

void GameManager::PerkRequest(const std::string& perk, int32_t _Tarmor, engine::Ref<TankScript> _Tgo) {
    // The menus close even when no tank is ready or the identifier matches no branch.
    CloseSelectMenus();
    TankScript* a = ReadyTank.get();
    if (!a) return;
    engine::Random& random = engine().random();
    const TankScript* target = _Tgo.get();
    // Asked anew at each call, so it lists the living tanks of the side whose turn it is at that
    // moment.
    auto team = [&]() -> std::vector<engine::Ref<TankScript>> { return Living(PlayerTurn ? PlayerTanks : AITanks); };

    if (perk == "explosive_shell") {
        ShotRules::Outcome o{ToByte(ShotResult::Miss), 0};
        if (ShotRules::HitTest(random, ShotRules::HitChance(*a, target))) {
            const float p = ShotRules::PenetrationDraw(random, a->Penetration);
            const float d = static_cast<float>(a->Damage);
            // The weak damage for a shell that fails to pierce: Damage 100 gives 33 to 55.
            const float low = random.Range(d * 0.33f, d * 0.55f);
            // Only half the penetration counts here: against armour 50 the draw must exceed 100.
            // Otherwise the hit still does the weak damage, as a Blast.
            if (p * 0.5f > static_cast<float>(_Tarmor)) {
                o.damage = ShotRules::DamageDraw(random, a->Damage, 2.5f, 3.5f);
                // The damage is already drawn, so a critical changes the result code and not the
                // amount.
                o.result = ToByte(random.Range(0, 100) <= 20 ? ShotResult::HitCritical : ShotResult::Hit);
            } else {
                o = {ToByte(ShotResult::Blast), static_cast<int32_t>(low)};
            }
        }
        a->UsePerk(perk, o.result, o.damage, _Tgo);
    } else if (perk == "smoke") {
        a->UsePerk(perk, 0, 0, _Tgo);
        a->ThrowSmoke();
    } else if (perk == "better_durablity") {
        a->UsePerk(perk, 0, 0, _Tgo);
        a->SetBetterDurablity();
    } else if (perk == "metal_courtain") {
        a->UsePerk(perk, 0, 0, _Tgo);
        bool userFired = false;
        for (auto& m : team()) {
            // Each shell gets its own draw, but all use the user's stats and not those of the tank
            // that fires.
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
    } else if (perk == "stunning_shell") {
        ShotRules::Outcome o{ToByte(ShotResult::Miss), 0};
        if (ShotRules::HitTest(random, ShotRules::HitChance(*a, target))) {
            const float p = ShotRules::PenetrationDraw(random, a->Penetration);
            const float d = static_cast<float>(a->Damage);
            const float low = random.Range(d * 0.33f, d * 0.55f);
            // Full penetration counts here, unlike explosive_shell: with armour 50, a draw of 60
            // stuns and a draw of 50 bounces.
            if (p > static_cast<float>(_Tarmor)) {
                o = {ToByte(ShotResult::HitStun), ShotRules::DamageDraw(random, a->Damage, 0.66f, 1.33f)};
            } else {
                o = {ToByte(ShotResult::Bounce), static_cast<int32_t>(low)};
            }
        }
        a->UsePerk(perk, o.result, o.damage, _Tgo);
    } else if (perk == "field_repair") {
        // A repair has no target, so none is passed.
        a->UsePerk(perk, 0, 0, nullptr);
    } else if (perk == "ignite_Shell") {
        const int32_t damage = ShotRules::DamageDraw(random, a->Damage, 1.f, 2.f);
        const bool hit = ShotRules::HitTest(random, ShotRules::HitChance(*a, target));
        // There is no Miss here: a failed hit test is reported as Bounce and still carries the
        // drawn damage.
        a->UsePerk(perk, ToByte(hit ? ShotResult::HitCritical : ShotResult::Bounce), damage, _Tgo);
    } else if (perk == "precise_shoot") {
        // No hit or penetration test is made, so the outcome is Hit or HitCritical whatever the
        // armour.
        const bool critical = random.Range(0, 100) <= 5;
        const int32_t damage = ShotRules::DamageDraw(random, a->Damage, 1.33f, 2.f);
        a->UsePerk(perk, ToByte(critical ? ShotResult::HitCritical : ShotResult::Hit), damage, _Tgo);
    } else if (perk == "focus") {
        for (auto& m : team()) m->SetFocused();
        a->UsePerk(perk, 0, 0, _Tgo);
    } else if (perk == "inspiration") {
        for (auto& m : team()) m->SetInspirated(true);
        a->UsePerk(perk, 0, 0, _Tgo);
    } else if (perk == "double_shoot") {
        const ShotRules::Outcome o = ShotRules::SafeShot(random, *a, target, _Tarmor);
        a->UsePerk(perk, o.result, o.damage, _Tgo);
    } else if (perk == "Dodge") {
        a->SetDodge(true);
        const ShotRules::Outcome o = ShotRules::SafeShot(random, *a, target, _Tarmor);
        a->UsePerk(perk, o.result, o.damage, _Tgo);
    }
}

uint8_t GameManager::AiCalculatingPerk(const std::string& _p1, uint8_t p1time, const TankScript& attacker) const {
    // A perk still cooling down scores the same as having none.
    if (p1time != 0 || _p1 == "none") return 0;
    if (_p1 == "field_repair") {
        // With MaxHP 200, HP 99 scores 80, HP 100 to 179 scores 20, and HP 180 or more scores 0.
        if (attacker.HP < attacker.MaxHP / 2) return 80;
        if (attacker.HP < static_cast<int32_t>(static_cast<float>(attacker.MaxHP) / 100.f * 90.f)) return 20;
        return 0;
    }
    // An effect the tank already has is worth nothing a second time.
    if (_p1 == "inspiration") return attacker.Inspirated ? 0 : 80;
    if (_p1 == "focus") return attacker.focus ? 0 : 80;
    if (_p1 == "stunning_shell") return 0;
    if (_p1 == "precise_shoot" || _p1 == "double_shoot" || _p1 == "ignite_Shell" || _p1 == "Dodge" ||
        _p1 == "explosive_shell" || _p1 == "smoke" || _p1 == "metal_courtain" || _p1 == "better_durablity") {
        return 80;
    }
    return 0;
}
