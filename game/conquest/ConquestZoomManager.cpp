/*
 * Keeps one scale, currentZoom, and writes it to the map through Apply, whether the change comes
 * from a button, the wheel or Focus. Update gathers wheel movement and turns it into button
 * presses, so both obey the same limits. Focus and Unfocus work as a pair: one stores the zoom and
 * camera position, the other puts them back.
 */
#include "conquest/ConquestZoomManager.h"

#include <cmath>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "platform/Input.h"
#include "ui/Button.h"

void ConquestZoomManager::Start() {
    if (engine::GameObject* map = objToZoom.get()) currentZoom = map->transform().localScale.y;
}

bool ConquestZoomManager::Covered() const {
    for (const auto& panel : panels) {
        if (const engine::GameObject* p = panel.get(); p && p->activeInHierarchy()) return true;
    }
    return false;
}

void ConquestZoomManager::Update() {
    if (Covered()) {
        // Nor does a part step taken under a panel come through after it closes.
        wheel_ = 0;
        return;
    }
    wheel_ += engine().input().scrollDelta();
    // Truncation goes toward zero, so both directions behave alike: a total of 1.25 gives one step
    // and keeps 0.25, and -1.25 gives -1 and keeps -0.25.
    const float whole = std::trunc(wheel_);
    wheel_ -= whole;
    if (whole != 0) Wheel(static_cast<int>(whole));
}

void ConquestZoomManager::Apply(float z) {
    currentZoom = z;
    if (engine::GameObject* map = objToZoom.get()) map->transform().localScale = {z, z, z};
}

void ConquestZoomManager::ZoomIn() {
    if (engine::Button* out = ZoomOutBtn.get()) out->interactable = true;
    float z = currentZoom + zoomStep;
    // A step that would overshoot is cut to the limit: 1.4 plus 0.25 becomes 1.5, not 1.65.
    if (z >= maxZoom) {
        z = maxZoom;
        if (engine::Button* in = ZoomInBtn.get()) in->interactable = false;
    }
    Apply(z);
}

void ConquestZoomManager::ZoomOut() {
    if (engine::Button* in = ZoomInBtn.get()) in->interactable = true;
    float z = currentZoom - zoomStep;
    if (z <= minZoom) {
        z = minZoom;
        if (engine::Button* out = ZoomOutBtn.get()) out->interactable = false;
    }
    Apply(z);
}

void ConquestZoomManager::ShowLimits(float z) {
    if (engine::Button* in = ZoomInBtn.get()) in->interactable = z < maxZoom;
    if (engine::Button* out = ZoomOutBtn.get()) out->interactable = z > minZoom;
}

void ConquestZoomManager::Focus(const std::vector<engine::GameObject*>& points) {
    engine::GameObject* camera = view.get();
    // A second Focus before Unfocus keeps the first stored view, so the return goes to where the
    // player was.
    if (!focused_) {
        focused_ = true;
        zoomBeforeFocus_ = currentZoom;
        if (camera) viewBeforeFocus_ = camera->transform().position();
    }
    // Focus never zooms out: a map already closer than focusZoom keeps its scale.
    const float z = focusZoom > currentZoom ? focusZoom : currentZoom;
    Apply(z);
    ShowLimits(z);
    focusedZoom_ = z;
    // Where the points stand on the zoomed map.
    engine::Vec2 sum{};
    int n = 0;
    for (const engine::GameObject* p : points) {
        if (!p) continue;
        sum = sum + p->transform().position().xy();
        ++n;
    }
    // Without a valid point the camera stays put, which also avoids dividing by zero.
    if (camera && n > 0) {
        const engine::Vec2 at = sum / static_cast<float>(n);
        camera->transform().SetPosition({at.x, at.y, camera->transform().position().z});
    }
}

void ConquestZoomManager::Unfocus() {
    if (!focused_) return;
    focused_ = false;
    // A zoom the player chose meanwhile stands.
    if (currentZoom != focusedZoom_) return;
    Apply(zoomBeforeFocus_);
    ShowLimits(zoomBeforeFocus_);
    if (engine::GameObject* camera = view.get()) camera->transform().SetPosition(viewBeforeFocus_);
}

void ConquestZoomManager::Wheel(int steps) {
    // A press of a button that is off does nothing, and neither does the wheel past a limit.
    for (; steps > 0 && currentZoom < maxZoom; --steps) ZoomIn();
    for (; steps < 0 && currentZoom > minZoom; ++steps) ZoomOut();
}
