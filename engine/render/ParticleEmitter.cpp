/*
 * Simulates and draws a spray of particles and the trail behind an object. Update ages and moves
 * the living particles, removes the expired ones and then emits new ones; LateUpdate drops and
 * adds trail points. Draw paints the trail first and the particles over it, turning world units
 * into canvas units through the camera. Random numbers come from the emitter's own generator,
 * which must be seeded before the first particle.
 */
#include "render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Engine.h"
#include "core/Mathf.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace engine {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

// The object's name is mixed into the seed, so emitters left at the same seed still differ when
// their names do.
void ParticleEmitter::Awake() {
    // Own numbers: effects must never shift the game's random sequence.
    random_.Seed(seed ^ (std::hash<std::string>{}(gameObject().name()) * 0x9E3779B97F4A7C15ull));
    seeded_ = true;
}

void ParticleEmitter::Emit(int n) {
    // Covers a burst asked for before Awake has run.
    if (!seeded_) Awake();
    const bool local = simulationSpace == Space::Local;
    // Local particles start at the emitter's own origin and follow it, as WorldPositionOf applies
    // the transform when drawing. World ones take the current place and stay behind when the
    // object moves.
    const Vec2 origin = local ? Vec2{} : transform().position().xy();
    const Vec2 up = local ? Vec2{0, 1} : transform().up();
    // At maxParticles the rest of the burst is dropped, not carried over.
    for (int i = 0; i < n && particleCount() < maxParticles; ++i) {
        Particle p;
        p.position = origin;
        // The cone is centred on up: a spread of 90 gives -45 to 45 degrees. Angle, speed and
        // lifetime are drawn in this order, so reordering them changes the look of a given seed.
        const float angle = spread >= 360 ? random_.Range(0.f, 360.f) : random_.Range(-spread / 2, spread / 2);
        const float s = speed * (1 - speedVariation * random_.value());
        p.velocity = Rotate(up, angle) * s;
        // The floor keeps the age / lifetime divisions elsewhere from dividing by zero.
        p.lifetime = std::max(1e-3f, lifetime * (1 - lifetimeVariation * random_.value()));
        particles_.push_back(p);
    }
}

void ParticleEmitter::Clear() {
    particles_.clear();
    trail_.clear();
    owed_ = 0;
}

void ParticleEmitter::Update() {
    const float dt = engine().time().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
    }
    // Done before emitting, so the room freed under maxParticles can be used in the same frame.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    // Tested before this frame's time is added, so the frame that crosses the limit still emits in
    // full. With duration 0.1 and steps of 0.04, three frames emit and the fourth stops.
    if (emitting && duration > 0 && emittedFor_ >= duration) emitting = false;
    if (emitting) {
        emittedFor_ += dt;
        // At rate 10 and steps of 0.04 the debt goes 0.4, 0.8, 1.2; the third frame emits one
        // particle and carries 0.2 on.
        owed_ += rate * dt;
        const int n = static_cast<int>(owed_);
        owed_ -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleEmitter::LateUpdate() {
    if (!trail) return;
    const double now = engine().time().time();
    std::erase_if(trail_, [&](const TrailPoint& t) { return now - t.time >= trailTime; });
    const Vec2 here = transform().position().xy();
    // Spacing is measured from the newest kept point, and at most one point is added per frame,
    // however far the object moved.
    if (trail_.empty() || Vec2::Distance(trail_.back().position, here) >= trailSpacing) trail_.push_back({here, now});
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, Mathf::Clamp01(p.age / p.lifetime));
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return Mathf::Lerp(startSize, endSize, p.age / p.lifetime);
}

float ParticleEmitter::DrawnAgeFraction(float f) {
    // With 32 steps, 0.51 becomes 16.32, rounds to 16 and is drawn as 0.5.
    return std::round(Mathf::Clamp01(f) * kLookSteps) / kLookSteps;
}

Vec2 ParticleEmitter::WorldPositionOf(const Particle& p) const {
    return simulationSpace == Space::Local ? transform().TransformPoint(p.position).xy() : p.position;
}

void ParticleEmitter::Draw(Renderer& r, const Camera& camera) {
    if (trail && !trail_.empty()) DrawTrail(r, camera);
    if (particles_.empty()) return;
    Texture& disc = r.textures().SoftCircle();
    const float ppu = camera.pixelsPerUnit();
    for (const Particle& p : particles_) {
        // Size and colour both use the rounded fraction, so particles of nearly the same age look
        // identical.
        const float f = DrawnAgeFraction(p.age / p.lifetime);
        const float d = Mathf::Lerp(startSize, endSize, f) * ppu;
        const Vec2 c = camera.WorldToCanvas(WorldPositionOf(p));
        r.DrawTexture(disc, {c.x - d / 2, c.y - d / 2, d, d}, Color::Lerp(startColor, endColor, f));
    }
}

void ParticleEmitter::DrawTrail(Renderer& r, const Camera& camera) {
    const double now = engine().time().time();
    const float ppu = camera.pixelsPerUnit();
    // Oldest first, ending at the object itself.
    std::vector<std::pair<Vec2, float>> pts;  // canvas position, age fraction
    for (const TrailPoint& t : trail_) {
        pts.emplace_back(camera.WorldToCanvas(t.position),
                         Mathf::Clamp01(static_cast<float>((now - t.time) / trailTime)));
    }
    const Vec2 head = camera.WorldToCanvas(transform().position().xy());
    // Relies on trail_ not being empty, which Draw checks. A head within half a canvas unit of the
    // newest point is left out, avoiding a segment too short to give a direction.
    if (Vec2::Distance(pts.back().first, head) > 0.5f) pts.emplace_back(head, 0.f);

    if (trailStyle == TrailStyle::Dotted) {
        Texture& disc = r.textures().SoftCircle();
        for (auto& [c, age] : pts) {
            const float f = DrawnAgeFraction(age);
            const float d = trailWidth * (1 - f) * ppu;
            r.DrawTexture(disc, {c.x - d / 2, c.y - d / 2, d, d}, Color::Lerp(trailStartColor, trailEndColor, f));
        }
        return;
    }
    if (pts.size() < 2) return;
    std::vector<VertexF> v;
    std::vector<int> idx;
    v.reserve(pts.size() * 2);
    for (size_t i = 0; i < pts.size(); ++i) {
        // The direction at a point runs from its previous to its next neighbour, which smooths the
        // bends; at either end the point itself stands in for the missing one.
        const Vec2 a = pts[i == 0 ? 0 : i - 1].first, b = pts[i + 1 < pts.size() ? i + 1 : i].first;
        const Vec2 dir = (b - a).Normalized();
        const Vec2 normal{-dir.y, dir.x};
        const float half = trailWidth * (1 - pts[i].second) * ppu / 2;
        const Color c = Color::Lerp(trailStartColor, trailEndColor, pts[i].second);
        v.push_back({pts[i].first + normal * half, c, {0, 0}});
        v.push_back({pts[i].first - normal * half, c, {0, 1}});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, one on each side. For i = 1, k is 2 and the
            // quad back to point 0 is the triangles 0, 1, 2 and 1, 3, 2.
            const int k = static_cast<int>(i) * 2;
            idx.insert(idx.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        }
    }
    r.DrawGeometry(nullptr, v, idx);
}

}  // namespace engine
