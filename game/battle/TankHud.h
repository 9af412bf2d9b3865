#pragma once
#include <string>

#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class TankScript;

// What a tank shows beside it besides its health bar: reload bar, critical-hit timers, the row of
// shown icons and the text of its hit-point popups. It only reads the tank; the tank never waits on it.
class TankHud : public engine::Component {
public:
    // The icons' row (else the child "Hud/Icons"): its shown children are packed side by side, centred, in child order.
    engine::Ref<engine::GameObject> iconRow;
    // Icons are square, as tall as the row (this size when the row has no rect).
    float iconSize = 48;
    float iconGap = 4;
    // A crowded row overlaps its icons rather than grow past this width.
    float maxRowWidth = 330;
    // Popups that follow each other closely (a burning tank's ticks) step aside by this much, in
    // turn left and right, so their texts do not sit on top of each other.
    float popupStep = 0.4f;
    float popupCrowdSeconds = 1.f;

    // Finds the tank on its object and the images by the tank's part names.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Bind(engine::Ref<engine::Image>& image, const engine::Ref<engine::GameObject>& part);
    void ShowPopupText(engine::GameObject* popup, const std::string& text, bool heal);
    void PackIcons();

    engine::Ref<TankScript> tank_;
    engine::Ref<engine::Image> reload_, fire_, ammorack_, gun_;
    engine::Connection popupListener_;
    double lastPopupTime_ = -1e9;
    int popupSlot_ = 0;
};
