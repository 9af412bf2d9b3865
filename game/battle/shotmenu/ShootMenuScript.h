#pragma once
#include <cstdint>
#include <string>

#include "battle/shotmenu/ShootMenuBands.h"
#include "battle/shotmenu/ShootMenuPicture.h"
#include "battle/shotmenu/ShotForecast.h"
#include "core/Color.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "data/PerkId.h"
#include "data/SingleInstance.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
}  // namespace engine

class TankScript;

// The shot menu of the player's ready tank: the safe shot, the precise shot and the tank's two
// active perks against the chosen target, each with small aim, damage and penetration gauges.
// A choice goes to the director as a request and the menu hides. Beside the shots' gauges stand
// the numbers behind them in words; a shot is only ever fired at a target that shows its mark, and
// the menu can be closed without firing.
class ShootMenuScript : public engine::Component, public SingleInstance<ShootMenuScript> {
public:
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> SS_button;
    engine::Ref<engine::GameObject> PS_button;
    // Object names "PerkBtn1" and "PerkBtn2": the icon operations pick their images by it.
    engine::Ref<engine::GameObject> perk1_button;
    engine::Ref<engine::GameObject> perk2_button;
    PerkId p1 = PerkId::None;
    PerkId p2 = PerkId::None;
    engine::Ref<TankScript> target;
    int32_t targetarmor = 0;

    engine::Ref<engine::Image> safeShootAIM_Fill;
    engine::Ref<engine::Image> safeShootDMG_Fill;
    engine::Ref<engine::Image> safeShootPEN_Fill;
    engine::Ref<engine::Image> strongShootAIM_Fill;
    engine::Ref<engine::Image> strongShootDMG_Fill;
    engine::Ref<engine::Image> strongShootPEN_Fill;
    // The words beside each shot gauge ("66% to hit", "69-119 damage", "won't penetrate").
    engine::Ref<engine::Label> safeShootAIM_Text;
    engine::Ref<engine::Label> safeShootDMG_Text;
    engine::Ref<engine::Label> safeShootPEN_Text;
    engine::Ref<engine::Label> strongShootAIM_Text;
    engine::Ref<engine::Label> strongShootDMG_Text;
    engine::Ref<engine::Label> strongShootPEN_Text;

    engine::Color redIcon = engine::Color::Hex(0xE0533D);
    engine::Color yellowIcon = engine::Color::Hex(0xF2C94C);
    engine::Color orangeIcon = engine::Color::Hex(0xF2994A);
    engine::Color greenIcon = engine::Color::Hex(0x6FCF52);

    engine::Ref<engine::Image> firstPerkBtn_mainImg;
    engine::Ref<engine::Image> secondPerkBtn_mainImg;
    engine::Ref<engine::Image> firstPerkBtn_aimImg;
    engine::Ref<engine::Image> firstPerkBtn_aimImg_Fill;
    engine::Ref<engine::Image> firstPerkBtn_dmgImg;
    engine::Ref<engine::Image> firstPerkBtn_dmgImg_Fill;
    engine::Ref<engine::Image> firstPerkBtn_penImg;
    engine::Ref<engine::Image> firstPerkBtn_penImg_Fill;
    engine::Ref<engine::Image> secondPerkBtn_aimImg;
    engine::Ref<engine::Image> secondPerkBtn_aimImg_Fill;
    engine::Ref<engine::Image> secondPerkBtn_dmgImg;
    engine::Ref<engine::Image> secondPerkBtn_dmgImg_Fill;
    engine::Ref<engine::Image> secondPerkBtn_penImg;
    engine::Ref<engine::Image> secondPerkBtn_penImg_Fill;

    ShootMenuPicture fieldRepairIcon;
    ShootMenuPicture preciseShootIcon;
    ShootMenuPicture inspirationIcon;
    ShootMenuPicture doubleShootIcon;
    ShootMenuPicture igniteShellIcon;
    ShootMenuPicture dodgeIcon;
    ShootMenuPicture explosiveShellIcon;
    ShootMenuPicture stunningShellIcon;
    ShootMenuPicture smokeIcon;
    ShootMenuPicture metalCourtainIcon;
    ShootMenuPicture betterDurabilityIcon;
    ShootMenuPicture focusIcon;

    // The tutorial battle's overlay (its TutorialOverlay is told the next phase).
    engine::Ref<engine::GameObject> tutorialino;
    bool t1 = false;

    // --- Opening and choosing ---
    void InializeMenu(int32_t armor, engine::Ref<TankScript> _target, PerkId _perk1, PerkId _perk2, uint8_t _perk1time,
                      uint8_t _perk2time);
    void SafeShootRequest();
    void PreciseShootRequest();
    void Perk1Request();
    void Perk2Request();
    void HideMenus();
    // Closes the menu without firing and clears the target's mark; the targets stay offered.
    void CancelMenu();
    bool MenuOpen() const;
    // The target is still there and shows its selected mark.
    bool TargetSelected() const;

    // --- Shot gauges ---
    int32_t GetTruePrecision() const;
    void CalculatePrecisionColor();
    void CalculatePenetrationColor();
    void CalculateDamage();
    // What the two shots promise against the target, gauges and words alike.
    ShotForecast::Shot SafeForecast() const;
    ShotForecast::Shot PreciseForecast() const;

    // --- Perk buttons ---
    void SetPerkButton(const engine::Ref<engine::GameObject>& button, PerkId _perk, uint8_t _perktime);
    static std::string GetPerkString(PerkId _perk);
    void DisableAllIconsOnButton(const engine::Ref<engine::GameObject>& button);
    void EnableAllIconsOnButton(const engine::Ref<engine::GameObject>& button);
    void SetAimFill(const engine::Ref<engine::GameObject>& button, float fill);
    void SetDmgFill(const engine::Ref<engine::GameObject>& button, float fill);
    void SetPenFill(const engine::Ref<engine::GameObject>& button, float fill);
    void SetMainPerkImg(const engine::Ref<engine::GameObject>& button, const ShootMenuPicture& picture);
    void DisableMainPerkImg(const engine::Ref<engine::GameObject>& button);
    void EnableMainPerkImg(const engine::Ref<engine::GameObject>& button);

    // The colour field of a tone.
    engine::Color ToneColor(ShootMenuBands::Tone tone) const;
    // The icon of an active perk; an empty picture for anything else.
    const ShootMenuPicture* PerkIcon(PerkId _perk) const;

    // Becomes the instance or removes a duplicate.
    void Awake() override;
    // Hides the panel and the four buttons.
    void Start() override;
    // A menu whose target went (destroyed meanwhile) or lost its mark closes.
    void Update() override;
    // Clears instance when the live menu goes.
    void OnDestroy() override;

private:
    // The images of one perk button, picked by the button's object name.
    struct PerkImages {
        engine::Image* main = nullptr;
        engine::Image* aim = nullptr;
        engine::Image* aimFill = nullptr;
        engine::Image* dmg = nullptr;
        engine::Image* dmgFill = nullptr;
        engine::Image* pen = nullptr;
        engine::Image* penFill = nullptr;
    };
    PerkImages ImagesOf(const engine::Ref<engine::GameObject>& button) const;
    TankScript* Ready() const;
    void SetBand(const engine::Ref<engine::Image>& image, ShootMenuBands::Band band) const;
    void SetGauge(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Label>& words,
                  const ShotForecast::Gauge& gauge) const;
    // A request goes ahead only with a visibly selected target; without one the menu just closes.
    bool MayOrder();
    void ShowMenus(bool on);
};
