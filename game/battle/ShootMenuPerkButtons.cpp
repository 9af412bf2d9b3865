/*
 * Sets up the two perk buttons of the shot menu: text, whether they can be pressed, main picture
 * and the three small gauges. SetPerkButton makes the decisions, and the other methods look up the
 * images through ImagesOf on each call, so nothing is remembered between calls. Later steps
 * override earlier ones, which is why the order inside SetPerkButton matters.
 */
#include <string>

#include "battle/ActivePerkRules.h"
#include "battle/ShootMenuScript.h"
#include "battle/TankScript.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {

// A missing object or one without a Button is passed over silently.
void SetButton(const engine::Ref<engine::GameObject>& o, bool interactable, const std::string& text) {
    if (!o) return;
    if (auto* b = o->GetComponent<engine::Button>()) {
        b->interactable = interactable;
        b->SetText(text);
    }
}

void Enable(engine::Image* image, bool on) {
    if (image) image->SetEnabled(on);
}

}  // namespace

// An identifier outside the perk table comes back as "none".
std::string ShootMenuScript::GetPerkString(const std::string& _perk) {
    return std::string(ActivePerkRules::MenuName(_perk));
}

// The result points at a member of this menu, so it must not outlive it; nullptr means there is no
// picture for the identifier. A new perk needs a row here as well as in ActivePerkRules.
const ShootMenuPicture* ShootMenuScript::PerkIcon(const std::string& _perk) const {
    const std::pair<const char*, const ShootMenuPicture*> icons[] = {
        {"field_repair", &fieldRepairIcon},
        {"precise_shoot", &preciseShootIcon},
        {"inspiration", &inspirationIcon},
        {"double_shoot", &doubleShootIcon},
        {"ignite_Shell", &igniteShellIcon},
        {"Dodge", &dodgeIcon},
        {"explosive_shell", &explosiveShellIcon},
        {"stunning_shell", &stunningShellIcon},
        {"smoke", &smokeIcon},
        {"metal_courtain", &metalCourtainIcon},
        {"better_durablity", &betterDurabilityIcon},
        {"focus", &focusIcon},
    };
    for (const auto& [id, icon] : icons) {
        if (_perk == id) return icon;
    }
    return nullptr;
}

ShootMenuScript::PerkImages ShootMenuScript::ImagesOf(const engine::Ref<engine::GameObject>& button) const {
    PerkImages i;
    if (!button) return i;
    // The object's name picks the set, so renaming a button in the scene cuts it off from its
    // images. Any other name leaves the default PerkImages.
    if (button->name() == "PerkBtn1") {
        // The order is main, then picture and fill for aim, damage and penetration; a swapped pair
        // would drive the wrong gauge.
        i = {firstPerkBtn_mainImg.get(),    firstPerkBtn_aimImg.get(),      firstPerkBtn_aimImg_Fill.get(),
             firstPerkBtn_dmgImg.get(),     firstPerkBtn_dmgImg_Fill.get(), firstPerkBtn_penImg.get(),
             firstPerkBtn_penImg_Fill.get()};
    } else if (button->name() == "PerkBtn2") {
        i = {secondPerkBtn_mainImg.get(),    secondPerkBtn_aimImg.get(),      secondPerkBtn_aimImg_Fill.get(),
             secondPerkBtn_dmgImg.get(),     secondPerkBtn_dmgImg_Fill.get(), secondPerkBtn_penImg.get(),
             secondPerkBtn_penImg_Fill.get()};
    }
    return i;
}

void ShootMenuScript::SetPerkButton(const engine::Ref<engine::GameObject>& button, const std::string& _perk,
                                    uint8_t _perktime) {
    // An empty slot returns early, so both the gauges and the main picture must be turned off
    // here, or those of an earlier perk would stay.
    if (_perk == "none") {
        SetButton(button, false, "NO PERK");
        DisableAllIconsOnButton(button);
        DisableMainPerkImg(button);
        return;
    }
    const std::string name = GetPerkString(_perk);
    const ShootMenuPicture* icon = PerkIcon(_perk);
    if (icon) {
        SetMainPerkImg(button, *icon);
        EnableMainPerkImg(button);
    } else {
        DisableMainPerkImg(button);
    }
    // While cooling down the button keeps its picture but loses its gauges: smoke with 3 turns
    // left reads "Smoke (3)".
    if (_perktime != 0) {
        SetButton(button, false, name + " (" + std::to_string(_perktime) + ")");
        DisableAllIconsOnButton(button);
        return;
    }
    SetButton(button, true, name);

    const TankScript* ready = Ready();
    const int32_t d = ready ? ready->Damage : 0;
    const int32_t h = target ? target->MaxHP : 0;
    // Only the fill is taken from each band; the setters below work out the colour from it again.
    const float aim = ShootMenuBands::Aim(GetTruePrecision()).fill;
    const float dmg = ShootMenuBands::PerkDamage(d, h).fill;
    const float pen = ShootMenuBands::Penetration(ready ? ready->Penetration : 0, targetarmor).fill;
    // Aim and penetration show full because PerkRequest tests neither for this perk; only the
    // damage follows the tank and target.
    if (_perk == "precise_shoot") {
        EnableAllIconsOnButton(button);
        SetAimFill(button, 1.0f);
        SetDmgFill(button, dmg);
        SetPenFill(button, 1.0f);
    } else if (_perk == "double_shoot" || _perk == "ignite_Shell" || _perk == "stunning_shell") {
        EnableAllIconsOnButton(button);
        SetAimFill(button, aim);
        SetDmgFill(button, dmg);
        SetPenFill(button, pen);
    } else if (_perk == "explosive_shell") {
        // Damage and penetration are fixed fills here, so only the aim gauge changes with the tank
        // and target.
        EnableAllIconsOnButton(button);
        SetAimFill(button, aim);
        SetDmgFill(button, 1.0f);
        SetPenFill(button, 0.3f);
    } else {
        // The other perks show no shot gauges, and any left from an earlier perk must go.
        DisableAllIconsOnButton(button);
    }
    // Nothing to mend: the repair waits until the tank has taken damage.
    if (_perk == "field_repair" && ready && ready->HP == ready->MaxHP) {
        SetButton(button, false, name + " (MAX HP)");
    }
}

void ShootMenuScript::DisableAllIconsOnButton(const engine::Ref<engine::GameObject>& button) {
    const PerkImages i = ImagesOf(button);
    // The main picture is left out on purpose of this list, so it is switched separately and can
    // stay while the gauges are hidden.
    for (engine::Image* image : {i.aim, i.aimFill, i.dmg, i.dmgFill, i.pen, i.penFill}) Enable(image, false);
}

void ShootMenuScript::EnableAllIconsOnButton(const engine::Ref<engine::GameObject>& button) {
    const PerkImages i = ImagesOf(button);
    for (engine::Image* image : {i.aim, i.aimFill, i.dmg, i.dmgFill, i.pen, i.penFill}) Enable(image, true);
}

// Sets length and colour together, so the two cannot disagree; the image's enabled state is left
// alone.
void ShootMenuScript::SetAimFill(const engine::Ref<engine::GameObject>& button, float fill) {
    if (engine::Image* image = ImagesOf(button).aimFill) {
        image->fillAmount = fill;
        image->color = ToneColor(ShootMenuBands::AimTone(fill));
    }
}

void ShootMenuScript::SetDmgFill(const engine::Ref<engine::GameObject>& button, float fill) {
    if (engine::Image* image = ImagesOf(button).dmgFill) {
        image->fillAmount = fill;
        // Damage has its own tone scale, so the same fill may get another colour than on the aim
        // gauge.
        image->color = ToneColor(ShootMenuBands::DamageTone(fill));
    }
}

void ShootMenuScript::SetPenFill(const engine::Ref<engine::GameObject>& button, float fill) {
    if (engine::Image* image = ImagesOf(button).penFill) {
        image->fillAmount = fill;
        // Penetration shares the aim scale: equal fills on those two gauges get the same colour.
        image->color = ToneColor(ShootMenuBands::AimTone(fill));
    }
}

void ShootMenuScript::SetMainPerkImg(const engine::Ref<engine::GameObject>& button, const ShootMenuPicture& picture) {
    if (engine::Image* image = ImagesOf(button).main) {
        // The sprite name is cleared so that the generated picture is the image's only source.
        // Showing it is left to EnableMainPerkImg.
        image->sprite.clear();
        image->generated = picture;
    }
}

void ShootMenuScript::DisableMainPerkImg(const engine::Ref<engine::GameObject>& button) {
    Enable(ImagesOf(button).main, false);
}

void ShootMenuScript::EnableMainPerkImg(const engine::Ref<engine::GameObject>& button) {
    Enable(ImagesOf(button).main, true);
}
