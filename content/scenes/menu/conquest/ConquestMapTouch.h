#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "core/Vector.h"
#include "ui/PointerHandler.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace content {

class ConquestMapGeometry;

// The map's touch surface, under the conquest screen's buttons: a tap picks the territory whose
// drawn region lies under it and a drag moves the view over a zoomed map, never past its edge.
class ConquestMapTouch : public engine::Component, public engine::PointerHandler {
public:
    // A press that travels further than this is a drag, not a tap.
    static constexpr float kDragStart = 24;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> map;
    std::shared_ptr<const ConquestMapGeometry> geometry;
    std::function<void(int territory)> onTap;
    // Each territory's badge, in territory order: where the keyboard focus stands on the map.
    std::vector<engine::Ref<engine::GameObject>> badges;

    // The territory under a canvas point, or -1 off the map.
    int TerritoryAt(engine::Vec2 canvasPoint) const;

    void OnPointerDown(engine::Vec2 canvasPoint) override;
    void OnPointerUp(engine::Vec2 canvasPoint) override;
    void OnPointerClick(engine::Vec2 canvasPoint) override;
    // One stop per territory, round its badge; a key taps the badge's middle, on its territory.
    std::vector<engine::FocusStop> focusStops() const override;
    // The drag.
    void Update() override;
    // Keeps the view on the map after the zoom changed its size.
    void LateUpdate() override;

private:
    bool pressed_ = false;
    bool dragging_ = false;
    engine::Vec2 pressAt_{};
    engine::Vec2 cameraAtPress_{};
};

}  // namespace content
