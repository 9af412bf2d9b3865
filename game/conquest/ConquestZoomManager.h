#pragma once
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Scales the conquest map between two limits with a zoom-in and a zoom-out button (and the
// mouse wheel while nothing lies over the map).
class ConquestZoomManager : public engine::Component {
public:
    float minZoom = 0.5f;
    float maxZoom = 1.5f;
    float zoomStep = 0.25f;
    engine::Ref<engine::GameObject> objToZoom;
    engine::Ref<engine::Button> ZoomInBtn;
    engine::Ref<engine::Button> ZoomOutBtn;
    // What can lie over the map (its panels, choosers, the attack's blocker): while one is shown
    // the wheel belongs to it, not to the map, as taps do.
    std::vector<engine::Ref<engine::GameObject>> panels;

    // Takes the map's current vertical scale.
    void Start() override;
    // The mouse wheel, while the map is shown and no panel lies over it.
    void Update() override;
    void ZoomIn();
    void ZoomOut();
    // Wheel steps away from the player zoom in, towards zoom out, one button press each.
    void Wheel(int steps);

    float zoom() const { return currentZoom; }

private:
    void Apply(float z);
    bool Covered() const;

    float currentZoom = 1;
    // Wheel movement not yet worth a whole step (touchpads scroll in fractions).
    float wheel_ = 0;
};
