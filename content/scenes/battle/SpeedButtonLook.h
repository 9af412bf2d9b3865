#pragma once
#include <string>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Ref.h"

class BattleSpeed;

namespace engine {
class Button;
}

namespace content {

// A speed switch reads the speed the battle plays at ("▶ 1×", after its caption when it has one)
// and lights up like the autoplay toggle when fast. The top bar's switch and the pause panel's
// show the same clock.
class SpeedButtonLook : public engine::Component {
public:
    engine::Ref<BattleSpeed> speed;
    engine::Ref<engine::Button> button;
    std::string caption;
    engine::Color on = engine::Color::Hex(0x6FCF52);
    engine::Color off = engine::Color::Hex(0x3C4A3E);

    void LateUpdate() override;
};

}  // namespace content
