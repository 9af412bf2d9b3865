/*
 * Turns pointer events on the map surface into territory picks and camera moves. A press records
 * two anchors, where the pointer and the camera stood; Update moves the camera from them while the
 * pointer is held, and LateUpdate brings it back inside the map. The drag flag is cleared by the
 * next press and not by the release, so a click that ends a drag can still be told from a tap.
 */
#include "scenes/menu/conquest/ConquestMapTouch.h"

#include <algorithm>
#include <cmath>

#include "art/ConquestMapGeometry.h"
#include "core/Engine.h"
#include "platform/Input.h"
#include "render/Camera.h"
#include "render/Renderer.h"
#include "ui/RectTransform.h"

namespace content {

namespace {

// The zoom is read from the y scale alone, so the map must be scaled evenly. Zero or less counts
// as 1, which keeps the division in TerritoryAt valid.
float Scale(const engine::GameObject& map) {
    const float s = map.transform().localScale.y;
    return s > 0 ? s : 1.f;
}

}  // namespace

int ConquestMapTouch::TerritoryAt(engine::Vec2 canvasPoint) const {
    const engine::Camera* view = camera.get();
    const engine::GameObject* m = map.get();
    if (!view || !m || !geometry) return -1;
    const engine::Vec2 world = view->CanvasToWorld(canvasPoint);
    // Undoes the map's position and zoom: at zoom 1.6 with the map at the origin, world (160, 80)
    // is map point (100, 50).
    const engine::Vec2 local = (world - m->transform().position().xy()) / Scale(*m);
    return geometry->RegionAt(local);
}

void ConquestMapTouch::OnPointerDown(engine::Vec2 canvasPoint) {
    pressed_ = true;
    dragging_ = false;
    pressAt_ = canvasPoint;
    if (const engine::Camera* view = camera.get()) cameraAtPress_ = view->transform().position().xy();
}

void ConquestMapTouch::OnPointerUp(engine::Vec2 /*canvasPoint*/) {
    pressed_ = false;
}

void ConquestMapTouch::OnPointerClick(engine::Vec2 canvasPoint) {
    if (dragging_) return;
    const int territory = TerritoryAt(canvasPoint);
    if (territory >= 0 && onTap) onTap(territory);
}

std::vector<engine::FocusStop> ConquestMapTouch::focusStops() const {
    std::vector<engine::FocusStop> stops;
    for (const auto& badge : badges) {
        engine::GameObject* b = badge.get();
        auto* rect = b && b->activeInHierarchy() ? b->GetComponent<engine::RectTransform>() : nullptr;
        if (rect) stops.push_back({rect->rect(), badge});
    }
    return stops;
}

void ConquestMapTouch::Update() {
    const engine::Input& in = engine().input();
    engine::Camera* view = camera.get();
    if (!pressed_ || !view || !in.pointerHeld()) return;
    const engine::Vec2 moved = in.pointerPosition() - pressAt_;
    // The threshold counts only until the drag starts; coming back near the press afterwards still
    // moves the view.
    if (!dragging_ && std::hypot(moved.x, moved.y) < kDragStart) return;
    dragging_ = true;
    // Canvas y runs down, the world's up: the map follows the finger.
    const float ppu = view->pixelsPerUnit();
    // With 2 pixels per unit, a finger 100 right and 40 down puts the camera 50 left and 20 up of
    // where it was at the press.
    const engine::Vec2 to = cameraAtPress_ - engine::Vec2{moved.x / ppu, -moved.y / ppu};
    view->transform().SetPosition({to.x, to.y, view->transform().position().z});
}

void ConquestMapTouch::LateUpdate() {
    engine::Camera* view = camera.get();
    const engine::GameObject* m = map.get();
    if (!view || !m || !geometry) return;
    const float ppu = view->pixelsPerUnit();
    const engine::Vec2 half{engine::Renderer::kCanvasWidth / ppu / 2, engine::Renderer::kCanvasHeight / ppu / 2};
    const engine::Vec2 mapHalf = geometry->mapSize() * (Scale(*m) / 2);
    const engine::Vec2 centre = m->transform().position().xy();
    const engine::Vec2 at = view->transform().position().xy();
    // Room is how far the camera may stand from the map's centre: a map half of 800 and a view
    // half of 500 leave 300. When the view is the larger, room is 0 and the clamp centres that
    // axis.
    const float roomX = std::max(0.f, mapHalf.x - half.x), roomY = std::max(0.f, mapHalf.y - half.y);
    const engine::Vec2 kept{std::clamp(at.x, centre.x - roomX, centre.x + roomX),
                            std::clamp(at.y, centre.y - roomY, centre.y + roomY)};
    if (kept.x != at.x || kept.y != at.y)
        view->transform().SetPosition({kept.x, kept.y, view->transform().position().z});
}

}  // namespace content
