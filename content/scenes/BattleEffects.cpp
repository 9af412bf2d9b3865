/*
 * Builds what a battle throws on screen: particle bursts, smoke, shells, track marks and number
 * popups. RegisterBattleEffects files one builder under each template name, and a builder receives
 * a root object and fits it with components and children. The four bursts also schedule their own
 * removal; the other templates set no timer here. AddFireSmoke and AddReadyGlow bypass the
 * registry and put an emitter straight on the object they are given.
 */
#include "scenes/BattleEffects.h"

#include "battle/BulletScript.h"
#include "battle/FloatingPopup.h"
#include "battle/ShellView.h"
#include "battle/TScript.h"
#include "core/Engine.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleEmitter.h"
#include "render/Sprite.h"
#include "scenes/BattleLayers.h"
#include "scenes/TankTemplates.h"
#include "ui/Canvas.h"
#include "ui/Label.h"
#include "ui/RectTransform.h"

namespace content {

namespace {

constexpr engine::Color kShellColor = engine::Color::Hex(0xFFF1C2);
constexpr engine::Color kFireTrail = engine::Color::Hex(0xF2994A);
constexpr engine::Color kNormalTrail = engine::Color::Hex(0xF2F0E6, 0.8f);

// Removes an effect object once its particles have had their time.
void Expire(engine::Engine& e, engine::GameObject& root, float seconds) {
    e.Destroy(&root, seconds);
}

// Fires a single burst: continuous emission is off, and Emit releases count particles once. Emit
// stays last so that every setting is in place when the particles are made.
engine::ParticleEmitter& Burst(engine::GameObject& o, int count, float lifetime, float speed, float spread,
                               float startSize, float endSize, engine::Color from, engine::Color to) {
    auto& p = o.AddComponent<engine::ParticleEmitter>();
    p.emitting = false;
    p.lifetime = lifetime;
    p.lifetimeVariation = 0.3f;
    p.speed = speed;
    p.speedVariation = 0.5f;
    p.spread = spread;
    p.startSize = startSize;
    p.endSize = endSize;
    p.startColor = from;
    p.endColor = to;
    p.sortingLayer = kEffectsLayer;
    p.Emit(count);
    return p;
}

// Puts script, sprite, body and collider on the root and the trail on a child, then links them.
// The references can only be set once their targets exist, which fixes the order of the steps.
void BuildShell(engine::Engine& e, engine::GameObject& root) {
    const engine::TemplateRegistry& templates = e.templates();
    auto& shell = root.AddComponent<BulletScript>();
    shell.speed = 8;
    shell.lifetime = 5;
    shell.normalTrail = kNormalTrail;
    shell.fireTrail = kFireTrail;
    shell.trailStartColor = kFireTrail;
    shell._c = kShellColor;
    // Looked up each time a shell is built. RegisterBattleEffects files these three before the
    // shell template, so they are known by then.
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
    // The circle is 0.16 across, between the sprite's width of 0.08 and its length of 0.24.
    collider.radius = 0.08f;
    collider.isTrigger = true;

    // The trail gets an object of its own: the shell script refers to that whole object, while
    // ShellView takes the emitter on it.
    engine::GameObject& trailObject = e.CreateGameObject("trail", &root);
    auto& trail = trailObject.AddComponent<engine::ParticleEmitter>();
    trail.emitting = false;
    trail.trail = true;
    trail.trailTime = 0.22f;
    trail.trailWidth = 0.09f;
    trail.trailSpacing = 0.05f;
    trail.trailStartColor = kFireTrail;
    // Fading to the same colour at zero alpha keeps the tail's hue; a fade to transparent black
    // would darken it.
    trail.trailEndColor = kFireTrail.WithAlpha(0);
    trail.sortingLayer = kShellsLayer;
    shell.trail = trailObject;

    // Comes last because it points at both the sprite and the trail emitter made above.
    auto& view = root.AddComponent<ShellView>();
    view.sprite = sprite;
    view.trail = trail;
}

// A dark rectangle at 0.35 alpha, so marks that overlap grow darker while the ground still shows
// through. The script receives the sprite itself in TrackAnimator.
void BuildTrackMark(engine::GameObject& root) {
    auto& sprite = root.AddComponent<engine::Sprite>();
    sprite.size = {0.13f, 0.2f};
    sprite.color = engine::Color::Hex(0x14140E, 0.35f);
    sprite.sortingLayer = kMarksLayer;
    auto& mark = root.AddComponent<TScript>();
    mark.isTrack = true;
    mark.TrackAnimator = sprite;
}

// Shared by the gain and the loss popup, which differ only in colour. The label is a child of a
// world-space canvas and gets no text here.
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
    // Keeps the number from catching presses meant for what lies under it.
    label.raycastTarget = false;
    root.AddComponent<FloatingPopup>();
}

}  // namespace

// Each particle turns from orange to a clear dark grey while it grows from 0.25 to 0.7, so one
// emitter reads as fire at its source and smoke further out. No expiry is set, so it lasts until
// something else stops it.
void AddFireSmoke(engine::GameObject& object) {
    auto& smoke = object.AddComponent<engine::ParticleEmitter>();
    smoke.rate = 14;
    smoke.lifetime = 1.4f;
    smoke.lifetimeVariation = 0.3f;
    smoke.speed = 0.35f;
    smoke.spread = 50;
    smoke.startSize = 0.25f;
    smoke.endSize = 0.7f;
    smoke.startColor = engine::Color::Hex(0xF2994A, 0.85f);
    smoke.endColor = engine::Color::Hex(0x2A2A28, 0);
    smoke.acceleration = {0, 0.6f};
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
    // With no speed and local space the glow stays on its object as that moves; in world space the
    // particles would be left behind.
    glow.simulationSpace = engine::ParticleEmitter::Space::Local;
    glow.sortingLayer = kMarksLayer;
}

void RegisterBattleEffects(engine::Engine& engine) {
    // The builders keep this raw pointer, so the engine must stay at its address for as long as a
    // template can be built.
    engine::Engine* e = &engine;
    auto& t = engine.templates();
    // In all four bursts the object lives at least twice the nominal particle lifetime, here 1
    // against 0.5, which leaves room for the variation Burst sets. Raise the two together, or
    // particles vanish in mid-flight.
    t.Register(kImpulseTemplate, [e](engine::GameObject& root) {
        Burst(root, 24, 0.5f, 2.5f, 360, 0.18f, 0.02f, engine::Color::Hex(0x9AD7FF), engine::Color::Hex(0x9AD7FF, 0));
        Expire(*e, root, 1);
    });
    t.Register(kExplosionTemplate, [e](engine::GameObject& root) {
        Burst(root, 40, 0.6f, 2.2f, 360, 0.35f, 0.05f, engine::Color::Hex(0xFFD27A), engine::Color::Hex(0x7A2E12, 0));
        Expire(*e, root, 1.2f);
    });
    t.Register(kRicochetTemplate, [e](engine::GameObject& root) {
        // A spread of 70 throws the sparks in a fan, where the impulse and the explosion use 360
        // to go all round.
        Burst(root, 14, 0.3f, 4, 70, 0.09f, 0.01f, engine::Color::Hex(0xFFF6C8), engine::Color::Hex(0xFFB347, 0));
        Expire(*e, root, 0.6f);
    });
    t.Register(kMuzzleFlashTemplate, [e](engine::GameObject& root) {
        Burst(root, 12, 0.1f, 3, 40, 0.3f, 0.05f, engine::Color::Hex(0xFFF1B0), engine::Color::Hex(0xF2994A, 0));
        Expire(*e, root, 0.4f);
    });
    // Unlike the bursts, the cloud has no Expire call: it keeps emitting until something else
    // removes it.
    t.Register(kWhiteSmokeTemplate, [](engine::GameObject& root) {
        auto& cloud = root.AddComponent<engine::ParticleEmitter>();
        cloud.rate = 18;
        cloud.lifetime = 2.2f;
        cloud.speed = 0.25f;
        cloud.startSize = 0.9f;
        cloud.endSize = 1.6f;
        cloud.startColor = engine::Color::Hex(0xE6E6E0, 0.8f);
        cloud.endColor = engine::Color::Hex(0xE6E6E0, 0);
        cloud.sortingLayer = kEffectsLayer;
    });
    t.Register(kShellTemplate, [e](engine::GameObject& root) { BuildShell(*e, root); });
    t.Register(kTracksTemplate, [](engine::GameObject& root) { BuildTrackMark(root); });
    t.Register(kPopupAddTemplate,
               [e](engine::GameObject& root) { BuildPopup(*e, root, engine::Color::Hex(0x6FCF52)); });
    t.Register(kPopupDecreaseTemplate,
               [e](engine::GameObject& root) { BuildPopup(*e, root, engine::Color::Hex(0xE0533D)); });
}

}  // namespace content
