#pragma once
#include <cstdint>

#include "core/Component.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace engine {
class GameObject;
class Sprite;
class Template;
}  // namespace engine

// One tank model of a skirmish on the map: it turns its turret toward its opponent, fires one
// shell after 2.5 s and fades away a second later. A killing shell replaces it by its wreck.
class CQTank : public engine::Component {
public:
    static constexpr float kFireDelay = 2.5f;
    static constexpr float kFadeDelay = 1.f;
    // Degrees per second the turret turns at most.
    static constexpr float kTurretSpeed = 35.f;
    // Opacity lost per second while fading.
    static constexpr float kFadeRate = 0.3f;
    static constexpr float kFlashLifetime = 5.f;

    engine::Ref<engine::GameObject> turret;
    // The muzzle: where shell and flash appear, with its rotation.
    engine::Ref<engine::GameObject> firepoint;
    const engine::Template* bullet = nullptr;
    const engine::Template* shootParticle = nullptr;
    const engine::Template* deadPreafb = nullptr;
    engine::Ref<engine::Sprite> hulls;
    engine::Ref<engine::Sprite> turrets;

    // Aims at target, fires once (Shoots is kept for the callers; nothing reads it) and, with
    // _destroy, destroys what the shell meets. main is the spawn point, where a wreck goes.
    void Initialize(engine::Ref<engine::GameObject> target, int32_t Shoots, bool _destroy,
                    engine::Ref<engine::GameObject> main);
    // Replaces the tank by its wreck under its spawn point.
    void DestoyTank();

    // Fades, and turns the turret while aiming.
    void FixedUpdate() override;

    bool fading() const { return Disapearing; }
    bool aiming() const { return rotate; }
    bool killing() const { return destroy; }

private:
    engine::Routine Fire();

    bool rotate = false;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> deadtransd;
    bool destroy = false;
    bool Disapearing = false;
    bool wrecked_ = false;
};
