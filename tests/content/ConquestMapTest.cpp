// The conquest map's drawing and touch: the regions drawn from the territories' positions tile the
// map, a tap lands on the territory drawn under it at any zoom, and a skirmish's shells each meet
// their own target first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/ConquestMapGeometry.h"
#include "conquest/CQBullet.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/CatalogueTerritory.h"
#include "platform/Input.h"
#include "render/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/menu/conquest/ConquestMapLayout.h"
#include "scenes/menu/conquest/ConquestMapTouch.h"
#include "scenes/menu/conquest/ConquestMapView.h"
#include "support/TestEngine.h"

namespace {

using content::ConquestMapGeometry;
using content::ConquestMapLayout;
using content::ConquestMapView;
using engine::Vec2;

// The catalogue is loaded once and shared by all the tests. The static pointer keeps it alive
// after the loaded content around it is gone, so the reference stays valid.
const Catalogue& Cat() {
    static const std::shared_ptr<const Catalogue> cat = content::LoadGameContent().catalogue;
    return *cat;
}

// Kept in catalogue order, so region i of a geometry built from these sites belongs to territory
// i. The tests below compare the indices directly.
std::vector<Vec2> Sites() {
    std::vector<Vec2> sites;
    for (const CatalogueTerritory& t : Cat().territories) sites.push_back(t.position);
    return sites;
}

// Projects the point onto the line and clamps to the ends. For a = (0, 0) and b = (10, 0), the
// point (3, 4) gives t = 0.3 and distance 4, while (13, 4) gives t = 1.3, clamped to 1, and
// distance 5 from b. The ends must differ, since their squared distance is the divisor.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
    const Vec2 nearest = a + ab * t;
    return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

TEST(ConquestMapTest, RegionsTileTheMapWithoutGapsOrOverlaps) {
    const ConquestMapGeometry map(Cat().conquestMap, Sites());
    ASSERT_EQ(map.size(), 9u);
    int off = 0, doubled = 0;
    // An uneven step, so no sample sits exactly on a border vertex.
    for (float x = -537.3f; x < 540; x += 13.7f) {
        for (float y = -957.1f; y < 960; y += 14.3f) {
            int holders = 0;
            // Asks every region separately instead of using RegionAt, which returns a single index
            // and so could not reveal an overlap.
            for (size_t i = 0; i < map.size(); ++i) holders += ConquestMapGeometry::Inside(map.Region(i), {x, y});
            off += holders == 0;
            doubled += holders > 1;
        }
    }
    EXPECT_EQ(off, 0) << "points of the map in no region";
    EXPECT_EQ(doubled, 0) << "points in two regions";
}

TEST(ConquestMapTest, EachTerritoryStandsInItsOwnRegionWithNeighbours) {
    const std::vector<Vec2> sites = Sites();
    const ConquestMapGeometry map(Cat().conquestMap, sites);
    for (size_t i = 0; i < sites.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(map.RegionAt(sites[i]), static_cast<int>(i));
        // Its skirmish is staged on its own land too.
        const CatalogueTerritory& t = Cat().territories[i];
        // These points are offsets from the territory's position, so they are added to its site
        // before the lookup.
        for (Vec2 point : {t.f1, t.f2, t.f3, t.d1, t.d2, t.d3}) {
            EXPECT_EQ(map.RegionAt(sites[i] + ConquestMapLayout::SkirmishPoint(point)), static_cast<int>(i));
        }
        // A border is stored as one pair of indices, and the territory may be either member of it.
        const bool bordered = std::any_of(map.Neighbours().begin(), map.Neighbours().end(),
                                          [&](auto pair) { return pair.first == i || pair.second == i; });
        EXPECT_TRUE(bordered);
    }
    EXPECT_EQ(map.RegionAt({600, 0}), -1) << "off the map";
}

TEST(ConquestMapTest, EveryShellMeetsItsOwnTargetFirstAndInTime) {
    for (const CatalogueTerritory& t : Cat().territories) {
        SCOPED_TRACE(t.tname);
        const auto at = [](Vec2 p) { return ConquestMapLayout::SkirmishPoint(p); };
        const Vec2 f1 = at(t.f1), f2 = at(t.f2), f3 = at(t.f3), d1 = at(t.d1), d2 = at(t.d2), d3 = at(t.d3);
        // Who shoots whom: D1 -> A3, D2 -> A1, D3 -> A2, A1 -> D1, A2 -> D2, A3 -> D3.
        const std::pair<Vec2, Vec2> shots[] = {{d1, f3}, {d2, f1}, {d3, f2}, {f1, d1}, {f2, d2}, {f3, d3}};
        const std::vector<Vec2> tanks = {f1, f2, f3, d1, d2, d3};
        // Half a tank's width and a shell's, with room to spare.
        const float clearance = ConquestMapLayout::kTankArt.x / 2 + 8;
        for (const auto& [from, to] : shots) {
            // Distance over speed is the flight time, so this caps every flight at two time units
            // of kSpeed.
            EXPECT_LE(std::hypot(to.x - from.x, to.y - from.y), CQBullet::kSpeed * 2)
                << "the hit must come soon after the shots, long before a fading target is gone";
            for (Vec2 other : tanks) {
                // The shooter and its target lie on the path by definition. Exact comparison is
                // enough here, as the shots and the tank list copy the same six points.
                if ((other.x == from.x && other.y == from.y) || (other.x == to.x && other.y == to.y)) continue;
                EXPECT_GT(DistanceToSegment(other, from, to), clearance);
            }
        }
    }
}

// The map view built as in the game but without the menu around it. The touch component is wired
// by hand to the same camera, map and geometry the view was built with, so what is drawn and what
// is picked can be compared.
struct MapWorld {
    engine::Engine engine{testing_support::QuietOptions("cqmap")};
    ConquestMapView::Parts parts;
    content::ConquestMapTouch* touch = nullptr;

    MapWorld() {
        engine.Build([&] {
            parts = ConquestMapView::Build(engine, Cat());
            parts.camera->SetActive(true);
            parts.map->SetActive(true);
            touch = &engine.CreateGameObject("Touch").AddComponent<content::ConquestMapTouch>();
            touch->camera = parts.camera->GetComponent<engine::Camera>();
            touch->map = parts.map;
            touch->geometry = parts.geometry;
        });
    }
    engine::Camera& camera() { return *parts.camera->GetComponent<engine::Camera>(); }
};

TEST(ConquestMapTest, ATapPicksTheTerritoryDrawnUnderItAtEveryZoomAndPan) {
    MapWorld w;
    struct Case {
        float zoom;
        Vec2 camera;
    };
    for (const Case c : {Case{1, {0, 0}}, Case{0.8f, {0, 0}}, Case{1.6f, {120, -300}}}) {
        SCOPED_TRACE(c.zoom);
        // No frame runs after the zoom and camera are set, so the lookup sees exactly these
        // values.
        w.parts.map->transform().localScale = {c.zoom, c.zoom, c.zoom};
        w.parts.camera->transform().SetPosition({c.camera.x, c.camera.y, 0});
        for (size_t i = 0; i < w.parts.territories.size(); ++i) {
            const Vec2 drawnAt = w.camera().WorldToCanvas(w.parts.territories[i].object->transform().position().xy());
            // A zoomed-in view leaves some territories off screen, where no tap can land. At zoom
            // 1.6 with the camera at x = 120, a site at x = -300 is drawn at -480, which is 600
            // left of the centre and past the half width of 540.
            if (!engine::RectF{0, 0, 1080, 1920}.Contains(drawnAt)) continue;
            EXPECT_EQ(w.touch->TerritoryAt(drawnAt), static_cast<int>(i));
        }
    }
}

TEST(ConquestMapTest, TheViewStaysOnTheMapAndCentresWhenItAllFits) {
    MapWorld w;
    w.parts.map->transform().localScale = {1.6f, 1.6f, 1.6f};
    // Far beyond the map on both axes. The view is pulled back while a frame runs, so the position
    // is read only after one.
    w.parts.camera->transform().SetPosition({5000, -5000, 0});
    w.engine.RunFrames(1);
    const Vec2 at = w.parts.camera->transform().position().xy();
    // The zoomed map is 1728 x 3072; the screen shows 1080 x 1920 of it.
    ASSERT_EQ(Cat().conquestMap.x, 1080);
    // The expected limits below are worked out from this size, so a different map stops the test
    // here instead of failing with puzzling numbers.
    ASSERT_EQ(Cat().conquestMap.y, 1920);
    // Half of what does not fit: the camera may go 324 sideways and 576 up or down before the
    // screen's edge meets the map's.
    EXPECT_NEAR(at.x, (1728 - 1080) / 2.f, 0.01f);
    EXPECT_NEAR(at.y, -(3072 - 1920) / 2.f, 0.01f);

    // At 0.8 the map is 864 x 1536, smaller than the screen both ways, so the camera must return
    // from the corner it was left in to the centre.
    w.parts.map->transform().localScale = {0.8f, 0.8f, 0.8f};
    w.engine.RunFrames(1);
    EXPECT_NEAR(w.parts.camera->transform().position().x, 0, 0.01f);
    EXPECT_NEAR(w.parts.camera->transform().position().y, 0, 0.01f);
}

}  // namespace
