#pragma once
#include <cstdint>
#include <vector>

#include "core/Color.h"
#include "core/Random.h"
#include "core/Vector.h"
#include "render/Drawable.h"

namespace engine {

// Small effects: soft round particles sprayed from the object, and an optional trail behind it.
// Everything runs on scaled game time, so a paused game freezes its effects.
class ParticleEmitter : public Drawable {
public:
    enum class Space { World, Local };
    enum class TrailStyle { Ribbon, Dotted };

    struct Particle {
        Vec2 position;  // world, or the emitter's local frame for Space::Local
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
    };

    bool emitting = true;
    float rate = 10;                      // particles per second while emitting
    float duration = 0;                   // seconds it emits before stopping by itself; 0 = no end
    float lifetime = 1;                   // seconds
    float lifetimeVariation = 0;          // 0..1, fraction taken off at random
    float speed = 1;                      // world units per second
    float speedVariation = 0;             // 0..1, fraction taken off at random
    float spread = 360;                   // degrees of the cone around the object's up direction
    float startSize = 0.2f, endSize = 0;  // world units across
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    Vec2 acceleration{};  // world units per second squared (smoke rises)
    Space simulationSpace = Space::World;
    int maxParticles = 256;
    uint64_t seed = 1;

    bool trail = false;
    TrailStyle trailStyle = TrailStyle::Ribbon;
    float trailTime = 0.4f;     // seconds a trail point lasts
    float trailWidth = 0.15f;   // world units at the head; it tapers to nothing
    float trailSpacing = 0.1f;  // world units between trail points (and dots)
    Color trailStartColor{1, 1, 1, 1}, trailEndColor{1, 1, 1, 0};

    // A burst of n particles now, emitting or not.
    void Emit(int n);
    void Clear();

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;
    // The age fraction (0..1) a particle is drawn at: rounded to one of a few steps, so particles
    // repeat the same sizes and colours and the software renderer can reuse ready-made looks.
    static float DrawnAgeFraction(float ageFraction);
    static constexpr int kLookSteps = 32;
    Vec2 WorldPositionOf(const Particle& p) const;
    int trailPointCount() const { return static_cast<int>(trail_.size()); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void Draw(Renderer& r, const Camera& camera) override;

private:
    struct TrailPoint {
        Vec2 position;  // world
        double time;
    };
    void DrawTrail(Renderer& r, const Camera& camera);

    std::vector<Particle> particles_;
    std::vector<TrailPoint> trail_;
    Random random_{1};
    bool seeded_ = false;
    float owed_ = 0;  // fractional particles carried between frames
    float emittedFor_ = 0;
};

}  // namespace engine
