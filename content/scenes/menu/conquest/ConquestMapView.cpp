/*
 * Builds the world side of the conquest map: a camera, a map root, the sea, and for each catalogue
 * territory an object holding its painted region, its badge and its skirmish points. The sea and
 * the territories hang under the map root, so scaling that one object zooms their positions
 * together. One geometry, computed from all the sites, is shared by the region painters and handed
 * back for hit tests. Index i means the same territory in the catalogue, the geometry and the
 * returned list, so their order must not diverge. Tier, health and power texts start empty.
 */
#include "scenes/menu/conquest/ConquestMapView.h"

#include <algorithm>
#include <cmath>

#include "art/ConquestMapArt.h"
#include "art/ConquestMapGeometry.h"
#include "core/Engine.h"
#include "data/Catalogue.h"
#include "data/CatalogueTerritory.h"
#include "render/Camera.h"
#include "render/Sprite.h"
#include "scenes/menu/conquest/ConquestMapLayout.h"
#include "scenes/menu/conquest/TerritoryMapLook.h"
#include "scenes/shell/UiBuilder.h"
#include "ui/Canvas.h"
#include "ui/Column.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/LayoutRect.h"
#include "ui/RectTransform.h"
#include "ui/Row.h"
#include "ui/UiStyle.h"

namespace content {

using engine::LayoutRect;
using engine::UiStyle;
using L = ConquestMapLayout;

namespace {

// Regions are drawn for the closest zoom, so they stay sharp there.
constexpr float kArtZoom = 1.6f;
constexpr int kMaxArtPixels = 2048;
constexpr engine::Vec2 kBadgeSize{312, 228};
constexpr float kBadgeRise = 70;
constexpr float kFlagW = 84, kFlagH = 56;

// Texture pixels for a length in map units: 500 units give 800 pixels, 1600 would give 2560 and
// are held at 2048, and 5 are raised to 16. Each side is clamped on its own.
int ArtPixels(float units) {
    return std::clamp(static_cast<int>(std::ceil(units * kArtZoom)), 16, kMaxArtPixels);
}

// The point is local to the parent, so it moves and scales with it.
engine::GameObject& Point(engine::Engine& e, engine::GameObject& parent, const std::string& name, engine::Vec2 at) {
    engine::GameObject& o = e.CreateGameObject(name, &parent);
    o.transform().localPosition = {at.x, at.y, 0};
    return o;
}

engine::Sprite& Sea(engine::Engine& e, engine::GameObject& map, engine::Vec2 mapSize) {
    engine::GameObject& o = Point(e, map, "Sea", {0, 0});
    auto& sea = o.AddComponent<engine::Sprite>();
    sea.sortingLayer = ConquestMapView::kSeaLayer;
    // The margin is added on both sides: a map of 1000 by 2000 gets a sea of 1960 by 2960.
    sea.size = mapSize + engine::Vec2{2 * L::kFrameMargin, 2 * L::kFrameMargin};
    // Half the pixel density of the regions: a side of 1960 units gets 1568 pixels, where full
    // density would run into the cap.
    const int w = ArtPixels(sea.size.x / 2), h = ArtPixels(sea.size.y / 2);
    // The painter runs later, when there is a renderer, so it keeps copies and no references to
    // this call's locals.
    sea.textureSource = [mapSize, w, h](engine::Renderer& r) {
        return ConquestMapArt::Frame(r, mapSize, L::kFrameMargin, w, h);
    };
    return sea;
}

engine::Sprite& Region(engine::Engine& e, engine::GameObject& territory, engine::Vec2 site,
                       const std::shared_ptr<const ConquestMapGeometry>& map, size_t i) {
    // Bounds are in map coordinates but the sprite hangs under the territory, so the site is
    // subtracted. For a site at (100, 200) and bounds at (50, 150) sized 200 by 160, the centre is
    // (150, 230) and the local offset (50, 30).
    const engine::RectF b = map->Bounds(i);
    const engine::Vec2 centre{b.x + b.w / 2, b.y + b.h / 2};
    engine::GameObject& o = Point(e, territory, "Region", centre - site);
    auto& region = o.AddComponent<engine::Sprite>();
    region.sortingLayer = ConquestMapView::kLandLayer;
    region.size = {b.w, b.h};
    const int w = ArtPixels(b.w), h = ArtPixels(b.h);
    // Capturing the shared pointer keeps the geometry alive as long as the painter may need it.
    region.textureSource = [map, i, w, h](engine::Renderer& r) { return ConquestMapArt::Region(r, *map, i, w, h); };
    return region;
}

// The badge on the territory: a world canvas, so it keeps its size at any zoom and stays readable.
void Badge(UiBuilder& ui, engine::Engine& e, ConquestMapView::Territory& t, const std::string& name) {
    engine::GameObject& o = Point(e, *t.object, "Badge", {0, kBadgeRise});
    o.AddComponent<engine::RectTransform>();
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.worldSpace = true;
    canvas.worldSize = kBadgeSize;
    canvas.sortingLayer = ConquestMapView::kBadgesLayer;
    auto& back = ui.Box(o, "Back", LayoutRect::Sized(kBadgeSize.x, kBadgeSize.y)).AddComponent<engine::Image>();
    UiStyle::MakeRounded(back, UiStyle::kBackground.WithAlpha(0.82f), 20);
    // The badge's images take no raycasts, which leaves taps on it to the touch surface.
    back.raycastTarget = false;

    // The rows fill the badge exactly: 228 less the insets of 10 is 208, and 40 + 56 + 64 + 36
    // plus three gaps of 4 is 208. Making one row taller means shrinking another or raising
    // kBadgeSize.
    engine::Column column(LayoutRect::Inset(LayoutRect::Sized(kBadgeSize.x, kBadgeSize.y), {16, 10, 16, 10}), 4);
    t.name = &ui.Text(o, "Name", column.Take(40), name, UiStyle::kSmallSize - 2, true);
    t.name->color = UiStyle::kText;

    engine::Row top(column.Take(kFlagH), 12);
    t.flag = &ui.Box(o, "Flag", top.Take(kFlagW)).AddComponent<engine::Image>();
    t.flag->raycastTarget = false;
    t.flag->preserveAspect = true;
    t.tier = &ui.Text(o, "Tier", top.Rest(), "", UiStyle::kSmallSize, true);
    t.tier->alignment = engine::Label::Align::Right;
    t.tier->color = UiStyle::kMoney;

    engine::Row values(column.Take(64), 8);
    t.health = &ui.Text(o, "Health", values.Take(120), "", 52, true);
    t.health->alignment = engine::Label::Align::Left;
    t.power = &ui.Text(o, "Power", values.Rest(), "", UiStyle::kSmallSize, true);
    t.power->alignment = engine::Label::Align::Right;

    // "YOU" on a chip in the player's colour, across the badge's foot.
    const engine::RectF chip = column.Take(36);
    engine::GameObject& mark = ui.Box(o, "YouMark", chip);
    auto& pill = mark.AddComponent<engine::Image>();
    UiStyle::MakeRounded(pill, ConquestMapArt::OwnerColor("YOU"), 16);
    pill.raycastTarget = false;
    // The text is a child of the chip, so it needs the rect in the chip's own coordinates.
    ui.Text(mark, "Text", LayoutRect::Local(chip), "YOU", 28, true);
    mark.SetActive(false);
    t.youMark = &mark;
}

}  // namespace

ConquestMapView::Parts ConquestMapView::Build(engine::Engine& engine, const Catalogue& catalogue) {
    const std::vector<CatalogueTerritory>& sites = catalogue.territories;
    const engine::Vec2 mapSize = catalogue.conquestMap;
    UiBuilder ui(engine);
    Parts parts{};
    engine::GameObject& camera = engine.CreateGameObject("CQCamera");
    auto& view = camera.AddComponent<engine::Camera>();
    // Half the map's height, so at zoom 1 the view is exactly as tall as the map.
    view.orthographicSize = mapSize.y / 2;
    view.backgroundColor = engine::Color::Hex(0x22343A);
    parts.camera = &camera;

    engine::GameObject& map = engine.CreateGameObject("CQMap");
    parts.map = &map;
    Sea(engine, map, mapSize);

    std::vector<engine::Vec2> positions;
    positions.reserve(sites.size());
    // All positions are gathered before any region is made, because a region's outline comes from
    // the geometry of the whole set.
    for (const CatalogueTerritory& s : sites) positions.push_back(s.position);
    auto geometry = std::make_shared<const ConquestMapGeometry>(mapSize, positions);
    parts.geometry = geometry;

    for (size_t i = 0; i < sites.size(); ++i) {
        Territory t{};
        t.object = &Point(engine, map, "Territory" + std::to_string(i + 1), sites[i].position);
        t.region = &Region(engine, *t.object, sites[i].position, geometry, i);
        Badge(ui, engine, t, sites[i].tname);
        const CatalogueTerritory& c = sites[i];
        const engine::Vec2 attackers[] = {c.f1, c.f2, c.f3}, defenders[] = {c.d1, c.d2, c.d3};
        for (int k = 0; k < 3; ++k) {
            // Catalogue points are spread and shifted under the badge: (50, 20) becomes (70,
            // -122).
            t.attackers[k] = &Point(engine, *t.object, "f" + std::to_string(k + 1), L::SkirmishPoint(attackers[k]));
            t.defenders[k] = &Point(engine, *t.object, "d" + std::to_string(k + 1), L::SkirmishPoint(defenders[k]));
            // The attackers come down the map at the defenders: turned to face them, every turret
            // is on its target before the shots.
            t.attackers[k]->transform().localRotation = 180.f;
        }
        // Needs the region and the badge, so it comes after both. Its owner and tier sources are
        // supplied later by LinkMap in ConquestScreens.cpp.
        auto& look = t.object->AddComponent<TerritoryMapLook>();
        look.region = *t.region;
        look.tierText = *t.tier;
        look.youMark = *t.youMark;
        t.look = &look;
        parts.territories.push_back(t);
    }
    camera.SetActive(false);
    map.SetActive(false);
    return parts;
}

}  // namespace content
