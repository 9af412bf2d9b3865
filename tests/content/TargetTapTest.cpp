// A tap on a computer tank as it is drawn picks it, wherever its idle drift has taken it and
// however its turret has turned, and no neighbour takes it; the battle's top bar lies above the
// computer tanks as drawn, and its buttons away from their tap areas. The drawn tank is read
// from its pictures' pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/TankArt.h"
#include "battle/director/GameManager.h"
#include "battle/shotmenu/TankSelectionScript.h"
#include "battle/tank/TankScript.h"
#include "core/Engine.h"
#include "core/Template.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "engine/render/RenderFixtures.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "scenes/GameContent.h"
#include "scenes/battle/BattleFieldLayout.h"
#include "scenes/battle/BattleHandOff.h"
#include "scenes/shell/Services.h"
#include "shell/SceneTable.h"
#include "support/KeyFeed.h"
#include "support/TestEngine.h"
#include "ui/Button.h"
#include "ui/RectTransform.h"
#include "ui/UiInput.h"
#include "ui/Widget.h"

namespace {

using content::BattleFieldLayout;

// The idle drift keeps a tank within one unit of its slot, overshooting by at most one step.
const std::vector<float> kDrifts{-1.012f, -0.5f, 0.f, 0.5f, 1.012f};
// A computer turret turned toward the far player tank's miss point from the top of its drift is
// turned about 38 degrees; these go past it both ways.
const std::vector<float> kTurretTurns{-40.f, 0.f, 40.f};

// Where a picture is opaque, in fractions of it (x from the left, y down from the top).
std::vector<engine::Vec2> OpaquePoints(const engine::Texture& t, int step) {
    std::vector<engine::Vec2> out;
    const uint32_t* px = t.pixels();
    if (!px) return out;
    for (int y = 0; y < t.height(); y += step) {
        for (int x = 0; x < t.width(); x += step) {
            if ((px[static_cast<size_t>(y) * static_cast<size_t>(t.width()) + static_cast<size_t>(x)] >> 24) > 24) {
                out.push_back({(static_cast<float>(x) + 0.5f) / static_cast<float>(t.width()),
                               (static_cast<float>(y) + 0.5f) / static_cast<float>(t.height())});
            }
        }
    }
    return out;
}

struct Pictures {
    std::vector<engine::Vec2> hull, turret;
};

class TargetTapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<engine::Engine>(testing_support::QuietOptions("target-tap"));
        keys = &testing_support::KeyFeed::Install(*engine);
        content.Register(*engine);
        engine->Build([&] {
            engine::GameObject& camera = engine->CreateGameObject("Main Camera");
            camera.transform().localPosition = {0, BattleFieldLayout::kCameraY, 0};
            camera.AddComponent<engine::Camera>().orthographicSize = BattleFieldLayout::kCameraSize;
        });
        engine::UiInput::Ensure(*engine);
        engine->RunFrame(0);
        // The pictures are read back from the textures' own copies of their pixels.
        art.renderer().textures().KeepPixels(true);
    }

    // The kind's pictures, rasterised as the battle draws them, read back as opaque points.
    const Pictures& PicturesOf(const TankKind& kind) {
        auto it = pictures.find(kind.name);
        if (it != pictures.end()) return it->second;
        Pictures p;
        constexpr int kW = 176, kH = 352, kStep = 4;
        if (engine::Texture* t =
                content::TankArt::Get(art.renderer(), kind, content::TankArt::Piece::Hull, false, kW, kH)) {
            p.hull = OpaquePoints(*t, kStep);
        }
        if (engine::Texture* t =
                content::TankArt::Get(art.renderer(), kind, content::TankArt::Piece::Turret, false, kW, kH)) {
            p.turret = OpaquePoints(*t, kStep);
        }
        return pictures.emplace(kind.name, std::move(p)).first->second;
    }

    // A computer tank of the kind on its column's slot, drifted and turned as given, its target
    // button shown as the director shows it while the player picks.
    TankScript& Place(const TankKind& kind, int column, float drift, float turn) {
        TankScript* tank = nullptr;
        engine->Build([&] {
            const engine::Vec3 at{BattleFieldLayout::kSlotX[static_cast<size_t>(column)],
                                  BattleFieldLayout::kComputerY + drift, 0};
            tank = Instantiate(*engine, kind.prefabDown, at).GetComponent<TankScript>();
        });
        engine->RunFrame(0);  // started
        Pose(*tank, drift, turn);
        tank->TankSelectButton->SetActive(true);
        engine->RunFrame(0);  // the tap areas follow
        return *tank;
    }
    static engine::GameObject& Instantiate(engine::Engine& e, const std::string& name, engine::Vec3 at) {
        return e.Instantiate(e.templates().Get(name), at, 0);
    }
    void Pose(TankScript& tank, float drift, float turn) {
        const float x = tank.transform().position().x;
        tank.transform().SetPosition({x, BattleFieldLayout::kComputerY + drift, 0});
        tank.OriginPos = tank.transform().position();  // no drive back to a slot in the frames that follow
        tank.turret->transform().localRotation = 180.f + turn;
    }

    // Where a point of a piece's picture is on the canvas.
    engine::Vec2 OnCanvas(const engine::GameObject& piece, engine::Vec2 picturePoint) const {
        const engine::Vec2 size = piece.GetComponent<engine::Sprite>()->size;
        const engine::Vec3 local{(picturePoint.x - 0.5f) * size.x, (0.5f - picturePoint.y) * size.y, 0};
        return engine::Camera::main(*engine).WorldToCanvas(piece.transform().TransformPoint(local).xy());
    }
    // Every drawn point of a piece on the canvas: the transform places the picture's centre and its
    // two half axes, which carry every other point (the pieces are turned, never skewed).
    std::vector<engine::Vec2> PieceOnCanvas(const engine::GameObject& piece, const std::vector<engine::Vec2>& points) {
        const engine::Vec2 origin = OnCanvas(piece, {0.5f, 0.5f});
        const engine::Vec2 right = OnCanvas(piece, {1.f, 0.5f}) - origin;  // half the width across
        const engine::Vec2 up = OnCanvas(piece, {0.5f, 0.f}) - origin;     // half the height up
        std::vector<engine::Vec2> out;
        out.reserve(points.size());
        for (engine::Vec2 q : points) out.push_back(origin + right * ((q.x - 0.5f) * 2) + up * ((0.5f - q.y) * 2));
        return out;
    }
    // Every drawn point of the tank on the canvas.
    std::vector<engine::Vec2> DrawnPoints(const TankKind& kind, const TankScript& tank) {
        const Pictures& p = PicturesOf(kind);
        std::vector<engine::Vec2> out = PieceOnCanvas(*tank.hullRenderer, p.hull);
        const std::vector<engine::Vec2> turret = PieceOnCanvas(*tank.turret, p.turret);
        out.insert(out.end(), turret.begin(), turret.end());
        return out;
    }
    static engine::Component* ButtonOf(const TankScript& tank) {
        return tank.TankSelectButton->GetComponent<engine::Button>();
    }
    engine::Component* TapTaker(engine::Vec2 at) {
        engine::Widget* hit = engine::HitTest(*engine, at);
        return engine::PointerHandlerFor(hit ? &hit->gameObject() : nullptr);
    }
    // The canvas rects of the tank's three tap areas.
    static std::vector<engine::RectF> AreasOf(const TankScript& tank) {
        std::vector<engine::RectF> out;
        for (const char* area : {"HullArea", "TurretArea", "BarrelArea"}) {
            out.push_back(tank.TankSelectButton->transform()
                              .Find(area)
                              ->gameObject()
                              .GetComponent<engine::RectTransform>()
                              ->rect());
        }
        return out;
    }
    void Remove(TankScript& tank) {
        engine->Destroy(&tank.gameObject());
        engine->RunFrame(0);
    }

    content::GameContent content = content::LoadGameContent();
    std::unique_ptr<engine::Engine> engine;
    testing_support::KeyFeed* keys = nullptr;
    render_test::SurfaceTarget art{8, 8};
    std::map<std::string, Pictures> pictures;
};

TEST_F(TargetTapTest, EveryDrawnPointOfADriftingEnemyTakesItsTap) {
    for (const TankKind& kind : content.catalogue->kinds) {
        ASSERT_FALSE(PicturesOf(kind).hull.empty()) << kind.name;
        // Three of a kind abreast, so a neighbour swung toward it would be caught taking its taps.
        std::vector<TankScript*> row;
        row.reserve(3);
        for (int column = 0; column < 3; ++column) row.push_back(&Place(kind, column, 0, 0));
        for (float drift : kDrifts) {
            for (float turn : kTurretTurns) {
                for (size_t i = 0; i < row.size(); ++i) Pose(*row[i], i == 1 ? -drift : drift, i == 1 ? -turn : turn);
                engine->RunFrame(0);
                std::vector<std::vector<engine::RectF>> areas;
                areas.reserve(row.size());
                for (TankScript* tank : row) areas.push_back(AreasOf(*tank));
                for (size_t i = 0; i < row.size(); ++i) {
                    const std::vector<engine::Vec2> drawn = DrawnPoints(kind, *row[i]);
                    int missed = 0;
                    engine::Vec2 firstMiss{};
                    for (engine::Vec2 at : drawn) {
                        // Its own areas hold the point and no other tank's does.
                        bool own = false, other = false;
                        for (size_t j = 0; j < row.size(); ++j) {
                            for (const engine::RectF& r : areas[j]) (j == i ? own : other) |= r.Contains(at);
                        }
                        if (own && !other) continue;
                        if (missed++ == 0) firstMiss = at;
                    }
                    EXPECT_EQ(missed, 0) << kind.name << " drifted " << drift << ", turret turned " << turn
                                         << ": first missed at " << firstMiss.x << "," << firstMiss.y;
                    // And the engine's own hit test agrees, on a few of the points.
                    if (turn == 0) {
                        for (size_t k = 0; k < drawn.size(); k += drawn.size() / 3 + 1) {
                            EXPECT_EQ(TapTaker(drawn[k]), ButtonOf(*row[i])) << kind.name << " point " << k;
                        }
                    }
                }
            }
        }
        for (TankScript* tank : row) Remove(*tank);
    }
}

TEST_F(TargetTapTest, ATapOnTheBarrelTipOrTheHullsRearPicksTheTank) {
    const TankKind& kind = content.catalogue->kinds.back();
    for (float drift : {-1.f, 0.f, 1.f}) {
        TankScript& tank = Place(kind, 1, drift, 30);
        int clicks = 0;
        ButtonOf(tank)->gameObject().GetComponent<engine::Button>()->AddListener([&] { ++clicks; });
        const Pictures& p = PicturesOf(kind);
        // The turret picture's topmost point is the muzzle; the hull picture's lowest its rear.
        engine::Vec2 tip = p.turret.front(), rear = p.hull.back();
        for (engine::Vec2 at : {OnCanvas(*tank.turret, tip), OnCanvas(*tank.hullRenderer, rear)}) {
            keys->Frame(*engine, [at](engine::Input& in) {
                in.PointerDown(at);
                in.PointerUp(at);
            });
        }
        EXPECT_EQ(clicks, 2) << "drifted " << drift;
        Remove(tank);
    }
}

// The battle's top bar as the battle scene lays it out: the bar, its buttons, and the canvas line
// under which the computer's row of tanks is drawn (its slots at the top of their drift, the
// longest hull), read from the scene's own camera and slots.
struct TopBar {
    engine::RectF bar;
    std::map<std::string, engine::RectF> buttons;
    float computerRowTop = 0;
};

TopBar BattleTopBar(const content::GameContent& content) {
    engine::Engine e(testing_support::QuietOptions("battle-buttons"));
    content.Register(e);
    content::BuildServices(e, content);
    e.RunFrame(0);
    Storage& st = *Storage::instance;
    content::BattleHandOff::HandOff(st, 1,
                                    content::BattleHandOff::Team(st, e, content::BattleHandOff::StartingTeamNames()));
    e.scenes().LoadScene(SceneTable::Index(SceneId::Battle));
    e.RunFrame(0);
    TopBar top;
    if (engine::GameObject* bar = e.Find("Canvas/TopBar")) top.bar = bar->GetComponent<engine::RectTransform>()->rect();
    for (const char* name : {"Back", "Pause", "AutoPlay", "Speed"}) {
        engine::GameObject* b = e.Find(std::string("Canvas/") + name);
        if (b) top.buttons[name] = b->GetComponent<engine::RectTransform>()->rect();
    }
    const engine::Camera& camera = engine::Camera::main(e);
    top.computerRowTop = 1920;
    for (const Position& slot : GameManager::instance->TransformsDOWN) {
        const engine::Vec2 at = slot.position->transform().position().xy();
        const float rowTop =
            camera.WorldToCanvas({at.x, at.y + BattleFieldLayout::kDrift + BattleFieldLayout::kLongestHull}).y;
        top.computerRowTop = std::min(top.computerRowTop, rowTop);
    }
    return top;
}

bool Overlap(engine::RectF a, engine::RectF b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(engine::RectF inner, engine::RectF outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The buttons over the battle stand on the top bar, above the row where the computer's tanks drift
// and explode: no drawn point of any kind, drifted and turned as far as it gets in any column, lies
// under the bar, and no tap area reaches a button. (A reinforcement drives in under the bar on its
// way to its slot; the bar takes the taps there.)
TEST_F(TargetTapTest, TheTopBarsButtonsStandAboveTheRowWhereEnemiesDriftAndExplode) {
    const TopBar top = BattleTopBar(content);
    ASSERT_GT(top.bar.h, 0.f) << "the battle has a top bar";
    ASSERT_EQ(top.buttons.size(), 4u) << "Back, Pause, AutoPlay and Speed";
    constexpr float kRounding = 0.01f;
    for (const auto& [name, rect] : top.buttons) {
        EXPECT_GE(rect.h, 120.f) << name << " is a finger's size";
        EXPECT_GE(rect.w, 120.f) << name;
        EXPECT_TRUE(Inside(rect, top.bar)) << name << " stands on the bar";
        EXPECT_LE(rect.y + rect.h, top.computerRowTop + kRounding) << name << " lies above the computer's row";
        for (const auto& [other, otherRect] : top.buttons) {
            if (other != name) {
                EXPECT_FALSE(Overlap(rect, otherRect)) << name << " and " << other;
            }
        }
    }
    EXPECT_LE(top.bar.y + top.bar.h, top.computerRowTop + kRounding) << "the bar ends above the row";
    for (const TankKind& kind : content.catalogue->kinds) {
        for (int column = 0; column < 3; ++column) {
            TankScript& tank = Place(kind, column, 0, 0);
            for (float drift : kDrifts) {
                for (float turn : kTurretTurns) {
                    Pose(tank, drift, turn);
                    engine->RunFrame(0);
                    const std::string where = kind.name + " in column " + std::to_string(column) + " drifted " +
                                              std::to_string(drift) + ", turned " + std::to_string(turn);
                    int under = 0;
                    for (engine::Vec2 at : DrawnPoints(kind, tank)) under += top.bar.Contains(at) ? 1 : 0;
                    EXPECT_EQ(under, 0) << where << ": drawn under the top bar";
                    for (const engine::RectF& r : AreasOf(tank)) {
                        for (const auto& [name, rect] : top.buttons) {
                            EXPECT_FALSE(Overlap(r, rect)) << where << ": a tap area under " << name;
                        }
                    }
                }
            }
            Remove(tank);
        }
    }
}

// The layout's widest hull is the widest the catalogue holds.
TEST_F(TargetTapTest, NoKindIsWiderThanTheLanesAllowFor) {
    for (const TankKind& kind : content.catalogue->kinds) {
        const content::TankArt::Outline o = content::TankArt::OutlineOf(kind);
        const float halfWidth = o.hull.w / 2 * 0.9f;  // the hull picture is 0.9 units wide
        EXPECT_LE(halfWidth, BattleFieldLayout::kWidestHull) << kind.name;
        // And every opaque pixel of its hull picture lies inside the outline.
        for (engine::Vec2 p : PicturesOf(kind).hull) {
            EXPECT_TRUE(p.x >= o.hull.x && p.x <= o.hull.x + o.hull.w && p.y >= o.hull.y && p.y <= o.hull.y + o.hull.h)
                << kind.name << " at " << p.x << "," << p.y;
        }
    }
}

}  // namespace
