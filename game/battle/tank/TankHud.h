#pragma once
#include <string>
#include <vector>

#include "battle/tank/ShotOutcome.h"
#include "core/Color.h"
#include "core/Component.h"
#include "core/Event.h"
#include "core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class TankScript;

// What a tank shows beside it besides its health bar: reload bar, critical-hit timers, the row of
// shown icons, and the text and place of its popups (hit points, and the word of a shot that did
// no damage). It only reads the tank; the tank never waits on it.
class TankHud : public engine::Component {
public:
    // The icons' row (else the child "Hud/Icons"): its shown children are packed side by side, centred, in child order.
    engine::Ref<engine::GameObject> iconRow;
    // Icons are square, as tall as the row (this size when the row has no rect).
    float iconSize = 48;
    float iconGap = 4;
    // A crowded row overlaps its icons rather than grow past this width.
    float maxRowWidth = 330;
    // Popups that would cover each other (a burning tank's ticks, a hit and its heal) stack up in a
    // column, at least this far apart in world units, the newest lowest; a lone popup keeps its place.
    float popupLineHeight = 0.3f;

    // Finds the tank on its object and the images by the tank's part names.
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Bind(engine::Ref<engine::Image>& image, const engine::Ref<engine::GameObject>& part);
    void ShowPopupText(engine::GameObject* popup, const std::string& text, engine::Color color);
    void PackIcons();
    void StackPopups();

    engine::Ref<TankScript> tank_;
    engine::Ref<engine::Image> reload_, fire_, ammorack_, gun_;
    engine::Connection popupListener_;
    engine::Connection outcomeListener_;
    // This tank's popups still shown, oldest first.
    std::vector<engine::Ref<engine::GameObject>> popups_;
};
