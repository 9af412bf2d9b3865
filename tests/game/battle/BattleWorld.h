#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/director/BattleEndPanel.h"
#include "battle/director/GameManager.h"
#include "battle/director/TutorialOverlay.h"
#include "battle/shell/BulletScript.h"
#include "battle/tank/ShotResult.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "data/Tank.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "support/StandAloneStore.h"
#include "support/TestEngine.h"

namespace battle_test {

// A battle scene built in code: the store, a director with three slots per side, tank templates
// with every child point the rules use, a shell and a wreck. Player slots stand at the bottom
// turned 180 degrees (their up axis toward decreasing y, which keeps the idle drift bounded),
// computer slots at the top.
class BattleWorld {
public:
    engine::Engine engine{testing_support::QuietOptions("battle")};
    Storage* store = nullptr;
    GameManager* gm = nullptr;
    BattleEndPanel* panel = nullptr;
    TutorialOverlay* overlay = nullptr;
    const engine::Template* up = nullptr;
    const engine::Template* down = nullptr;
    const engine::Template* shell = nullptr;
    const engine::Template* wreck = nullptr;

    BattleWorld() {
        wreck = &engine.templates().Register("wreck", [](engine::GameObject&) {});
        shell = &engine.templates().Register("shell", [](engine::GameObject& root) {
            root.AddComponent<BulletScript>();
            auto& c = root.AddComponent<engine::Collider2D>();
            c.shape = engine::Collider2D::Shape::Circle;
            c.radius = 0.1f;
            c.isTrigger = true;
            root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Dynamic;
        });
        up = &RegisterTank("tank-up", true);
        down = &RegisterTank("tank-down", false);
        engine.Build([&] {
            store = &engine.CreateGameObject("Storage").AddComponent<Storage>();
            testing_support::LinkToNothing(*store);
        });
        engine.RunFrames(1);  // the store starts, which raises Tutorial
        store->Tutorial = false;
    }

    const engine::Template& RegisterTank(const std::string& name, bool player) {
        return engine.templates().Register(name, [this, player](engine::GameObject& root) {
            auto& e = root.engine();
            auto child = [&](const char* n, engine::GameObject& parent, engine::Vec3 at) -> engine::GameObject& {
                auto& o = e.CreateGameObject(n, &parent);
                o.transform().localPosition = at;
                return o;
            };
            // Local "ahead" is -y for a player tank (turned 180) so that ahead is +y in the world.
            const float ahead = player ? -1.f : 1.f;
            auto& turret = child("turret", root, {0, 0});
            turret.transform().localRotation = player ? 180.f : 0.f;
            child("firepoint", turret, {0, 0.7f});
            child("defaultTurretPos", root, {0, 2 * ahead});
            child("Miss1", root, {1.6f, 0});
            child("BounceDir1", root, {-1, ahead});
            child("BounceDir2", root, {1, ahead});
            child("TrackSpawn1", root, {-0.3f, 0});
            child("TrackSpawn2", root, {0.3f, 0});
            for (const char* n :
                 {"tankReady", "TankSelectButton", "TankInFireImage", "AmmorackHitImage", "GunDestroyedImage",
                  "TankInFireImagePattern", "AmmorackHitImagePattern", "GunDestroyedImagePattern", "smoke",
                  "HPPopupSpawnPoint", "whitsmokeresp", "shootParticleFirePoint", "monkey-wrench", "Sheeld",
                  "BetterDurability", "inspiration", "focus", "stun"}) {
                child(n, root, {0, 0});
            }
            auto& ts = root.AddComponent<TankScript>();
            ts.shellPrefab = shell;
            auto& c = root.AddComponent<engine::Collider2D>();
            c.size = {1, 1};
            root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Kinematic;
            for (const char* n : {"monkey-wrench", "Sheeld", "BetterDurability", "inspiration", "focus", "stun"}) {
                root.transform().Find(n)->gameObject().SetActive(false);
            }
        });
    }

    std::shared_ptr<Tank> Record(const std::string& name, int32_t hp = 720, int32_t damage = 90, int32_t precision = 65,
                                 int32_t armor = 75, float reload = 7, int32_t penetration = 75,
                                 std::string perk1 = "none", std::string perk2 = "none", std::string passive = "none",
                                 int32_t reward = 100) const {
        auto t = std::make_shared<Tank>();
        t->name = name;
        t->Health = hp;
        t->Damage = damage;
        t->Precision = precision;
        t->Armor = armor;
        t->ReloadTime = reload;
        t->Penetration = penetration;
        t->perk1 = std::move(perk1);
        t->perk2 = std::move(perk2);
        t->passiveperk = std::move(passive);
        t->RewardForDestroy = reward;
        t->prefabUP = up;
        t->prefabDown = down;
        t->dead = wreck;
        return t;
    }

    // Builds the director and its slots; the battle starts in the next frame.
    void Build(int slots = 3) {
        engine.Build([&] {
            auto& root = engine.CreateGameObject("GameManager");
            gm = &root.AddComponent<GameManager>();
            panel = &engine.CreateGameObject("EndBattlePanel").AddComponent<BattleEndPanel>();
            overlay = &engine.CreateGameObject("Tutorial").AddComponent<TutorialOverlay>();
            gm->endbattlepanel = panel;
            gm->tutorial = overlay;
            for (int i = 0; i < slots; ++i) {
                const float x = -2.5f + 2.5f * static_cast<float>(i);
                gm->TransformsUP.push_back(Slot("up" + std::to_string(i), {x, -4}, {x, -7}, 180));
                gm->TransformsDOWN.push_back(Slot("down" + std::to_string(i), {x, 4}, {x, 7}, 0));
            }
        });
    }

    // Builds and starts: both teams spawned and registered with the director.
    void Start(int slots = 3) {
        Build(slots);
        engine.RunFrames(2);
    }

    // Runs frames until the condition holds or the game seconds run out; true when it held.
    template <class F>
    bool RunUntil(F&& done, float seconds) {
        const int frames = static_cast<int>(seconds / engine.options().frameTime) + 1;
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            engine.RunFrame(engine.options().frameTime);
        }
        return done();
    }

    // A tank outside the slots, for rules tried one by one; it starts (and registers) in the next frame.
    TankScript& Spawn(bool player, engine::Vec3 at) {
        auto& o = engine.Instantiate(player ? *up : *down, at, player ? 180.f : 0.f);
        auto& ts = *o.GetComponent<TankScript>();
        ts.PlayerControlled = player;
        ts.OriginPos = at;
        ts.DeadPrefab = wreck;
        return ts;
    }

    TankScript& Player(size_t i) { return *gm->PlayerTanks.at(i); }
    TankScript& Enemy(size_t i) { return *gm->AITanks.at(i); }

private:
    Position Slot(const std::string& name, engine::Vec3 at, engine::Vec3 spawn, float rotation) {
        Position p;
        auto& point = engine.CreateGameObject(name);
        point.transform().SetPosition(at);
        point.transform().SetRotation(rotation);
        auto& spawnPoint = engine.CreateGameObject(name + "-spawn");
        spawnPoint.transform().SetPosition(spawn);
        spawnPoint.transform().SetRotation(rotation);
        p.position = &point;
        p.positionSpawn = &spawnPoint;
        return p;
    }
};

}  // namespace battle_test
