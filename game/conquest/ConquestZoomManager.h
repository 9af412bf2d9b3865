#pragma once
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "core/Vector.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Scales the conquest map between two limits with a zoom-in and a zoom-out button (and the
// mouse wheel while nothing lies over the map). During the player's attack it brings the view close
// to the attacked territory so the skirmish can be seen, and puts the view back afterwards.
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
    // The map's camera, moved to what Focus shows.
    engine::Ref<engine::GameObject> view;
    // The scale Focus zooms to.
    float focusZoom = 1.5f;

    // Takes the map's current vertical scale.
    void Start() override;
    // The mouse wheel, while the map is shown and no panel lies over it.
    void Update() override;
    void ZoomIn();
    void ZoomOut();
    // Wheel steps away from the player zoom in, towards zoom out, one button press each.
    void Wheel(int steps);

    float zoom() const { return currentZoom; }

    // Zooms to focusZoom and centres the view on the middle of the points (a skirmish's tanks),
    // remembering the zoom and the view it leaves.
    void Focus(const std::vector<engine::GameObject*>& points);
    // Puts back the zoom and the view Focus left, unless the player has zoomed since. Nothing
    // without a Focus before it. Also when the map screen closes.
    void Unfocus();
    bool focused() const { return focused_; }
    void OnDisable() override { Unfocus(); }

private:
    void Apply(float z);
    bool Covered() const;
    // The zoom buttons as the zoom z leaves them: each one off at its own limit.
    void ShowLimits(float z);

    float currentZoom = 1;
    // Wheel movement not yet worth a whole step (touchpads scroll in fractions).
    float wheel_ = 0;
    // What Focus left: the zoom, the view's place, and the zoom it set.
    bool focused_ = false;
    float zoomBeforeFocus_ = 1;
    engine::Vec3 viewBeforeFocus_{};
    float focusedZoom_ = 1;
};
