/*
 * Maps six keys to button references and, each frame, presses the button of each key that has just
 * gone down, provided FocusTargets finds it reachable.
 */
#include "battle/quit/BattleKeys.h"

#include <array>
#include <utility>

#include "core/Engine.h"
#include "platform/Input.h"
#include "ui/Button.h"
#include "ui/FocusTargets.h"

void BattleKeys::Update() {
    engine::Input& input = engine().input();
    const std::array<std::pair<engine::Key, const engine::Ref<engine::Button>*>, 6> keys{{
        {engine::Key::Num1, &safeShot},
        {engine::Key::Num2, &strongShot},
        {engine::Key::Num3, &perk1},
        {engine::Key::Num4, &perk2},
        {engine::Key::A, &autoPlay},
        {engine::Key::S, &speed},
    }};
    for (const auto& [key, button] : keys) {
        // Keys are tested independently, so two pressed in one frame are both handled, in table
        // order.
        if (!input.GetKeyDown(key)) continue;
        if (engine::Button* b = button->get()) engine::FocusTargets::PressIfReachable(engine(), *b);
    }
}
