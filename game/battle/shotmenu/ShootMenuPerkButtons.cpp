/*
 * Fills the shot menu's two perk buttons with a caption, a pressable state, a main picture and
 * three small gauges. SetPerkButton is the way in: InializeMenu calls it for each button after
 * storing target and targetarmor, because the gauges are worked out from those fields and from the
 * ready tank. The icon and fill methods take the same button object and find its images through
 * ImagesOf, which chooses between two sets by the object's name. An unassigned image, or a button
 * with neither name, is passed over silently.
 */
#include <string>

#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/tank/TankScript.h"
#include "core/GameObject.h"
#include "data/PerkTable.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace {

// Caption and pressable state change in one call so they can't drift apart. A missing object, or
// one without a Button component, is ignored.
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

std::string ShootMenuScript::GetPerkString(PerkId _perk) {
    return std::string(PerkTable::MenuName(_perk));
}

// Returns the address of a member, so the pointer is good only as long as this menu lives. Perks
// without a picture give null, and SetPerkButton then hides the main image. The switch has no
// default, which lets compiler warnings point out a newly added perk.
const ShootMenuPicture* ShootMenuScript::PerkIcon(PerkId _perk) const {
    switch (_perk) {
        case PerkId::FieldRepair:
            return &fieldRepairIcon;
        case PerkId::PreciseShoot:
            return &preciseShootIcon;
        case PerkId::Inspiration:
            return &inspirationIcon;
        case PerkId::DoubleShoot:
            return &doubleShootIcon;
        case PerkId::IgniteShell:
            return &igniteShellIcon;
        case PerkId::Dodge:
            return &dodgeIcon;
        case PerkId::ExplosiveShell:
            return &explosiveShellIcon;
        case PerkId::StunningShell:
            return &stunningShellIcon;
        case PerkId::Smoke:
            return &smokeIcon;
        case PerkId::MetalCourtain:
            return &metalCourtainIcon;
        case PerkId::BetterDurablity:
            return &betterDurabilityIcon;
        case PerkId::Focus:
            return &focusIcon;
        case PerkId::None:
        case PerkId::FasterReload:
        case PerkId::FasterRepair:
        case PerkId::BetterAim:
        case PerkId::BetterArmor:
        case PerkId::RefinedShells:
        case PerkId::BetterHullConstruction:
            return nullptr;
    }
    // Reached only by a value that matches none of the listed perks.
    return nullptr;
}

// Starts from all null pointers, and an unknown or missing button returns them unchanged, so
// callers must test each image before using it. The initialisers are positional and must follow
// the field order of PerkImages: main, then aim, damage and penetration, each followed by its
// fill.
ShootMenuScript::PerkImages ShootMenuScript::ImagesOf(const engine::Ref<engine::GameObject>& button) const {
    PerkImages i;
    if (!button) return i;
    if (button->name() == "PerkBtn1") {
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

// Handles three states in turn: no perk, a perk still counting down, and a usable perk. The first
// two return early with the button disabled and the gauges hidden, so the gauge values are
// computed only for a usable perk.
void ShootMenuScript::SetPerkButton(const engine::Ref<engine::GameObject>& button, PerkId _perk, uint8_t _perktime) {
    if (_perk == PerkId::None) {
        SetButton(button, false, "NO PERK");
        DisableAllIconsOnButton(button);
        DisableMainPerkImg(button);
        return;
    }
    const std::string name = GetPerkString(_perk);
    const ShootMenuPicture* icon = PerkIcon(_perk);
    // Set before the countdown check, so a perk that can't be used yet still shows its picture.
    if (icon) {
        SetMainPerkImg(button, *icon);
        EnableMainPerkImg(button);
    } else {
        DisableMainPerkImg(button);
    }
    if (_perktime != 0) {
        // std::to_string promotes the uint8_t to int, so a count of 3 adds " (3)" to the name
        // rather than a raw character.
        SetButton(button, false, name + " (" + std::to_string(_perktime) + ")");
        DisableAllIconsOnButton(button);
        return;
    }
    SetButton(button, true, name);

    const TankScript* ready = Ready();
    // Damage, hit points and penetration fall back to 0 when there is no ready tank or target, so
    // the gauges can still be computed.
    const int32_t d = ready ? ready->Damage : 0;
    const int32_t h = target ? target->MaxHP : 0;
    const float aim = ShootMenuBands::Aim(GetTruePrecision()).fill;
    const float dmg = ShootMenuBands::PerkDamage(d, h).fill;
    const float pen = ShootMenuBands::Penetration(ready ? ready->Penetration : 0, targetarmor).fill;
    switch (_perk) {
        // Aim and penetration are shown full whatever the target is; only the damage gauge depends
        // on the two tanks.
        case PerkId::PreciseShoot:
            EnableAllIconsOnButton(button);
            SetAimFill(button, 1.0f);
            SetDmgFill(button, dmg);
            SetPenFill(button, 1.0f);
            break;
        case PerkId::DoubleShoot:
        case PerkId::IgniteShell:
        case PerkId::StunningShell:
            EnableAllIconsOnButton(button);
            SetAimFill(button, aim);
            SetDmgFill(button, dmg);
            SetPenFill(button, pen);
            break;
        // Damage is shown full and penetration at a fixed 0.3, so only the aim gauge follows the
        // current situation.
        case PerkId::ExplosiveShell:
            EnableAllIconsOnButton(button);
            SetAimFill(button, aim);
            SetDmgFill(button, 1.0f);
            SetPenFill(button, 0.3f);
            break;
        // The rest show no gauges.
        case PerkId::FieldRepair:
        case PerkId::Inspiration:
        case PerkId::Dodge:
        case PerkId::Smoke:
        case PerkId::MetalCourtain:
        case PerkId::BetterDurablity:
        case PerkId::Focus:
        case PerkId::None:
        case PerkId::FasterReload:
        case PerkId::FasterRepair:
        case PerkId::BetterAim:
        case PerkId::BetterArmor:
        case PerkId::RefinedShells:
        case PerkId::BetterHullConstruction:
            DisableAllIconsOnButton(button);
            break;
    }
    // Nothing to mend: the repair waits until the tank has taken damage.
    if (_perk == PerkId::FieldRepair && ready && ready->HP == ready->MaxHP) {
        // Must come after the general SetButton call, which has just enabled the button. At 100 of
        // 100 hit points this disables it again, while at 99 of 100 it stays pressable.
        SetButton(button, false, name + " (MAX HP)");
    }
}

// The main picture is not in the list, so hiding the gauges leaves it as it was;
// DisableMainPerkImg handles it separately.
void ShootMenuScript::DisableAllIconsOnButton(const engine::Ref<engine::GameObject>& button) {
    const PerkImages i = ImagesOf(button);
    for (engine::Image* image : {i.aim, i.aimFill, i.dmg, i.dmgFill, i.pen, i.penFill}) Enable(image, false);
}

void ShootMenuScript::EnableAllIconsOnButton(const engine::Ref<engine::GameObject>& button) {
    const PerkImages i = ImagesOf(button);
    for (engine::Image* image : {i.aim, i.aimFill, i.dmg, i.dmgFill, i.pen, i.penFill}) Enable(image, true);
}

// The colour is derived from the same fill value as the length, so the two always change together.
void ShootMenuScript::SetAimFill(const engine::Ref<engine::GameObject>& button, float fill) {
    if (engine::Image* image = ImagesOf(button).aimFill) {
        image->fillAmount = fill;
        image->color = ToneColor(ShootMenuBands::AimTone(fill));
    }
}

void ShootMenuScript::SetDmgFill(const engine::Ref<engine::GameObject>& button, float fill) {
    if (engine::Image* image = ImagesOf(button).dmgFill) {
        image->fillAmount = fill;
        image->color = ToneColor(ShootMenuBands::DamageTone(fill));
    }
}

// Takes its tone from AimTone, so equal aim and penetration fills get the same colour.
void ShootMenuScript::SetPenFill(const engine::Ref<engine::GameObject>& button, float fill) {
    if (engine::Image* image = ImagesOf(button).penFill) {
        image->fillAmount = fill;
        image->color = ToneColor(ShootMenuBands::AimTone(fill));
    }
}

// Clears the sprite so that the generated picture is the only art set on the image. It doesn't
// show the image; EnableMainPerkImg does that.
void ShootMenuScript::SetMainPerkImg(const engine::Ref<engine::GameObject>& button, const ShootMenuPicture& picture) {
    if (engine::Image* image = ImagesOf(button).main) {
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
