/*
 * Runs one tank from spawn to wreck. Awake finds its parts by name, Start registers it with the
 * director in GM and settles its stats, and FixedUpdate counts down reload and critical-hit timers
 * while battle time runs, moving hull and turret regardless. A tank whose reload reaches zero
 * claims GM->ReadyTank; orders enter through UsePerk or TakeShoot, whose coroutine fires the shell
 * two seconds later. DecraseHP and AddHP announce their popups through events, and destruction is
 * reported once. ResetReload starts the next countdown and ages the status effects.
 */
#include "battle/tank/TankScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "battle/tank/BattleDirector.h"
#include "battle/tank/BattleSounds.h"
#include "battle/tank/FiredShell.h"
#include "battle/tank/ShotFlags.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/LogValue.h"
#include "core/Mathf.h"
#include "core/Template.h"
#include "data/PerkTable.h"

namespace {

// Checks all direct children before going deeper, so a near match beats one nested below it. After
// that each child's whole subtree is searched in order, and the first match wins when names
// repeat. The root itself is never matched.
engine::GameObject* FindDeep(const engine::Transform& root, std::string_view name) {
    for (engine::Transform* c : root.children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
    }
    for (engine::Transform* c : root.children()) {
        if (auto* found = FindDeep(*c, name)) return found;
    }
    return nullptr;
}

// A part assigned beforehand wins over the name search. A name that isn't found leaves the
// reference empty, which is why users of these parts test them first.
void Fill(engine::Ref<engine::GameObject>& ref, const engine::Transform& root, std::string_view name) {
    if (!ref) ref = FindDeep(root, name);
}

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// Degrees between two position vectors; 0 when either is the origin.
float AngleFromOrigin(engine::Vec3 a, engine::Vec3 b) {
    const float la = a.Length();
    const float lb = b.Length();
    if (la < 1e-6f || lb < 1e-6f) return 0;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb), -1.f, 1.f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace

void TankScript::FindParts() {
    const engine::Transform& t = transform();
    Fill(hullRenderer, t, "hullRenderer");
    Fill(RTDisplay, t, "RTDisplay");
    Fill(tankReady, t, "tankReady");
    Fill(TankSelectButton, t, "TankSelectButton");
    Fill(TankInFireImage, t, "TankInFireImage");
    Fill(AmmorackHitImage, t, "AmmorackHitImage");
    Fill(GunDestroyedImage, t, "GunDestroyedImage");
    Fill(TankInFireImagePattern, t, "TankInFireImagePattern");
    Fill(AmmorackHitImagePattern, t, "AmmorackHitImagePattern");
    Fill(GunDestroyedImagePattern, t, "GunDestroyedImagePattern");
    Fill(smoke, t, "smoke");
    Fill(turret, t, "turret");
    Fill(firepoint, t, "firepoint");
    Fill(defaultTurretPos, t, "defaultTurretPos");
    Fill(Miss1, t, "Miss1");
    Fill(Miss2, t, "Miss2");
    Fill(BounceDir1, t, "BounceDir1");
    Fill(BounceDir2, t, "BounceDir2");
    Fill(TrackSpawn1, t, "TrackSpawn1");
    Fill(TrackSpawn2, t, "TrackSpawn2");
    Fill(shootParticleFirePoint, t, "shootParticleFirePoint");
    Fill(HPPopupSpawnPoint, t, "HPPopupSpawnPoint");
    Fill(whitsmokeresp, t, "whitsmokeresp");
}

void TankScript::Awake() {
    FindParts();
    Show(smoke, false);
    Show(tankReady, false);
}

void TankScript::Start() {
    GM = BattleDirector::instance;
    perk1cooldown = SetPerkCooldown(perk1);
    perk2cooldown = SetPerkCooldown(perk2);
    if (!PlayerControlled) {
        Show(TankSelectButton, false);
        // A reinforcement arriving during the player's turn can be picked at once.
        if (GM && GM->PlayerTurn) Show(TankSelectButton, true);
    }
    // Taken before the passive perk: a faster reload only shortens the later countdowns.
    _ReloadTime = ReloadTime;
    StartCoroutine(TrackLoop());
    if (GM) (PlayerControlled ? GM->PlayerTanks : GM->AITanks).emplace_back(this);
    for (auto* o : {&TankInFireImage, &AmmorackHitImage, &GunDestroyedImage, &TankInFireImagePattern,
                    &AmmorackHitImagePattern, &GunDestroyedImagePattern}) {
        Show(*o, false);
    }
    // A tank spawned away from its place drives there first; MotionStep starts the idle drift only
    // once this flag is cleared.
    if (!(transform().position() == OriginPos)) ReachOrigin = true;
    ApplyPassivePerk();
    // Comes after the passive perk, so a tank with a raised MaxHP starts full instead of short by
    // the bonus.
    HP = MaxHP;
    const engine::Transform& t = transform();
    Fill(repairIcon, t, "monkey-wrench");
    Fill(dodgeIcon, t, "Sheeld");
    Fill(betterDurabilityIcon, t, "BetterDurability");
    Fill(inspirationIcon, t, "inspiration");
    Fill(focusIcon, t, "focus");
    Fill(stunIcon, t, "stun");
}

void TankScript::ApplyPassivePerk() {
    // Ten percent, with the fraction dropped: an Armor of 75 gains 7 and becomes 82. Values below
    // 10 gain nothing.
    auto tenth = [](int32_t v) { return static_cast<int32_t>(static_cast<float>(v) / 100.f * 10.f); };
    switch (passiveperk) {
        case PerkId::FasterReload:
            // Takes 15 percent off: 7 s becomes 5.95 s.
            ReloadTime = ReloadTime + ReloadTime / -100.f * 15.f;
            break;
        case PerkId::BetterArmor:
            Armor += tenth(Armor);
            break;
        case PerkId::RefinedShells:
            Penetration += tenth(Penetration);
            break;
        case PerkId::BetterHullConstruction:
            MaxHP += tenth(MaxHP);
            break;
        case PerkId::BetterAim:
            Precision += 10;
            break;
        // Faster repair shortens the critical-hit timers as they start; an active perk in the
        // passive slot does nothing.
        case PerkId::FasterRepair:
        case PerkId::None:
        case PerkId::FieldRepair:
        case PerkId::PreciseShoot:
        case PerkId::Inspiration:
        case PerkId::DoubleShoot:
        case PerkId::IgniteShell:
        case PerkId::Dodge:
        case PerkId::ExplosiveShell:
        case PerkId::StunningShell:
        case PerkId::Smoke:
        case PerkId::MetalCourtain:
        case PerkId::BetterDurablity:
        case PerkId::Focus:
            break;
    }
}

// Takes 30 percent off a critical-hit timer for a tank with FasterRepair, so 10 s becomes 7 s. It
// is applied when a timer starts; timers already running are not rescaled.
float TankScript::RepairScaled(float duration) const {
    return passiveperk == PerkId::FasterRepair ? duration + duration / -100.f * 30.f : duration;
}

void TankScript::FixedUpdate() {
    const float dt = engine().time().deltaTime();
    // Only reload and critical-hit timers depend on the battle clock. Drift and turret keep moving
    // while it is stopped, which lets the turret swing to its target during a turn.
    if (GM && GM->TimeRunning && !GM->GameEnded) ClockStep(dt);
    MotionStep(dt);
    TurretStep(dt);
}

void TankScript::ClockStep(float dt) {
    engine::Random& random = engine().random();
    if (InFire) {
        BadEffTimer1 -= dt;
        // Burns on every fixed step, not once a second. The draw never exceeds 4, the limit below
        // which DecraseHP gathers damage from a burning tank instead of showing a popup each time.
        DecraseHP(random.Range(1, 4));
        // The divisor is the full time, so with FasterRepair the bar starts at 0.7 rather than 1.
        TankInFireImagePatternFill = BadEffTimer1 / MaxFireTime;
        if (BadEffTimer1 <= 0) RemoveBadEffect(0);
    }
    if (AmmorackDamaged) {
        BadEffTimer2 -= dt;
        AmmorackHitImagePatternFill = BadEffTimer2 / AmmorackMaxTime;
        if (BadEffTimer2 <= 0) RemoveBadEffect(1);
    }
    if (GunDestroyed) {
        BadEffTimer3 -= dt;
        GunDestroyedImagePatternFill = BadEffTimer3 / GunDestroyedMaxTime;
        if (BadEffTimer3 <= 0) RemoveBadEffect(2);
    }
    // A fire tick may have destroyed the tank; a wreck takes no turn.
    if (destroyedReported_) return;
    if (_ReloadTime <= 0) {
        _ReloadTime = 0;
        RTDisplayFill = 0;
        // One tank holds the ready slot at a time. Others that finish reloading stay at zero and
        // try again on each clock step until the slot is free.
        if (GM && !GM->ReadyTank) {
            Show(tankReady, true);
            BattleSounds::Reload();
            GM->ReadyTank = this;
            GM->TimeStop(PlayerControlled);
        }
    } else {
        Show(tankReady, false);
        RTDisplayFill = _ReloadTime / ReloadTime;
        _ReloadTime -= dt;
    }
}

void TankScript::MotionStep(float dt) {
    engine::Transform& t = transform();
    if (ReachOrigin) {
        const engine::Vec3 pos = t.position();
        const engine::Vec3 to = OriginPos - pos;
        const float dist = to.Length();
        const float step = 0.6f * dt;
        // Snapping when the remaining distance fits in one step prevents overshooting, and also
        // keeps a distance of zero out of the division.
        t.SetPosition(dist <= step ? OriginPos : pos + to * (step / dist));
        if (engine::Vec3::Distance(t.position(), OriginPos) < 0.1f) ReachOrigin = false;
        return;
    }
    engine::Random& random = engine().random();
    // Positive while the tank is below its place on the world y axis. Movement runs along the
    // tank's own up, so the limits differ by team: a player tank's forward drift ends when this
    // reaches 1, which needs its up to point down the axis, and the other team's ends at -1, with
    // up pointing up it.
    const float d = OriginPos.y - t.position().y;
    if (moveup) {
        if (PlayerControlled ? d < 1 : d > -1) {
            t.Translate(engine::Vec3(t.up() * (random.Range(0.1f, 0.6f) * dt)));
        } else {
            moveup = false;
            movedown = true;
        }
    } else if (movedown) {
        if (PlayerControlled ? d > -1 : d < 1) {
            t.Translate(engine::Vec3(-t.up() * (random.Range(0.1f, 0.6f) * dt)));
        } else {
            movedown = false;
            moveup = true;
        }
    } else if (random.Range(0.f, 2.f) < 1) {
        moveup = true;
    } else {
        movedown = true;
    }
}

void TankScript::TurretStep(float dt) {
    if (!turret) return;
    engine::Transform& tt = turret->transform();
    const engine::Vec3 from = tt.position();
    // atan2 measures from the x axis, while a turret at rotation 0 points along y, hence the 90
    // degrees taken off. An aim point straight above gives 90 - 90 = 0.
    auto wantedAngle = [&](engine::Vec3 aim) { return std::atan2(aim.y - from.y, aim.x - from.x) * 57.29578f - 90.f; };
    float wanted = 0;
    if (RotateTurret) {
        if (!_targetFT) return;  // the aim point is gone: the turret stays where it is
        wanted = wantedAngle(_targetFT->transform().position());
    } else {
        if (!defaultTurretPos) return;
        const engine::Vec3 rest = defaultTurretPos->transform().position();
        // The rest test compares the two points as seen from the scene origin, not the turret's heading.
        if (AngleFromOrigin(rest, from) <= 2.f) return;
        wanted = wantedAngle(rest);
    }
    // Turns at most 25 degrees per second, so about 50 degrees fit into the two seconds before the
    // shell leaves. A wider swing is still under way at that moment.
    tt.SetRotation(engine::Mathf::MoveTowardsAngle(tt.rotation(), wanted, 25.f * dt));
}

// --- Status setters ---

void TankScript::SetFocused() {
    focus = true;
    // ResetReload lowers the count and clears the flag only when it finds 0: two turn ends take it
    // from 2 to 0 and the third ends the effect. Setting it again restarts the count. The other
    // effects set to 2 work the same way.
    focusturnsleft = 2;
    Show(focusIcon, true);
}

void TankScript::SetBetterDurablity() {
    betterdurablity = true;
    betterdurablityturnsleft = 2;
    Show(betterDurabilityIcon, true);
}

void TankScript::SetCrewStunned(bool) {
    CrewStunned = true;
    CrewStunnedTurnsLeft = 2;
    Show(stunIcon, true);
}

void TankScript::SetInspirated(bool) {
    Inspirated = true;
    InspiretedTurnsLeft = 2;
    Show(inspirationIcon, true);
}

// Has no turn count: ResetReload leaves it alone, so it lasts until a call with false.
void TankScript::SetDodge(bool _x) {
    Dodge = _x;
    Show(dodgeIcon, _x);
}

void TankScript::ThrowSmoke() {
    smokethrowed = true;
    // Smoke lasts one turn end longer than the other effects: three lower the count and the fourth
    // calls StopSmoke.
    SmokeTurnsLeft = 3;
    // Removes the earlier cloud first, since only one reference is kept and the old object would
    // otherwise be left behind.
    if (spawnedSmoke_) Destroy(spawnedSmoke_.get());
    if (whitesmoke) {
        engine::GameObject* parent = whitsmokeresp ? whitsmokeresp.get() : &gameObject();
        spawnedSmoke_ = &Instantiate(*whitesmoke, parent);
    }
}

// ResetReload calls this at each turn end with no smoke turns left, so it has to work when there
// is no cloud.
void TankScript::StopSmoke() {
    smokethrowed = false;
    SmokeTurnsLeft = 0;
    if (spawnedSmoke_) Destroy(spawnedSmoke_.get());
    spawnedSmoke_.reset();
}

// --- Hit points ---

engine::GameObject* TankScript::SpawnPopup(const engine::Template* popupTemplate) {
    // A missing template gives null, and the callers still raise their event with it. Listeners
    // must accept null, as TankHud::ShowPopupText does.
    if (!popupTemplate) return nullptr;
    const engine::Vec3 at = HPPopupSpawnPoint ? HPPopupSpawnPoint->transform().position() : transform().position();
    engine::GameObject* popup = &Instantiate(*popupTemplate, at, 0);
    Destroy(popup, 3);
    return popup;
}

void TankScript::Popup(const engine::Template* popupTemplate, const std::string& text, bool heal) {
    HPPopupShown.Invoke(SpawnPopup(popupTemplate), text, heal);
}

void TankScript::ShowShotOutcome(ShotOutcome outcome) {
    // The damage popup's look, with the word instead of a number.
    OutcomePopupShown.Invoke(SpawnPopup(HPPopup_DecreseHP), outcome);
}

void TankScript::AddHP(int32_t _amaunt) {
    int32_t shown = _amaunt;
    // The sum is taken in 64 bits so that a large amount can't overflow. The popup shows what was
    // really gained: 100 added to 700 of 720 reads "+20HP".
    if (int64_t{HP} + _amaunt >= MaxHP) {
        shown = MaxHP - HP;
        HP = MaxHP;
    } else {
        HP += _amaunt;
    }
    Popup(HPPopup_AddHP, "+" + std::to_string(shown) + "HP", true);
}

void TankScript::DecraseHP(int32_t _amaount) {
    int32_t amount = _amaount;
    // Cuts damage by 30 percent, dropping the fraction of the cut: 50 loses 15 and becomes 35.
    // This happens before the small-damage test below, so a reduced hit can fall under its limit.
    if (betterdurablity) amount -= static_cast<int32_t>(static_cast<float>(amount) / 100.f * 30.f);
    // Subtracts in 64 bits and stops at the lowest int32 value. HP may go negative, so test for
    // zero or less.
    HP = static_cast<int32_t>(std::max<int64_t>(int64_t{HP} - amount, INT32_MIN));
    // Fire ticks are summed and shown once the total passes 30: 28 plus a tick of 3 reads "-31HP"
    // and the sum starts over. Any other damage of 4 or less to a burning tank joins the same sum
    // and makes no hit sound.
    if (amount <= 4 && InFire) {
        firedamage += amount;
        if (firedamage > 30) {
            Popup(HPPopup_DecreseHP, "-" + std::to_string(firedamage) + "HP", false);
            firedamage = 0;
        }
    } else {
        Popup(HPPopup_DecreseHP, "-" + std::to_string(amount) + "HP", false);
        BattleSounds::Hit();
    }
    // A wreck reports once, however many hits reach it before it is gone.
    if (HP <= 0 && !destroyedReported_) {
        // Set before calling out, so damage dealt to this tank from within those calls can't
        // report it a second time.
        destroyedReported_ = true;
        if (DeadPrefab) Instantiate(*DeadPrefab, transform().position(), transform().rotation());
        if (GM) GM->TankDestroy(*this, PlayerControlled);
        BattleSounds::Destroy();
    }
}

// --- Turn end ---

void TankScript::DecrasePerksCooldown() {
    if (perk1cooldown > 0) --perk1cooldown;
    if (perk2cooldown > 0) --perk2cooldown;
}

void TankScript::ResetReload() {
    // The order of these steps decides the result. With a ReloadTime of 7, a damaged rack gives
    // 14, a stunned crew adds a quarter of the base for 15.75, and inspiration takes a quarter off
    // the whole, leaving 11.8125. The flags are read before the counts below are lowered, so an
    // effect that ends at this turn end still shapes this countdown.
    float c = ReloadTime;
    if (AmmorackDamaged) c = 2 * ReloadTime;
    if (CrewStunned) c = c + ReloadTime / 100.f * 25.f;
    if (Inspirated) c = c + c / -100.f * 25.f;
    _ReloadTime = c;

    auto step = [](bool& flag, uint8_t& left, const engine::Ref<engine::GameObject>& icon) {
        if (left > 0) {
            --left;
        } else {
            flag = false;
            Show(icon, false);
        }
    };
    step(Inspirated, InspiretedTurnsLeft, inspirationIcon);
    step(CrewStunned, CrewStunnedTurnsLeft, stunIcon);
    if (SmokeTurnsLeft > 0) {
        --SmokeTurnsLeft;
    } else {
        StopSmoke();
    }
    step(betterdurablity, betterdurablityturnsleft, betterDurabilityIcon);
    step(focus, focusturnsleft, focusIcon);
}

void TankScript::HullRendererOff() {
    Show(tankReady, false);
}

// --- Critical hits ---

void TankScript::GetCriticalHit() {
    switch (engine().random().Range(0, 3)) {
        case 0:
            PutInFire();
            break;
        case 1:
            DestroyGun();
            break;
        default:
            AmmoRackDamaged();
            break;
    }
}

void TankScript::PutInFire() {
    // A new hit restarts the timer instead of adding to it. The other two critical hits do
    // likewise.
    BadEffTimer1 = RepairScaled(MaxFireTime);
    InFire = true;
    Show(TankInFireImage, true);
    Show(TankInFireImagePattern, true);
    Show(smoke, true);
}

void TankScript::DestroyGun() {
    BadEffTimer3 = RepairScaled(GunDestroyedMaxTime);
    GunDestroyed = true;
    Show(GunDestroyedImage, true);
    Show(GunDestroyedImagePattern, true);
}

void TankScript::AmmoRackDamaged() {
    BadEffTimer2 = RepairScaled(AmmorackMaxTime);
    AmmorackDamaged = true;
    // Lengthens the countdown already running, so 3 s left becomes 6 s. Later countdowns are
    // doubled in ResetReload for as long as the flag stays set.
    _ReloadTime *= 2;
    Show(AmmorackHitImage, true);
    Show(AmmorackHitImagePattern, true);
}

void TankScript::RemoveBadEffect(int _id) {
    switch (_id) {
        case 0:
            InFire = false;
            BadEffTimer1 = 0;
            Show(TankInFireImage, false);
            Show(TankInFireImagePattern, false);
            Show(smoke, false);
            break;
        case 1:
            AmmorackDamaged = false;
            // Gives back the doubling on whatever time is left. Call this only while the rack is
            // damaged, as ClockStep and UsePerk do; otherwise it would halve a normal reload.
            _ReloadTime *= 0.5f;
            BadEffTimer2 = 0;
            Show(AmmorackHitImage, false);
            Show(AmmorackHitImagePattern, false);
            break;
        case 2:
            GunDestroyed = false;
            BadEffTimer3 = 0;
            Show(GunDestroyedImage, false);
            Show(GunDestroyedImagePattern, false);
            break;
        default:
            break;
    }
}

// --- Perks ---

uint8_t TankScript::SetPerkCooldown(PerkId _perkname) {
    return PerkTable::Cooldown(_perkname);
}

// Both slots are compared, so a perk carried twice starts its cooldown in both.
void TankScript::ResetPerkCooldown(PerkId _perkname) {
    if (perk1 == _perkname) perk1cooldown = SetPerkCooldown(perk1);
    if (perk2 == _perkname) perk2cooldown = SetPerkCooldown(perk2);
}

// Carries out a perk with the outcome already decided by the caller. Shooting perks go through
// TakeShoot with canresume true and leave resuming to the shell; repair and the status perks fire
// nothing, so they call GameResume themselves. The status flags are not set here but through their
// own setters.
void TankScript::UsePerk(PerkId perk_, uint8_t _result, int32_t _damage, engine::Ref<TankScript> _target) {
    if (GM) GM->shooted = true;
    switch (perk_) {
        case PerkId::StunningShell:
        case PerkId::ExplosiveShell:
        case PerkId::PreciseShoot:
        case PerkId::Dodge:
            ResetPerkCooldown(perk_);
            TakeShoot(_result, _damage, _target, true, "none");
            break;
        case PerkId::IgniteShell:
            ResetPerkCooldown(perk_);
            TakeShoot(_result, _damage, _target, true, "fire");
            break;
        case PerkId::DoubleShoot:
            ResetPerkCooldown(perk_);
            TakeShoot(_result, _damage, _target, true, "none");
            // The second shell repeats the result and damage of the first, but is ordered with
            // canresume false so that one turn isn't ended twice.
            StartCoroutine(shootwithdelay(0.5f, _result, _damage, _target));
            break;
        case PerkId::FieldRepair:
            Show(repairIcon, true);
            StartCoroutine(DisableGameObjectWithDelay(2, repairIcon));
            // The division comes first and drops the remainder: a MaxHP of 720 heals 7 * 30 = 210,
            // not 216. Below 100 it heals nothing.
            AddHP(MaxHP / 100 * 30);
            ResetPerkCooldown(perk_);
            if (GunDestroyed) RemoveBadEffect(2);
            if (AmmorackDamaged) RemoveBadEffect(1);
            if (InFire) RemoveBadEffect(0);
            if (GM) GM->GameResume();
            break;
        case PerkId::Inspiration:
        case PerkId::Smoke:
        case PerkId::BetterDurablity:
        case PerkId::Focus:
            ResetPerkCooldown(perk_);
            if (GM) GM->GameResume();
            break;
        case PerkId::MetalCourtain:
            ResetPerkCooldown(perk_);
            break;
        // An empty slot or a passive perk is nothing to use.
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

// --- Firing ---

void TankScript::TakeShoot(uint8_t _result, int32_t _damage, engine::Ref<TankScript> target, bool canresume,
                           const std::string& bulleteffect) {
    if (GM) GM->shooted = true;
    if (!target) {
        _targetFT.reset();
    } else if (_result != ToByte(ShotResult::Miss)) {
        _targetFT = &target->gameObject();
    } else {
        // A miss swings the turret to the target's Miss1 point, so the shot visibly goes wide;
        // without that point it aims at the tank itself.
        _targetFT = target->Miss1 ? target->Miss1 : engine::Ref<engine::GameObject>(&target->gameObject());
    }
    RotateTurret = true;
    ShotOrdered.Invoke(_result, _damage, canresume, bulleteffect);
    // The turn number is taken now, not when the shell leaves, so that a late shot can be told
    // apart from the turn then running.
    StartCoroutine(TakeShoot2(_result, _damage, canresume, bulleteffect, GM ? GM->turnNumber : 0, target));
}

// The effect text is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
engine::Routine TankScript::TakeShoot2(uint8_t _result, int32_t _damage, bool canresume, std::string bulleteffect,
                                       int turn, engine::Ref<TankScript> target) {
    co_await engine::WaitForSeconds{2};
    const ShotFlags f = ShotFlags::Decode(_result);
    // The shell takes both position and heading from this object, so it leaves in whatever
    // direction the barrel has reached. The turret, then the tank itself, stand in for a missing
    // firepoint.
    engine::GameObject* from = firepoint ? firepoint.get() : turret ? turret.get() : &gameObject();
    FiredShell* bullet = nullptr;
    if (shellPrefab) {
        engine::GameObject& shell =
            Instantiate(*shellPrefab, from->transform().position(), from->transform().rotation());
        bullet = shell.GetComponent<FiredShell>();
        if (bullet) {
            bullet->launchTurn = turn;
            bullet->aimedAt = target;
            bullet->Initalize(f.miss, f.penetrate, _damage, f.criticalhit, canresume, f.explode, f.stun, bulleteffect);
        }
    }
    if (!bullet) {
        engine().log().Error("tank " + engine::LogValue(gameObject().name()) + " has no shell to fire");
        // Nothing will land, so the turn ends here or the battle would stand still.
        if (canresume && GM && GM->turnNumber == turn) GM->GameResume();
    }
    BattleSounds::Play(gunSound);
    if (shootParticle) {
        engine::GameObject* at = shootParticleFirePoint ? shootParticleFirePoint.get() : from;
        engine::GameObject& flash = Instantiate(*shootParticle, at->transform().position(), at->transform().rotation());
        Destroy(&flash, 5);
    }
    co_await engine::WaitForSeconds{1};
    // Released a second after firing, so TurretStep holds its aim through the shot before turning
    // back to rest.
    RotateTurret = false;
    _targetFT.reset();
}

engine::Routine TankScript::shootwithdelay(float delay, uint8_t _result, int32_t _damage,
                                           engine::Ref<TankScript> target) {
    co_await engine::WaitForSeconds{delay};
    // This starts the full two-second aim again, so a second shell ordered 0.5 s later also leaves
    // 0.5 s after the first.
    TakeShoot(_result, _damage, target, false, "none");
}

engine::Routine TankScript::DisableGameObjectWithDelay(float delay, engine::Ref<engine::GameObject> object) {
    co_await engine::WaitForSeconds{delay};
    // The reference is tested here, after the wait, by Show.
    Show(object, false);
}

void TankScript::SpawnTracks() {
    if (!TracksPrefab) return;
    for (const auto* point : {&TrackSpawn1, &TrackSpawn2}) {
        // Each point is optional; a tank with only one still leaves marks there.
        if (!*point) continue;
        const engine::Transform& p = (*point)->transform();
        Instantiate(*TracksPrefab, p.position(), p.rotation());
    }
}

engine::Routine TankScript::TrackLoop() {
    // Marks only draw (no body, no random draw): a run nobody watches lays none.
    if (!TracksPrefab || !engine().options().watched) co_return;
    for (;;) {
        SpawnTracks();
        // The fallback keeps a zero or negative delay from laying marks without a pause.
        co_await engine::WaitForSeconds{TrackSpawnDelay > 0 ? TrackSpawnDelay : 0.5f};
    }
}
