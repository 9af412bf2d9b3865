#include "scenes/battle/BattleEffects.h"

#include <string>

#include "art/SceneryArt.h"

#include "battle/scenery/TScript.h"
#include "battle/shell/BulletScript.h"
#include "battle/shell/ShellView.h"
#include "battle/tank/FloatingPopup.h"
#include "core/Engine.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleEmitter.h"
#include "render/Sprite.h"
#include "scenes/battle/BattleLayers.h"
#include "scenes/battle/TankTemplates.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace content {

namespace {

constexpr engine::Color kShellColor = engine::Color::Hex(0xFFF1C2);
constexpr engine::Color kFireTrail = engine::Color::Hex(0xF2994A);
constexpr engine::Color kNormalTrail = engine::Color::Hex(0xF2F0E6, 0.8f);

// A burst is sprayed when the effect starts, once the copy stands where it was spawned: while its
// template builds, the object is still at the origin.
class BurstOnStart : public engine::Component {
public:
    engine::Ref<engine::ParticleEmitter> emitter;
    int count = 0;

    void Start() override {
        if (engine::ParticleEmitter* p = emitter.get()) p->Emit(count);
    }
};

// Removes an effect object once its particles have had their time.
void Expire(engine::Engine& e, engine::GameObject& root, float seconds) {
    e.Destroy(&root, seconds);
}

// Above the tanks' bar canvases (0) and target buttons (1) on the HUD layer.
constexpr int kOverHudOrder = 5;

struct BurstLook {
    int count;
    float lifetime, speed, spread, startSize, endSize;
    engine::Color from, to;
    // Every particle at the same speed: the burst spreads as a ring.
    bool ring = false;
    engine::Vec2 acceleration{};
};

// One burst on its own emitter; several on one object make a layered effect, each with its own seed.
engine::ParticleEmitter& Burst(engine::GameObject& o, const BurstLook& look) {
    auto& p = o.AddComponent<engine::ParticleEmitter>();
    p.emitting = false;
    p.lifetime = look.lifetime;
    p.lifetimeVariation = look.ring ? 0.1f : 0.3f;
    p.speed = look.speed;
    p.speedVariation = look.ring ? 0.f : 0.5f;
    p.spread = look.spread;
    p.startSize = look.startSize;
    p.endSize = look.endSize;
    p.startColor = look.from;
    p.endColor = look.to;
    p.acceleration = look.acceleration;
    p.seed = static_cast<uint64_t>(o.GetComponents<engine::ParticleEmitter>().size()) * 7919u + 1u;
    // Over the bars: shells strike on the side of a tank where its bars sit.
    p.sortingLayer = kHudLayer;
    p.sortingOrder = kOverHudOrder;
    auto& burst = o.AddComponent<BurstOnStart>();
    burst.emitter = p;
    burst.count = look.count;
    return p;
}

engine::Color C(uint32_t rgb, float a = 1) {
    return engine::Color::Hex(rgb, a);
}

void BuildShell(engine::Engine& e, engine::GameObject& root) {
    const engine::TemplateRegistry& templates = e.templates();
    auto& shell = root.AddComponent<BulletScript>();
    shell.speed = 8;
    shell.lifetime = 5;
    shell.normalTrail = kNormalTrail;
    shell.fireTrail = kFireTrail;
    shell.trailStartColor = kFireTrail;
    shell._c = kShellColor;
    shell.impulseParticle = templates.Find(kImpulseTemplate);
    shell.explosionParticle = templates.Find(kExplosionTemplate);
    shell.ricochetParticles = templates.Find(kRicochetTemplate);

    auto& sprite = root.AddComponent<engine::Sprite>();
    sprite.size = {0.08f, 0.24f};
    sprite.color = kShellColor;
    sprite.sortingLayer = kShellsLayer;

    root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Dynamic;
    auto& collider = root.AddComponent<engine::Collider2D>();
    collider.shape = engine::Collider2D::Shape::Circle;
    collider.radius = 0.08f;
    collider.isTrigger = true;

    engine::GameObject& trailObject = e.CreateGameObject("trail", &root);
    auto& trail = trailObject.AddComponent<engine::ParticleEmitter>();
    trail.emitting = false;
    trail.trail = true;
    trail.trailTime = 0.22f;
    trail.trailWidth = 0.09f;
    trail.trailSpacing = 0.05f;
    trail.trailStartColor = kFireTrail;
    trail.trailEndColor = kFireTrail.WithAlpha(0);
    trail.sortingLayer = kShellsLayer;
    shell.trail = trailObject;

    auto& view = root.AddComponent<ShellView>();
    view.sprite = sprite;
    view.trail = trail;
}

void BuildTrackMark(engine::GameObject& root) {
    auto& sprite = root.AddComponent<engine::Sprite>();
    sprite.size = SceneryArt::Size(SceneryArt::Piece::TrackMark);
    sprite.textureSource = [](engine::Renderer& r) { return SceneryArt::Get(r, SceneryArt::Piece::TrackMark, 0); };
    sprite.color = engine::Color::Hex(0x14140E, 0.3f);
    sprite.sortingLayer = kMarksLayer;
    auto& mark = root.AddComponent<TScript>();
    mark.isTrack = true;
    mark.TrackAnimator = sprite;
}

void BuildPopup(engine::Engine& e, engine::GameObject& root, engine::Color color) {
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.worldSpace = true;
    canvas.worldSize = {360, 72};
    canvas.sortingLayer = kHudLayer;
    engine::GameObject& textObject = e.CreateGameObject("Text", &root);
    textObject.AddComponent<engine::RectTransform>();
    auto& label = textObject.AddComponent<engine::Label>();
    label.fontSize = 40;
    label.bold = true;
    label.color = color;
    label.raycastTarget = false;
    // Under the text, dark copies of it: a drop shadow, and a ring of eight a few units out that
    // outlines every letter, so the popup reads over bright grass, bushes and hulls alike.
    constexpr float kRing = 3;
    label.underlays = {{4, 6}};
    for (const engine::Vec2 ring : {engine::Vec2{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
        label.underlays.push_back(ring * kRing);
    }
    label.underlayColor = engine::Color::Hex(0x1E2420);
    root.AddComponent<FloatingPopup>();
}

}  // namespace

void AddFireSmoke(engine::GameObject& object) {
    // Dark smoke rising from the engine deck, and flames licking up through it. Both rise in the
    // world's up whichever way the tank faces.
    auto& smoke = object.AddComponent<engine::ParticleEmitter>();
    smoke.rate = 12;
    smoke.lifetime = 1.6f;
    smoke.lifetimeVariation = 0.3f;
    smoke.speed = 0.15f;
    smoke.spread = 360;
    smoke.startSize = 0.3f;
    smoke.endSize = 0.95f;
    smoke.startColor = C(0x34312D, 0.75f);
    smoke.endColor = C(0x6E6A64, 0);
    smoke.acceleration = {0, 0.7f};
    smoke.seed = 5;
    smoke.sortingLayer = kEffectsLayer;

    // Added last, so drawn over the smoke.
    auto& flames = object.AddComponent<engine::ParticleEmitter>();
    flames.rate = 42;
    flames.lifetime = 0.55f;
    flames.lifetimeVariation = 0.4f;
    flames.speed = 0.25f;
    flames.speedVariation = 0.6f;
    flames.spread = 360;
    flames.startSize = 0.42f;
    flames.endSize = 0.1f;
    flames.startColor = C(0xFFE08A, 0.95f);
    flames.endColor = C(0xE0533D, 0.1f);
    flames.acceleration = {0, 2.0f};
    flames.seed = 3;
    flames.sortingLayer = kEffectsLayer;
}

void AddWreckBlast(engine::GameObject& object) {
    // The tank going up: a big flash, a ring of fire, flying debris, then smoke for a while.
    Burst(object, {1, 0.18f, 0, 0, 1.6f, 2.4f, C(0xFFF3C0), C(0xFFD27A, 0)});
    Burst(object, {40, 0.45f, 3.6f, 360, 0.3f, 0.06f, C(0xFFD27A), C(0xE0533D, 0), true});
    Burst(object, {26, 0.8f, 1.5f, 360, 0.6f, 0.2f, C(0xF2994A), C(0x7A2E12, 0)});
    Burst(object, {14, 0.7f, 4.f, 360, 0.1f, 0.06f, C(0x2A2A28), C(0x2A2A28, 0)});
    auto& smoke = object.AddComponent<engine::ParticleEmitter>();
    smoke.rate = 14;
    smoke.duration = 3;
    smoke.lifetime = 1.8f;
    smoke.lifetimeVariation = 0.3f;
    smoke.speed = 0.2f;
    smoke.spread = 360;
    smoke.startSize = 0.45f;
    smoke.endSize = 1.2f;
    smoke.startColor = C(0x2E2B28, 0.7f);
    smoke.endColor = C(0x6E6A64, 0);
    smoke.acceleration = {0, 0.6f};
    smoke.seed = 9;
    smoke.sortingLayer = kEffectsLayer;
}

void AddReadyGlow(engine::GameObject& object) {
    auto& glow = object.AddComponent<engine::ParticleEmitter>();
    glow.rate = 6;
    glow.lifetime = 0.8f;
    glow.speed = 0;
    glow.startSize = 1.3f;
    glow.endSize = 1.6f;
    glow.startColor = engine::Color::Hex(0xF2D231, 0.35f);
    glow.endColor = engine::Color::Hex(0xF2D231, 0);
    glow.simulationSpace = engine::ParticleEmitter::Space::Local;
    glow.sortingLayer = kMarksLayer;
}

void RegisterBattleEffects(engine::Engine& engine) {
    engine::Engine* e = &engine;
    auto& t = engine.templates();
    // Stun: a cold ring of light spreading from the hit, with a few violet sparks.
    t.Register(kImpulseTemplate, [e](engine::GameObject& root) {
        Burst(root, {1, 0.3f, 0, 0, 0.6f, 1.5f, C(0x9AD7FF, 0.6f), C(0x9AD7FF, 0)});
        Burst(root, {36, 0.45f, 2.6f, 360, 0.17f, 0.04f, C(0xE0F2FF), C(0x6FB7E8, 0), true});
        Burst(root, {12, 0.55f, 1.2f, 360, 0.11f, 0.02f, C(0xF0E4FF), C(0xC58BE8, 0)});
        Expire(*e, root, 1);
    });
    // Blast on the armour: a flash, a fire ring, a fireball and the smoke it leaves.
    t.Register(kExplosionTemplate, [e](engine::GameObject& root) {
        Burst(root, {1, 0.12f, 0, 0, 0.9f, 1.4f, C(0xFFF3C0), C(0xFFD27A, 0)});
        Burst(root, {30, 0.35f, 3.2f, 360, 0.22f, 0.05f, C(0xFFD27A), C(0xE0533D, 0), true});
        Burst(root, {18, 0.55f, 1.2f, 360, 0.42f, 0.15f, C(0xF2994A), C(0x7A2E12, 0)});
        Burst(root, {10, 1.1f, 0.5f, 360, 0.35f, 0.85f, C(0x4A4641, 0.65f), C(0x6E6A64, 0), false, {0, 0.3f}});
        Expire(*e, root, 1.3f);
    });
    // Glancing off: a white spark of contact and a spray along the new course.
    t.Register(kRicochetTemplate, [e](engine::GameObject& root) {
        Burst(root, {1, 0.1f, 0, 0, 0.6f, 0.2f, C(0xFFFFFF), C(0xFFE9A0, 0)});
        Burst(root, {22, 0.35f, 4.5f, 80, 0.12f, 0.02f, C(0xFFF6C8), C(0xFFB347, 0)});
        Expire(*e, root, 0.6f);
    });
    // The gun: a short flash at the muzzle (0.1 s) and a puff of smoke drifting on.
    t.Register(kMuzzleFlashTemplate, [e](engine::GameObject& root) {
        Burst(root, {1, 0.1f, 0, 0, 0.75f, 0.35f, C(0xFFFFFF, 0.95f), C(0xFFE9A0, 0)});
        Burst(root, {14, 0.1f, 3.5f, 35, 0.4f, 0.1f, C(0xFFF6D0), C(0xF2994A, 0)});
        Burst(root, {7, 0.7f, 0.7f, 70, 0.15f, 0.5f, C(0xB8B4A8, 0.55f), C(0x8A877E, 0)});
        Expire(*e, root, 0.8f);
    });
    // Smoke screen: a cloud thick from the first moment, kept around the tank as it drifts. A few
    // large, dense puffs: every puff is blended pixel by pixel in the software renderer.
    t.Register(kWhiteSmokeTemplate, [](engine::GameObject& root) {
        auto& cloud = root.AddComponent<engine::ParticleEmitter>();
        cloud.rate = 4;
        cloud.lifetime = 2.5f;
        cloud.lifetimeVariation = 0.2f;
        cloud.speed = 0.25f;
        cloud.speedVariation = 0.6f;
        cloud.startSize = 1.1f;
        cloud.endSize = 1.5f;
        cloud.startColor = C(0xE6E6E0, 0.95f);
        cloud.endColor = C(0xD0D0C8, 0);
        cloud.simulationSpace = engine::ParticleEmitter::Space::Local;
        cloud.sortingLayer = kEffectsLayer;
        auto& first = root.AddComponent<BurstOnStart>();
        first.emitter = cloud;
        first.count = 5;
    });
    t.Register(kShellTemplate, [e](engine::GameObject& root) { BuildShell(*e, root); });
    t.Register(kTracksTemplate, [](engine::GameObject& root) { BuildTrackMark(root); });
    t.Register(kPopupAddTemplate,
               [e](engine::GameObject& root) { BuildPopup(*e, root, engine::Color::Hex(0x6FCF52)); });
    t.Register(kPopupDecreaseTemplate,
               [e](engine::GameObject& root) { BuildPopup(*e, root, engine::Color::Hex(0xE0533D)); });
}

}  // namespace content
