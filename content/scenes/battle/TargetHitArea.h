#pragma once
#include "art/TankArt.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "core/Vector.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
}  // namespace engine

namespace content {

// Keeps a computer tank's target button on the tank as it is drawn now: one tap area round the
// hull, one round the turret and one round its barrel, each following its piece as the tank drifts
// and the turret turns, a margin wider than the picture, so a tap anywhere on the drawn tank picks
// it. The areas are children of the button, which takes their taps.
class TargetHitArea : public engine::Component {
public:
    // The pieces' sprite objects, and where their pictures draw.
    engine::Ref<engine::GameObject> hull;
    engine::Ref<engine::GameObject> turret;
    engine::Vec2 artSize{};
    TankArt::Outline outline{};
    // The button and its three areas.
    engine::Ref<engine::RectTransform> button;
    engine::Ref<engine::RectTransform> hullArea;
    engine::Ref<engine::RectTransform> turretArea;
    engine::Ref<engine::RectTransform> barrelArea;
    // Canvas units round each piece.
    float margin = 12;

    // Before the frame is drawn and the next taps are tested.
    void LateUpdate() override;
    // Placed once before the first frame, so a button shown at once is already on its tank.
    void Start() override { LateUpdate(); }

private:
    void Fit(const engine::Camera& camera, engine::RectTransform* area, const engine::GameObject* piece,
             engine::RectF box) const;
    // The battle's camera, kept: looking it up again walks the scene whenever an object comes or goes.
    const engine::Camera& MainCamera();

    engine::Ref<engine::Camera> camera_;
};

}  // namespace content
