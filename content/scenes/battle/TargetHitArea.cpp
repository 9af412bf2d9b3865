#include "scenes/battle/TargetHitArea.h"

#include <algorithm>
#include <array>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "render/Camera.h"
#include "ui/RectTransform.h"

namespace content {

void TargetHitArea::LateUpdate() {
    if (!engine().options().watched) return;  // no finger will look for the tank
    const engine::Camera& camera = MainCamera();
    Fit(camera, hullArea.get(), hull.get(), outline.hull);
    Fit(camera, turretArea.get(), turret.get(), outline.turret);
    Fit(camera, barrelArea.get(), turret.get(), outline.barrel);
}

const engine::Camera& TargetHitArea::MainCamera() {
    const engine::Camera* kept = camera_.get();
    if (kept && kept->isActiveAndEnabled()) return *kept;
    camera_ = engine::Camera::Find(engine());
    if (const engine::Camera* found = camera_.get()) return *found;
    return engine::Camera::main(engine());  // the stand-in when the scene has none
}

void TargetHitArea::Fit(const engine::Camera& camera, engine::RectTransform* area, const engine::GameObject* piece,
                        engine::RectF box) const {
    const engine::RectTransform* parent = button.get();
    if (!area || !piece || !parent) return;
    // The box's corners in the piece's own frame (y up, the picture centred on the object), then
    // on the canvas wherever the piece stands and however it is turned.
    const float left = (box.x - 0.5f) * artSize.x, right = (box.x + box.w - 0.5f) * artSize.x;
    const float top = (0.5f - box.y) * artSize.y, bottom = (0.5f - box.y - box.h) * artSize.y;
    const std::array<engine::Vec3, 4> corners{{{left, top, 0}, {right, top, 0}, {left, bottom, 0}, {right, bottom, 0}}};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::Vec3& c : corners) {
        const engine::Vec2 at = camera.WorldToCanvas(piece->transform().TransformPoint(c).xy());
        x0 = std::min(x0, at.x);
        y0 = std::min(y0, at.y);
        x1 = std::max(x1, at.x);
        y1 = std::max(y1, at.y);
    }
    // Placed in the button's frame.
    const engine::RectF origin = parent->rect();
    area->SetRect(x0 - margin - origin.x, y0 - margin - origin.y, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin);
}

}  // namespace content
