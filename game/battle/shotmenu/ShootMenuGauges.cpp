/*
 * Fills the aim, penetration and damage gauges for both shots of the menu. Each Calculate method
 * builds a fresh safe and a fresh precise forecast from the ready tank and the target, takes one
 * gauge from each and passes it through SetGauge and SetBand to the image and label. Nothing is
 * cached, so a gauge shows the state at its last Calculate call.
 */
#include "battle/director/ShotRules.h"
#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/shotmenu/ShotForecast.h"
#include "battle/tank/TankScript.h"
#include "ui/Image.h"
#include "ui/Label.h"

int32_t ShootMenuScript::GetTruePrecision() const {
    const TankScript* ready = Ready();
    // Only a missing ready tank gives 0 here; the target is handed on even when it is null.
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
    // Reached only by a value outside the enum.
    return redIcon;
}

void ShootMenuScript::SetBand(const engine::Ref<engine::Image>& image, ShootMenuBands::Band band) const {
    if (engine::Image* i = image.get()) {
        i->fillAmount = band.fill;
        i->color = ToneColor(band.tone);
    }
}

void ShootMenuScript::SetGauge(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Label>& words,
                               const ShotForecast::Gauge& gauge) const {
    // Image and label are checked separately, so either one may be unset.
    SetBand(image, gauge.band);
    if (engine::Label* l = words.get()) l->text = gauge.text;
}

ShotForecast::Shot ShootMenuScript::SafeForecast() const {
    const TankScript* ready = Ready();
    // A missing tank turns into zeros. The armour is not read from target here, so targetarmor has
    // to be kept in step with it.
    return ShotForecast::Safe(GetTruePrecision(), ready ? ready->Damage : 0, target ? target->MaxHP : 0,
                              ready ? ready->Penetration : 0, targetarmor);
}

ShotForecast::Shot ShootMenuScript::PreciseForecast() const {
    const TankScript* ready = Ready();
    // Takes the same inputs as SafeForecast; what sets the two shots apart is worked out inside
    // ShotForecast.
    return ShotForecast::Precise(GetTruePrecision(), ready ? ready->Damage : 0, target ? target->MaxHP : 0,
                                 ready ? ready->Penetration : 0, targetarmor);
}

void ShootMenuScript::CalculatePrecisionColor() {
    SetGauge(safeShootAIM_Fill, safeShootAIM_Text, SafeForecast().aim);
    // The strongShoot widgets show the precise shot.
    SetGauge(strongShootAIM_Fill, strongShootAIM_Text, PreciseForecast().aim);
}

void ShootMenuScript::CalculatePenetrationColor() {
    SetGauge(safeShootPEN_Fill, safeShootPEN_Text, SafeForecast().penetration);
    SetGauge(strongShootPEN_Fill, strongShootPEN_Text, PreciseForecast().penetration);
}

void ShootMenuScript::CalculateDamage() {
    SetGauge(safeShootDMG_Fill, safeShootDMG_Text, SafeForecast().damage);
    SetGauge(strongShootDMG_Fill, strongShootDMG_Text, PreciseForecast().damage);
}
