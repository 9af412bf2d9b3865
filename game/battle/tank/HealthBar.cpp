/*
 * Copies the tank's hit points to the bar and text each frame; once the tank is gone, the last
 * values stay.
 */
#include "battle/tank/HealthBar.h"

#include <string>

#include "battle/tank/TankScript.h"
#include "ui/Image.h"
#include "ui/Label.h"

void HealthBar::Update() {
    const TankScript* t = tank.get();
    if (!t) return;
    tankHp = static_cast<float>(t->HP);
    if (engine::Image* bar = hpBarImg.get()) {
        // Dividing as floats keeps the fraction: 30 of 120 gives 0.25, not 0.
        bar->fillAmount = static_cast<float>(t->HP) / static_cast<float>(t->MaxHP);
    }
    if (engine::Label* text = hpText.get()) {
        std::string shown = std::to_string(t->HP) + "/" + std::to_string(t->MaxHP);
        if (text->text != shown) text->text = std::move(shown);
    }
}
