#include "scenes/battle/TankTemplates.h"

#include <algorithm>

#include "art/TankArt.h"
#include "battle/tank/DestroyedTank.h"
#include "battle/tank/TankHud.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/PerkTable.h"
#include "data/StatTable.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/ParticleEmitter.h"
#include "render/Sprite.h"
#include "scenes/battle/BattleEffects.h"
#include "scenes/battle/BattleLayers.h"
#include "scenes/battle/TankHudParts.h"
#include "scenes/battle/TargetButtonView.h"

namespace content {

namespace {

// Art covers a 100 x 200 view; at this size a medium hull is about 1.1 units long.
constexpr engine::Vec2 kArtSize{0.9f, 1.8f};
constexpr int kArtPixelsW = 176, kArtPixelsH = 352;

engine::GameObject& Point(engine::Engine& e, engine::GameObject& parent, const char* name, float x, float y) {
    engine::GameObject& o = e.CreateGameObject(name, &parent);
    o.transform().localPosition = {x, y, 0};
    return o;
}

engine::Sprite& ArtSprite(engine::GameObject& o, const TankKind& kind, TankArt::Piece piece, bool player, int layer) {
    auto& sprite = o.AddComponent<engine::Sprite>();
    sprite.size = kArtSize;
    sprite.sortingLayer = layer;
    sprite.textureSource = [kind, piece, player](engine::Renderer& r) {
        return TankArt::Get(r, kind, piece, player, kArtPixelsW, kArtPixelsH);
    };
    return sprite;
}

// Where the shell leaves the gun: at the drawn muzzle, but never inside the tank's own collider,
// or its shells would strike it.
float BarrelReach(const TankKind& kind) {
    return std::max(TankArt::BarrelReach(kind) * kArtSize.y, 0.74f);
}

void BuildBattleTank(engine::Engine& e, engine::GameObject& root, const TankKind& kind, bool player,
                     const engine::AudioClip& gun) {
    const engine::TemplateRegistry& templates = e.templates();
    // The player's slots stand turned round and the computer's do not, so in the tank's own frame
    // "ahead" is down for both sides and the look is turned round to match.
    constexpr float facing = -1.f;
    root.SetTag("Tank");

    auto& tank = root.AddComponent<TankScript>();
    StatTable::CopySpelled(kind.stats, tank);
    tank.HP = kind.stats.MaxHP;
    tank.rewardfordestroy = kind.RewardForDestroy;
    tank.perk1 = PerkTable::Parse(kind.perk1);
    tank.perk2 = PerkTable::Parse(kind.perk2);
    tank.passiveperk = PerkTable::Parse(kind.passiveperk);
    tank.TracksPrefab = templates.Find(kTracksTemplate);
    tank.shellPrefab = templates.Find(kShellTemplate);
    tank.DeadPrefab = templates.Find(kind.dead);
    tank.shootParticle = templates.Find(kMuzzleFlashTemplate);
    tank.HPPopup_AddHP = templates.Find(kPopupAddTemplate);
    tank.HPPopup_DecreseHP = templates.Find(kPopupDecreaseTemplate);
    tank.whitesmoke = templates.Find(kWhiteSmokeTemplate);

    tank.TrackSpawnDelay = 0.35f;
    tank.gunSound = gun;

    root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
    auto& body = root.AddComponent<engine::Collider2D>();
    body.size = {0.7f, 1.1f};

    engine::GameObject& hull = Point(e, root, "hullRenderer", 0, 0);
    hull.transform().localRotation = 180.f;
    ArtSprite(hull, kind, TankArt::Piece::Hull, player, kHullsLayer);

    engine::GameObject& turret = Point(e, root, "turret", 0, 0);
    turret.transform().localRotation = 180.f;
    ArtSprite(turret, kind, TankArt::Piece::Turret, player, kTurretsLayer);
    const float reach = BarrelReach(kind);
    Point(e, turret, "firepoint", 0, reach);
    Point(e, turret, "shootParticleFirePoint", 0, reach + 0.05f);

    Point(e, root, "defaultTurretPos", 0, 4.f * facing);
    Point(e, root, "Miss1", 1.05f, 0.25f * facing);
    Point(e, root, "Miss2", -1.05f, 0.25f * facing);
    Point(e, root, "BounceDir1", 2.2f, 2.5f * facing);
    Point(e, root, "BounceDir2", -2.2f, 2.5f * facing);
    // Marks drift along their own down axis: turned so that is the ground's way on both sides.
    const float markTurn = player ? 180.f : 0.f;
    Point(e, root, "TrackSpawn1", 0.27f, -0.48f * facing).transform().localRotation = markTurn;
    Point(e, root, "TrackSpawn2", -0.27f, -0.48f * facing).transform().localRotation = markTurn;
    // Popups rise from the tank itself; its bars sit on the field's side of it.
    Point(e, root, "HPPopupSpawnPoint", 0, 0);
    Point(e, root, "whitsmokeresp", 0, 0);

    engine::GameObject& smoke = Point(e, root, "smoke", 0, 0);
    AddFireSmoke(smoke);

    engine::GameObject& ready = Point(e, root, "tankReady", 0, 0);
    AddReadyGlow(ready);

    BuildTankHudParts(e, root, player);
    if (!player) TargetButtonView::Build(e, root, TankArt::OutlineOf(kind), kArtSize);
    root.AddComponent<TankHud>();
}

void BuildWreck(engine::Engine& e, engine::GameObject& root, const TankKind& kind) {
    engine::GameObject& look = Point(e, root, "wreck", 0, 0);
    // Turned like the live hull, so the wreck faces the way its tank did.
    look.transform().localRotation = 180.f;
    ArtSprite(look, kind, TankArt::Piece::Wreck, false, kWrecksLayer);
    AddWreckBlast(Point(e, root, "blast", 0, 0));
    root.AddComponent<DestroyedTank>();
}

// Light guns crack, heavy guns and tank destroyers boom.
engine::AudioClip GunSound(const TankKind& kind, const std::map<std::string, engine::AudioClip>& clips) {
    const char* key = kind.tankClass == "light"                               ? "shot_light"
                      : (kind.tankClass == "heavy" || kind.tankClass == "td") ? "shot_heavy"
                                                                              : "shot_medium";
    auto it = clips.find(key);
    return it == clips.end() ? engine::AudioClip{} : it->second;
}

}  // namespace

void RegisterTankTemplates(engine::Engine& engine, const Catalogue& catalogue,
                           const std::map<std::string, engine::AudioClip>& clips) {
    RegisterBattleEffects(engine);
    engine::Engine* e = &engine;
    for (const TankKind& kind : catalogue.kinds) {
        const engine::AudioClip gun = GunSound(kind, clips);
        engine.templates().Register(
            kind.prefabUP, [e, kind, gun](engine::GameObject& root) { BuildBattleTank(*e, root, kind, true, gun); });
        engine.templates().Register(
            kind.prefabDown, [e, kind, gun](engine::GameObject& root) { BuildBattleTank(*e, root, kind, false, gun); });
        engine.templates().Register(kind.dead, [e, kind](engine::GameObject& root) { BuildWreck(*e, root, kind); });
    }
}

void PrepareBattleTankArt(ArtPreparation& preparation, const TankKind& kind, bool player) {
    TankArt::Prepare(preparation, kind, TankArt::Piece::Hull, player, kArtPixelsW, kArtPixelsH);
    TankArt::Prepare(preparation, kind, TankArt::Piece::Turret, player, kArtPixelsW, kArtPixelsH);
    // Wrecks are drawn alike for both sides (BuildWreck).
    TankArt::Prepare(preparation, kind, TankArt::Piece::Wreck, false, kArtPixelsW, kArtPixelsH);
}

}  // namespace content
