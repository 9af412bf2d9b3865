#pragma once
#include "core/Color.h"

class ShootMenuScript;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The shot menu of the battle screen: a compact panel of four choices, laid out in the free strip
// between the two rows so it hides no tank and no health bar on either side. The two shots show
// each gauge on a line of its own with its odds in words beside it ("66% to hit"). Builds the
// ShootMenuScript object "ShootMenu" with all its references and the panel "ShootPanel" (hidden)
// under the given screen canvas.
class ShotMenuView {
public:
    // The empty part of a gauge: a dark shade that still reads on both button colours.
    static constexpr engine::Color kGaugeBack = engine::Color::Hex(0x1E2420, 0.55f);

    static ShootMenuScript& Build(engine::Engine& engine, engine::GameObject& canvas);
};

}  // namespace content
