/*
 * Fills and colours the aim, penetration and damage gauges of the safe and strong shots. Each
 * Calculate method reads the ready tank and the target, lets ShootMenuBands turn the numbers into
 * a fill and a tone, and passes both to SetBand. With no ready tank the inputs fall back to 0.
 */
#include "battle/ShootMenuScript.h"
#include "battle/ShotRules.h"
#include "battle/TankScript.h"
#include "ui/Image.h"

int32_t ShootMenuScript::GetTruePrecision() const {
    const TankScript* ready = Ready();
    return ready ? ShotRules::HitChance(*ready, target.get()) : 0;
}

engine::Color ShootMenuScript::ToneColor(ShootMenuBands::Tone tone) const {
    switch (tone) {
        case ShootMenuBands::Tone::Red:
            return redIcon;
        case ShootMenuBands::Tone::Yellow:
            return yellowIcon;
        case ShootMenuBands::Tone::Orange:
            return orangeIcon;
        case ShootMenuBands::Tone::Green:
            return greenIcon;
    }
    // Reached only by a value outside the listed tones.
    return redIcon;
}

// An unset image is skipped, so a menu may lack some gauges.
void ShootMenuScript::SetBand(const engine::Ref<engine::Image>& image, ShootMenuBands::Band band) const {
    if (engine::Image* i = image.get()) {
        i->fillAmount = band.fill;
        i->color = ToneColor(band.tone);
    }
}

void ShootMenuScript::CalculatePrecisionColor() {
    const int32_t p = GetTruePrecision();
    SetBand(safeShootAIM_Fill, ShootMenuBands::Aim(p));
    SetBand(strongShootAIM_Fill, ShootMenuBands::PreciseAim(p));
}

void ShootMenuScript::CalculatePenetrationColor() {
    const TankScript* ready = Ready();
    // One band serves both shots, as penetration does not differ between them here.
    const ShootMenuBands::Band band = ShootMenuBands::Penetration(ready ? ready->Penetration : 0, targetarmor);
    SetBand(safeShootPEN_Fill, band);
    SetBand(strongShootPEN_Fill, band);
}

void ShootMenuScript::CalculateDamage() {
    const TankScript* ready = Ready();
    const int32_t d = ready ? ready->Damage : 0;
    // Damage is measured against the target's full health, not what it has left.
    const int32_t h = target ? target->MaxHP : 0;
    SetBand(safeShootDMG_Fill, ShootMenuBands::SafeDamage(d, h));
    SetBand(strongShootDMG_Fill, ShootMenuBands::PreciseDamage(d, h));
}
