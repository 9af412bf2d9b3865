/*
 * Copies the battle speed's text and fast state onto the button, doing nothing while either
 * reference is unset.
 */
#include "scenes/battle/SpeedButtonLook.h"

#include "battle/director/BattleSpeed.h"
#include "ui/Button.h"

namespace content {

void SpeedButtonLook::LateUpdate() {
    const BattleSpeed* s = speed.get();
    engine::Button* b = button.get();
    if (!s || !b) return;
    b->SetText(caption + BattleSpeed::Text(s->speed));
    b->colors.normal = s->fast() ? on : off;
}

}  // namespace content
