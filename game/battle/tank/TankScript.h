#pragma once
#include <cstdint>
#include <string>

#include "battle/tank/ShotOutcome.h"
#include "core/AudioClip.h"
#include "core/Color.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Vector.h"
#include "data/PerkId.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

class BattleDirector;

// One tank on the battlefield, of either team: its battle stats, reload clock, critical hits,
// status effects, shots and small motions. The director writes the record's stats into it right
// after spawning it; they are adjusted for the passive perk once at start.
class TankScript : public engine::Component {
public:
    // --- Stats ---
    int32_t MaxHP = 720;
    int32_t HP = 720;
    int32_t Damage = 90;
    int32_t Precision = 65;
    int32_t Armor = 75;
    float ReloadTime = 7;
    // Seconds left until the tank is ready.
    float _ReloadTime = 0;
    int32_t Penetration = 75;
    int32_t rewardfordestroy = 0;
    bool PlayerControlled = false;
    // Parsed from the record's names when the director writes the stats in.
    PerkId perk1 = PerkId::None;
    PerkId perk2 = PerkId::None;
    PerkId passiveperk = PerkId::None;

    // --- Critical hits ---
    bool InFire = false;
    bool AmmorackDamaged = false;
    bool GunDestroyed = false;
    float BadEffTimer1 = 0;  // fire
    float BadEffTimer2 = 0;  // ammo rack
    float BadEffTimer3 = 0;  // gun
    float MaxFireTime = 4.5f;
    float AmmorackMaxTime = 10;
    float GunDestroyedMaxTime = 5;
    // Fire damage not yet shown in a popup.
    int32_t firedamage = 0;

    // --- Perk cooldowns and status effects (own turns) ---
    uint8_t perk1cooldown = 0;
    uint8_t perk2cooldown = 0;
    bool Inspirated = false;
    uint8_t InspiretedTurnsLeft = 0;
    bool CrewStunned = false;
    uint8_t CrewStunnedTurnsLeft = 0;
    bool smokethrowed = false;
    uint8_t SmokeTurnsLeft = 0;
    bool betterdurablity = false;
    uint8_t betterdurablityturnsleft = 0;
    bool focus = false;
    uint8_t focusturnsleft = 0;
    bool Dodge = false;

    // --- Motion and aim ---
    engine::Vec3 OriginPos{};
    bool ReachOrigin = false;
    bool moveup = false;
    bool movedown = false;
    bool RotateTurret = false;
    engine::Ref<engine::GameObject> _targetFT;
    engine::Ref<BattleDirector> GM;

    // --- Template parts; an empty one is looked up among the children by the same name ---
    engine::Ref<engine::GameObject> hullRenderer;
    engine::Ref<engine::GameObject> RTDisplay;
    engine::Ref<engine::GameObject> tankReady;
    engine::Ref<engine::GameObject> TankSelectButton;
    engine::Ref<engine::GameObject> TankInFireImage;
    engine::Ref<engine::GameObject> AmmorackHitImage;
    engine::Ref<engine::GameObject> GunDestroyedImage;
    engine::Ref<engine::GameObject> TankInFireImagePattern;
    engine::Ref<engine::GameObject> AmmorackHitImagePattern;
    engine::Ref<engine::GameObject> GunDestroyedImagePattern;
    engine::Ref<engine::GameObject> smoke;
    engine::Ref<engine::GameObject> turret;
    engine::Ref<engine::GameObject> firepoint;
    engine::Ref<engine::GameObject> defaultTurretPos;
    engine::Ref<engine::GameObject> Miss1;
    engine::Ref<engine::GameObject> Miss2;
    engine::Ref<engine::GameObject> BounceDir1;
    engine::Ref<engine::GameObject> BounceDir2;
    engine::Ref<engine::GameObject> TrackSpawn1;
    engine::Ref<engine::GameObject> TrackSpawn2;
    engine::Ref<engine::GameObject> shootParticleFirePoint;
    engine::Ref<engine::GameObject> HPPopupSpawnPoint;
    engine::Ref<engine::GameObject> whitsmokeresp;
    float TrackSpawnDelay = 0.5f;
    const engine::Template* TracksPrefab = nullptr;
    const engine::Template* shellPrefab = nullptr;
    const engine::Template* DeadPrefab = nullptr;
    const engine::Template* shootParticle = nullptr;
    const engine::Template* HPPopup_AddHP = nullptr;
    const engine::Template* HPPopup_DecreseHP = nullptr;
    const engine::Template* whitesmoke = nullptr;
    engine::AudioClip gunSound;
    engine::Color hullColorPlayer;
    engine::Color hullColorEnemy;

    // Status icons, found by child name at start.
    engine::Ref<engine::GameObject> repairIcon;            // "monkey-wrench"
    engine::Ref<engine::GameObject> dodgeIcon;             // "Sheeld"
    engine::Ref<engine::GameObject> betterDurabilityIcon;  // "BetterDurability"
    engine::Ref<engine::GameObject> inspirationIcon;       // "inspiration"
    engine::Ref<engine::GameObject> focusIcon;             // "focus"
    engine::Ref<engine::GameObject> stunIcon;              // "stun"

    // What the bars show (fill amounts); the tank's view copies them onto its images.
    float RTDisplayFill = 1;
    float TankInFireImagePatternFill = 0;
    float AmmorackHitImagePatternFill = 0;
    float GunDestroyedImagePatternFill = 0;

    // A hit-point popup was spawned (null when the tank has no popup template) with its text;
    // true for healing. The popup's view sets its label from it.
    engine::Event<engine::GameObject*, const std::string&, bool> HPPopupShown;
    // A shot at this tank did no damage (a miss, a ricochet, a dodge): its popup was spawned (null
    // when the tank has no popup template); the popup's view writes the word.
    engine::Event<engine::GameObject*, ShotOutcome> OutcomePopupShown;
    // A shot was ordered: result code, damage, whether its shell may end the turn, shell effect.
    // The simulator counts shots from it.
    engine::Event<uint8_t, int32_t, bool, const std::string&> ShotOrdered;

    // --- Queries ---
    int32_t GetHP() const { return HP; }
    bool GetInspiration() const { return Inspirated; }
    bool GetFocusedStatus() const { return focus; }
    bool GetStatusBetterDurablity() const { return betterdurablity; }
    bool GetDodgeStatus() const { return Dodge; }
    bool GetSmokeStatus() const { return smokethrowed; }
    bool GetCrewStunnedStatus() const { return CrewStunned; }
    bool IsGunDestroyed() const { return GunDestroyed; }
    uint8_t GetPerk1Cooldown() const { return perk1cooldown; }
    uint8_t GetPerk2Cooldown() const { return perk2cooldown; }
    // HP reached 0 and the destruction has been reported.
    bool destroyedReported() const { return destroyedReported_; }

    // --- Status setters ---
    void SetFocused();
    void SetBetterDurablity();
    void SetCrewStunned(bool _x);
    void SetInspirated(bool _x);
    void SetDodge(bool _x);
    void ThrowSmoke();
    void StopSmoke();

    // --- Hit points ---
    void AddHP(int32_t _amaunt);
    void DecraseHP(int32_t _amaount);
    // A popup at the tank telling a shot at it did no damage; it only shows, the rules are untouched.
    void ShowShotOutcome(ShotOutcome outcome);

    // --- Turn end, in the director's order ---
    void DecrasePerksCooldown();
    void ResetReload();
    void HullRendererOff();

    // --- Critical hits ---
    void GetCriticalHit();
    void PutInFire();
    void DestroyGun();
    void AmmoRackDamaged();
    // 0 fire, 1 ammo rack, 2 gun.
    void RemoveBadEffect(int _id);

    // --- Perks ---
    static uint8_t SetPerkCooldown(PerkId _perkname);
    void ResetPerkCooldown(PerkId _perkname);
    void UsePerk(PerkId perk_, uint8_t _result, int32_t _damage, engine::Ref<TankScript> _target);

    // --- Firing ---
    void TakeShoot(uint8_t _result, int32_t _damage, engine::Ref<TankScript> target, bool canresume,
                   const std::string& bulleteffect);
    engine::Routine shootwithdelay(float delay, uint8_t _result, int32_t _damage, engine::Ref<TankScript> target);
    engine::Routine DisableGameObjectWithDelay(float delay, engine::Ref<engine::GameObject> object);
    void SpawnTracks();

    // Finds the template parts, stops the fire smoke, hides the ready marker.
    void Awake() override;
    // Registers with the director, applies the passive perk and starts reloading.
    void Start() override;
    // Reload clock, critical-hit timers, drift and turret.
    void FixedUpdate() override;

private:
    // Waits 2 s, fires the shell, waits 1 s and lets the turret rest.
    engine::Routine TakeShoot2(uint8_t _result, int32_t _damage, bool canresume, std::string bulleteffect, int turn,
                               engine::Ref<TankScript> target);
    engine::Routine TrackLoop();
    void FindParts();
    void ApplyPassivePerk();
    float RepairScaled(float duration) const;
    engine::GameObject* SpawnPopup(const engine::Template* popupTemplate);
    void Popup(const engine::Template* popupTemplate, const std::string& text, bool heal);
    void ClockStep(float dt);
    void MotionStep(float dt);
    void TurretStep(float dt);

    engine::Ref<engine::GameObject> spawnedSmoke_;
    bool destroyedReported_ = false;
};
