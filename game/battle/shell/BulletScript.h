#pragma once
#include <cstdint>
#include <string>

#include "battle/tank/FiredShell.h"
#include "core/Color.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace engine {
class Collider2D;
class GameObject;
class Template;
}  // namespace engine

class GameManager;
class TankScript;

// A shell in flight. It carries the decoded shot result to the first tank it touches and ends the
// ready tank's turn once, if it is allowed to, whichever way its flight ends.
class BulletScript : public FiredShell {
public:
    engine::Ref<engine::GameObject> trail;
    engine::Color normalTrail = engine::Color::White();
    engine::Color fireTrail = engine::Color::Hex(0xF2994A);
    // The trail's start colour; the trail's view applies it.
    engine::Color trailStartColor = engine::Color::Hex(0xF2994A);
    const engine::Template* impulseParticle = nullptr;
    const engine::Template* explosionParticle = nullptr;
    const engine::Template* ricochetParticles = nullptr;

    bool Initialized = false;
    bool counting = false;
    bool miss = false;
    bool penetrate = false;
    bool criticalhit = false;
    int32_t damage = 0;
    bool collided = false;
    bool canresume = true;
    bool hidding = false;
    bool explodeit = false;
    bool stun = false;
    // The sprite's colour; its alpha falls while the shell fades.
    engine::Color _c = engine::Color::White();
    bool resumed = false;
    bool missShown = false;

    // Units per second along the shell's up axis, and seconds before it removes itself.
    float speed = 8;
    float lifetime = 5;

    void Initalize(bool _miss, bool _penetrate, int32_t _damage, bool _criticalhit, bool cresume, bool explode,
                   bool stun_, const std::string& _effect) override;
    // Turns the shell toward one of the struck tank's bounce points.
    void Ricohet(TankScript& struck);
    engine::Routine ResumeBecouseMiss();

    // Schedules the removal after its lifetime.
    void Start() override;
    // Fades and flies.
    void FixedUpdate() override;
    // Applies the result to the first tank touched.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // A shell that never ended the turn ends it as it goes.
    void OnDestroy() override;

private:
    // Once, at the tank the shot was meant for.
    void ShowMiss();
    // Ends the turn if this shell may, the turn it was fired in is still running and it has not yet.
    void Resume();
};
