/*
 * Registers the builders for the conquest map's tanks, wrecks, shells and muzzle flashes. Each
 * builder fills in the root object it is handed with sprites, physics and the script that runs it.
 * Templates refer to one another through the registry: a model's builder looks up the shell, the
 * flash and its own wreck by name, so Register enters those three before the model.
 */
#include "scenes/menu/conquest/ConquestTankTemplates.h"

#include "art/TankArt.h"
#include "conquest/CQBullet.h"
#include "conquest/CQDead.h"
#include "conquest/CQTank.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleEmitter.h"
#include "render/Sprite.h"
#include "scenes/menu/conquest/ConquestMapLayout.h"
#include "scenes/menu/conquest/ConquestMapView.h"

namespace content {

namespace {

using L = ConquestMapLayout;
using Layer = ConquestMapView::Layer;

constexpr int kArtPixelsW = 128, kArtPixelsH = 256;
// Compared with a kind's country and used to form the template names, so the spelling must match
// the catalogue and the nations that ConquestScreens looks up.
constexpr const char* kNations[] = {"USA", "USSR", "GERMANY"};

engine::Color C(uint32_t rgb, float a = 1) {
    return engine::Color::Hex(rgb, a);
}

// The position is relative to the parent, so a point made under the turret turns and moves with
// it.
engine::GameObject& Point(engine::Engine& e, engine::GameObject& parent, const char* name, float x, float y) {
    engine::GameObject& o = e.CreateGameObject(name, &parent);
    o.transform().localPosition = {x, y, 0};
    return o;
}

// The texture is drawn later, when a renderer asks for it, so the function holds its own copy of
// the kind and does not depend on the caller's reference.
engine::Sprite& Art(engine::GameObject& o, const TankKind& kind, TankArt::Piece piece, int layer) {
    auto& sprite = o.AddComponent<engine::Sprite>();
    sprite.size = L::kTankArt;
    sprite.sortingLayer = layer;
    sprite.textureSource = [kind, piece](engine::Renderer& r) {
        return TankArt::Get(r, kind, piece, false, kArtPixelsW, kArtPixelsH);
    };
    return sprite;
}

// The kind a model is drawn from: a medium tank of the nation and tier if the shop has one, else
// the first of them; premium tanks last, since the shop's lists are what the player meets.
const TankKind* KindFor(const Catalogue& catalogue, const std::string& nation, int tier) {
    const TankKind* best = nullptr;
    // Being in the shop outweighs being medium: a shop medium scores 3, another shop tank 2, a
    // premium medium 1 and any other premium 0.
    auto score = [](const TankKind& k) { return (k.premium ? 0 : 2) + (k.tankClass == "medium" ? 1 : 0); };
    for (const TankKind& k : catalogue.kinds) {
        if (k.country != nation || k.tier != tier) continue;
        // Strictly greater, so of equal kinds the first in the catalogue stays.
        if (!best || score(k) > score(*best)) best = &k;
    }
    // Null when the nation has no tank of that tier; Register then leaves the pair out.
    return best;
}

// A single puff: count particles are sent out at once, and with emitting off and the rate at 0
// none follow. The emitter is returned so that a script can keep hold of it.
engine::ParticleEmitter& Burst(engine::GameObject& o, int count, float life, float speed, float size0, float size1,
                               engine::Color c0, engine::Color c1) {
    auto& p = o.AddComponent<engine::ParticleEmitter>();
    p.emitting = false;
    p.rate = 0;
    p.lifetime = life;
    p.lifetimeVariation = 0.3f;
    p.speed = speed;
    p.speedVariation = 0.5f;
    p.startSize = size0;
    p.endSize = size1;
    p.startColor = c0;
    p.endColor = c1;
    p.sortingLayer = Layer::kShellsLayer;
    p.Emit(count);
    return p;
}

// Hull and turret are separate children, so the turret can turn on its own. The wreck is passed by
// name and looked up here, which ties each model to the wreck drawn from the same kind.
void BuildModel(engine::Engine& e, engine::GameObject& root, const TankKind& kind, const std::string& wreck) {
    const engine::TemplateRegistry& templates = e.templates();
    auto& tank = root.AddComponent<CQTank>();
    root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    auto& body = root.AddComponent<engine::Collider2D>();
    body.isTrigger = true;
    // Smaller than the picture, at three quarters of its width and 0.6 of its length; the muzzle
    // distance below is worked out from this box.
    body.size = {L::kTankArt.x * 0.75f, L::kTankArt.y * 0.6f};
    engine::GameObject& hull = Point(e, root, "hull", 0, 0);
    tank.hulls = Art(hull, kind, TankArt::Piece::Hull, Layer::kTanksLayer);
    engine::GameObject& turret = Point(e, root, "turret", 0, 0);
    auto& turretArt = Art(turret, kind, TankArt::Piece::Turret, Layer::kTanksLayer);
    // Hull and turret share a layer, so the order puts the turret on top.
    turretArt.sortingOrder = 1;
    tank.turrets = turretArt;
    tank.turret = turret;
    // The muzzle, clear of the tank's own box so its shell does not strike it.
    const float reach = std::max(TankArt::BarrelReach(kind) * L::kTankArt.y, body.size.y / 2 + 6);
    // For a picture 40 units long the box is 24 long and ends 12 from the centre, so the muzzle is
    // at least 18 out. A shell of radius 3 then starts 3 units clear of it along the barrel.
    tank.firepoint = Point(e, turret, "firepoint", 0, reach);
    tank.bullet = templates.Find(ConquestTankTemplates::kShell);
    tank.shootParticle = templates.Find(ConquestTankTemplates::kMuzzleFlash);
    tank.deadPreafb = templates.Find(wreck);
}

// Drawn from the same kind as the model, but on the wrecks layer and with no body or collider
// added.
void BuildWreck(engine::Engine& e, engine::GameObject& root, const TankKind& kind) {
    auto& dead = root.AddComponent<CQDead>();
    engine::GameObject& hull = Point(e, root, "hull", 0, 0);
    dead.hulls = Art(hull, kind, TankArt::Piece::Wreck, Layer::kWrecksLayer);
    // The turret lies blown askew on the wreck, burnt dark.
    engine::GameObject& turret = Point(e, root, "turret", 3, -2);
    turret.transform().localRotation = 28;
    auto& turretArt = Art(turret, kind, TankArt::Piece::Turret, Layer::kWrecksLayer);
    turretArt.color = C(0x4A4642);
    turretArt.sortingOrder = 1;
    dead.turrets = turretArt;
    // The blast, then smoke until the wreck starts to fade.
    engine::GameObject& blast = Point(e, root, "blast", 0, 0);
    // Blast and smoke change in opposite ways: the blast shrinks from 18 to 4, while the smoke
    // below grows from 14 to 40 as it fades.
    dead.ps = Burst(blast, 24, 0.6f, 60, 18, 4, C(0xFFD27A), C(0xE0533D, 0));
    engine::GameObject& smokeAt = Point(e, root, "smoke", 0, 0);
    auto& smoke = smokeAt.AddComponent<engine::ParticleEmitter>();
    smoke.rate = 10;
    smoke.lifetime = 1.6f;
    smoke.lifetimeVariation = 0.3f;
    smoke.speed = 8;
    smoke.startSize = 14;
    smoke.endSize = 40;
    smoke.startColor = C(0x2E2B28, 0.7f);
    smoke.endColor = C(0x6E6A64, 0);
    smoke.acceleration = {0, 18};
    smoke.seed = 9;
    smoke.sortingLayer = Layer::kShellsLayer;
    dead.ps2 = smoke;
}

// Has no children and looks nothing up, so unlike the tanks it needs no engine. It flies under no
// gravity, and its collider is a trigger, which reports a hit without pushing the tank.
void BuildShell(engine::GameObject& root) {
    root.AddComponent<CQBullet>();
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.bodyType = engine::Rigidbody2D::BodyType::Dynamic;
    body.gravityScale = 0;
    auto& hit = root.AddComponent<engine::Collider2D>();
    hit.isTrigger = true;
    hit.shape = engine::Collider2D::Shape::Circle;
    hit.radius = 3;
    auto& look = root.AddComponent<engine::Sprite>();
    look.size = {4, 12};
    look.color = C(0xFFE08A);
    look.sortingLayer = Layer::kShellsLayer;
    auto& trail = root.AddComponent<engine::ParticleEmitter>();
    // No loose particles: this emitter is here only for the trail.
    trail.rate = 0;
    trail.trail = true;
    trail.trailTime = 0.25f;
    trail.trailWidth = 3;
    trail.trailSpacing = 3;
    trail.trailStartColor = C(0xFFD27A, 0.8f);
    trail.trailEndColor = C(0xF2994A, 0);
    trail.sortingLayer = Layer::kShellsLayer;
}

// A bright flash that is over in a tenth of a second; the object stays until the tank removes it.
void BuildFlash(engine::GameObject& root) {
    Burst(root, 1, 0.1f, 0, 26, 34, C(0xFFF3C0), C(0xFFD27A, 0));
    // The sparks last longer than the flash, 0.18 against 0.1 before variation, so the object must
    // stay at least until they are gone.
    auto& sparks = Burst(root, 10, 0.18f, 90, 6, 1, C(0xFFD27A), C(0xF2994A, 0));
    sparks.spread = 40;
}

}  // namespace

// Register and ConquestScreens both take their names from here, so the two sides change together.
// Only the USA gets the extra letter: tier 2 gives "USAT2", but "USSR2" for the USSR.
std::string ConquestTankTemplates::ModelName(const std::string& nation, int tier) {
    return (nation == "USA" ? std::string("USAT") : nation) + std::to_string(tier);
}

// Must run before ConquestScreens::Build, which looks the models up once and keeps the result. The
// builders copy their tank kind, so they do not need the catalogue afterwards, but they hold a
// plain pointer to the engine, which has to outlive them.
void ConquestTankTemplates::Register(engine::Engine& engine, const Catalogue& catalogue) {
    engine::Engine* e = &engine;
    engine.templates().Register(kShell, [](engine::GameObject& root) { BuildShell(root); });
    engine.templates().Register(kMuzzleFlash, [](engine::GameObject& root) { BuildFlash(root); });
    for (const char* nation : kNations) {
        for (int tier = 1; tier <= 4; ++tier) {
            const TankKind* kind = KindFor(catalogue, nation, tier);
            if (!kind) continue;
            const std::string wreck = WreckName(nation, tier);
            engine.templates().Register(wreck, [e, k = *kind](engine::GameObject& root) { BuildWreck(*e, root, k); });
            engine.templates().Register(ModelName(nation, tier), [e, k = *kind, wreck](engine::GameObject& root) {
                BuildModel(*e, root, k, wreck);
            });
        }
    }
}

}  // namespace content
