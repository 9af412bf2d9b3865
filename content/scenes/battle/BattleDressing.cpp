#include "scenes/battle/BattleDressing.h"

#include <string>
#include <vector>

#include "art/SceneryArt.h"
#include "battle/scenery/ESScript.h"
#include "battle/scenery/GrassSpawner.h"
#include "battle/scenery/SceneryFadeIn.h"
#include "battle/scenery/TScript.h"
#include "core/Engine.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/Sprite.h"
#include "scenes/battle/BattleLayers.h"
#include "scenes/battle/SceneryWarmup.h"

namespace content {

namespace {

// Registered by the first battle scene and reused by later ones: a name registered again keeps
// its old factory alive for good, so registering per battle would grow without end.
const engine::Template& Once(engine::TemplateRegistry& r, const std::string& name, engine::Template::Builder b) {
    if (const engine::Template* t = r.Find(name)) return *t;
    return r.Register(name, std::move(b));
}

using Piece = SceneryArt::Piece;

// The camera shows y from about -5 to 5.5; scenery enters just beyond the top edge and lives
// long enough to leave past the bottom one at the ground's pace of 1 unit a second.
constexpr float kEntryY = 6.4f;
constexpr float kCrossingLife = 13.5f;
// Bushes for the player's lanes appear between the two lines, fading in.
constexpr float kMidfieldY = 0.5f;

// Layers within the ground: the field, then earth, then the cover that track marks run over.
constexpr int kFieldOrder = 1, kEarthOrder = 2, kCoverOrder = 3;

struct Look {
    Piece piece;
    int variant;
};

// Successive copies of a template take the piece's looks in turn, and round things a turn of
// their own, so a row of bushes never looks stamped.
Look NextLook(Piece piece, int& counter) {
    const int n = counter++;
    return {piece, n % SceneryArt::Variants(piece)};
}

engine::Sprite& LookSprite(engine::Engine& e, engine::GameObject& root, Look look, int layer, int order, float turn) {
    engine::GameObject& o = e.CreateGameObject("look", &root);
    o.transform().localRotation = turn;
    auto& sprite = o.AddComponent<engine::Sprite>();
    sprite.size = SceneryArt::Size(look.piece);
    sprite.sortingLayer = layer;
    sprite.sortingOrder = order;
    sprite.textureSource = [look](engine::Renderer& r) { return SceneryArt::Get(r, look.piece, look.variant); };
    return sprite;
}

// Lying scenery: drifts and goes, touches nothing.
void Lying(engine::Engine& e, engine::GameObject& root, Look look, int order, float turn) {
    root.SetTag("Envroment");
    LookSprite(e, root, look, kGroundLayer, order, turn);
    root.AddComponent<TScript>().DisapearTime = kCrossingLife;
}

// An obstacle: drifts and, when it runs into a tank (or anything but a shell), gives way to its
// crushed look. Shells fly over it.
void Obstacle(engine::Engine& e, engine::GameObject& root, Look look, const engine::Template* crushed,
              engine::Vec2 area, float turn) {
    root.SetTag("Envroment");
    LookSprite(e, root, look, kSceneryLayer, 0, turn);
    auto& scenery = root.AddComponent<TScript>();
    scenery.DisapearTime = kCrossingLife;
    scenery.destroyed = crushed;
    root.AddComponent<engine::Rigidbody2D>().bodyType = engine::Rigidbody2D::BodyType::Dynamic;
    auto& collider = root.AddComponent<engine::Collider2D>();
    collider.size = area;
    collider.isTrigger = true;
}

struct Templates {
    const engine::Template* bush;
    const engine::Template* terrain;
    std::vector<const engine::Template*> obstacles;
    std::vector<const engine::Template*> cover;
};

const engine::Template& RegisterObstacle(engine::Engine& e, const char* name, Piece piece, Piece crushedPiece,
                                         engine::Vec2 area, bool turns) {
    engine::Engine* ep = &e;
    auto& registry = e.templates();
    const std::string crushedName = std::string(name) + "_crushed";
    const engine::Template& crushed =
        Once(registry, crushedName, [ep, crushedPiece, turns, n = 0](engine::GameObject& root) mutable {
            root.SetTag("Envroment");
            const Look look = NextLook(crushedPiece, n);
            LookSprite(*ep, root, look, kSceneryLayer, -1, turns ? static_cast<float>((n * 97) % 360) : 0.f);
            root.AddComponent<TScript>().DisapearTime = kCrossingLife;
        });
    return Once(registry, name, [ep, piece, area, turns, crushed = &crushed, n = 0](engine::GameObject& root) mutable {
        const Look look = NextLook(piece, n);
        Obstacle(*ep, root, look, crushed, area, turns ? static_cast<float>((n * 137) % 360) : 0.f);
    });
}

Templates RegisterScenery(engine::Engine& e) {
    engine::Engine* ep = &e;
    auto& registry = e.templates();
    Templates t;
    t.bush = &RegisterObstacle(e, "scenery_bush", Piece::Bush, Piece::BushCrushed, {0.6f, 0.6f}, true);
    const engine::Template& tree =
        RegisterObstacle(e, "scenery_tree", Piece::Tree, Piece::TreeCrushed, {0.8f, 0.8f}, true);
    const engine::Template& rock =
        RegisterObstacle(e, "scenery_rock", Piece::Rock, Piece::RockCrushed, {0.5f, 0.4f}, true);
    const engine::Template& fence =
        RegisterObstacle(e, "scenery_fence", Piece::Fence, Piece::FenceCrushed, {1.4f, 0.25f}, false);
    const engine::Template& house =
        RegisterObstacle(e, "scenery_house", Piece::House, Piece::HouseCrushed, {1.1f, 0.9f}, false);
    // The draw never reaches the last entry, so it repeats the first rather than sit unused.
    t.obstacles = {&tree, &rock, &fence, &tree, &house, &rock, &tree};
    t.terrain = &Once(registry, "terrain_patch", [ep, n = 0](engine::GameObject& root) mutable {
        const Look look = NextLook(Piece::EarthPatch, n);
        Lying(*ep, root, look, kEarthOrder, static_cast<float>((n * 53) % 40) - 20.f);
    });
    const engine::Template& cover = Once(registry, "ground_cover", [ep, n = 0](engine::GameObject& root) mutable {
        const Look look = NextLook(Piece::GroundCover, n);
        Lying(*ep, root, look, kCoverOrder, static_cast<float>((n * 71) % 360));
    });
    t.cover = {&cover, &cover};
    return t;
}

// A player-side bush appears in the open field, so it fades in rather than pop up.
void RegisterMidfieldBush(engine::Engine& e, Templates& t) {
    const engine::Template* bush = t.bush;
    t.bush = &Once(e.templates(), "scenery_bush_midfield", [bush](engine::GameObject& root) {
        bush->Build(root);
        root.AddComponent<SceneryFadeIn>();
    });
}

ESScript& Spawner(engine::Engine& e, engine::GameObject& parent, const char* name, float x, float y) {
    engine::GameObject& o = e.CreateGameObject(name, &parent);
    o.transform().localPosition = {x, y, 0};
    return o.AddComponent<ESScript>();
}

void BuildField(engine::Engine& e, engine::GameObject& parent) {
    // Three stretches stacked one spacing apart above the camera's centre; each runs down three
    // spacings and starts again at the top with a new look, so the field never ends.
    engine::GameObject& field = e.CreateGameObject("Field", &parent);
    field.transform().localPosition = {0, 1.5f * SceneryArt::kFieldSpacing, 0};
    auto& grass = field.AddComponent<GrassSpawner>();
    grass.speed = -1;
    grass.yPosToGoToSpawn = -3 * SceneryArt::kFieldSpacing;
    for (int v = 0; v < SceneryArt::Variants(Piece::Field); ++v) {
        grass.grassModels.push_back(
            {"field" + std::to_string(v), [v](engine::Renderer& r) { return SceneryArt::Get(r, Piece::Field, v); }});
    }
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& tile = e.CreateGameObject("Tile" + std::to_string(i + 1), &field);
        tile.transform().localPosition = {0, -static_cast<float>(i) * SceneryArt::kFieldSpacing, 0};
        auto& sprite = tile.AddComponent<engine::Sprite>();
        sprite.size = SceneryArt::Size(Piece::Field);
        sprite.sortingLayer = kGroundLayer;
        sprite.sortingOrder = kFieldOrder;
        grass.tiles.push_back(tile);
    }
}

}  // namespace

void BuildBattleDressing(engine::Engine& engine) {
    Templates t = RegisterScenery(engine);
    engine::GameObject& root = engine.CreateGameObject("Dressing");
    root.AddComponent<SceneryWarmup>();
    BuildField(engine, root);

    ESScript& terrain = Spawner(engine, root, "TerrainSpawner", 0, 0);
    terrain.spawnterrain = true;
    terrain.terrarin = t.terrain;
    terrain.minimum = 5;
    terrain.maximum = 8;
    for (const engine::Vec3 at : {engine::Vec3{-1.5f, kEntryY + 0.4f, 0}, engine::Vec3{1.6f, kEntryY + 1.6f, 0}}) {
        engine::GameObject& point = engine.CreateGameObject("TerrainPoint", &terrain.gameObject());
        point.transform().SetPosition(at);
        terrain.lista.push_back(point);
    }

    ESScript& obstacles = Spawner(engine, root, "SceneryDrop", 0, kEntryY);
    obstacles.EnviromentObcjets = t.obstacles;
    obstacles.MaxSpawnDistance = 2.4f;
    obstacles.minimum = 2.2f;
    obstacles.maximum = 3.6f;

    ESScript& cover = Spawner(engine, root, "GroundCoverDrop", 0, kEntryY);
    cover.EnviromentObcjets = t.cover;
    cover.MaxSpawnDistance = 2.6f;
    cover.minimum = 1.2f;
    cover.maximum = 2;

    ESScript& ahead = Spawner(engine, root, "BushesAhead", 0, kEntryY);
    ahead.bush = t.bush;
    ahead.TopOrDown = false;

    RegisterMidfieldBush(engine, t);
    ESScript& behind = Spawner(engine, root, "BushesBehind", 0, kMidfieldY);
    behind.bush = t.bush;
    behind.TopOrDown = true;
}

}  // namespace content
