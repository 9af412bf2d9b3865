/*
 * Opens and closes the shot menu and passes the player's choice on. InializeMenu stores the
 * target, its armour and the two perks, fills the buttons and gauges, and shows everything. Each
 * request method then checks the target through MayOrder, hands the stored values to GameManager
 * and hides the menu. Update watches the open menu between those steps and cancels it once the
 * target is no longer selected.
 */
#include "battle/shotmenu/ShootMenuScript.h"

#include "battle/director/GameManager.h"
#include "battle/director/TankSelectionBase.h"
#include "battle/director/TutorialOverlay.h"
#include "battle/tank/TankScript.h"
#include "core/GameObject.h"
#include "data/Storage.h"
#include "ui/Button.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void SetLabel(const engine::Ref<engine::GameObject>& o, const char* text) {
    if (!o) return;
    if (auto* b = o->GetComponent<engine::Button>()) b->SetText(text);
}

}  // namespace

void ShootMenuScript::Awake() {
    ClaimInstance();
}

void ShootMenuScript::Start() {
    HideMenus();
}

void ShootMenuScript::OnDestroy() {
    ReleaseInstance();
}

TankScript* ShootMenuScript::Ready() const {
    return GameManager::instance ? GameManager::instance->ReadyTank.get() : nullptr;
}

// The fields are stored first because SetPerkButton reads target and targetarmor while it fills
// the gauges. Showing comes after filling, so the menu never appears with the previous target's
// values.
void ShootMenuScript::InializeMenu(int32_t armor, engine::Ref<TankScript> _target, PerkId _perk1, PerkId _perk2,
                                   uint8_t _perk1time, uint8_t _perk2time) {
    p1 = _perk1;
    p2 = _perk2;
    target = _target;
    targetarmor = armor;
    SetPerkButton(perk1_button, _perk1, _perk1time);
    SetPerkButton(perk2_button, _perk2, _perk2time);
    SetLabel(SS_button, "SHOT");
    SetLabel(PS_button, "STRONG SHOT");
    CalculatePenetrationColor();
    CalculateDamage();
    CalculatePrecisionColor();
    ShowMenus(true);
    if (Storage::instance && Storage::instance->Tutorial && !t1) {
        // Set before the overlay is looked up, so the tutorial step is tried once per menu, even
        // if no overlay is found.
        t1 = true;
        if (auto* overlay = tutorialino ? tutorialino->GetComponent<TutorialOverlay>() : nullptr) overlay->Initialize();
    }
}

// Has a side effect: when it returns false it has already cancelled the menu, so callers just
// return.
bool ShootMenuScript::MayOrder() {
    if (TargetSelected()) return true;
    CancelMenu();
    return false;
}

void ShootMenuScript::SafeShootRequest() {
    if (!MayOrder()) return;
    if (GameManager::instance) GameManager::instance->SafeShoot(targetarmor, target);
    HideMenus();
}

void ShootMenuScript::PreciseShootRequest() {
    if (!MayOrder()) return;
    if (GameManager::instance) GameManager::instance->PreciseShoot(targetarmor, target);
    HideMenus();
}

void ShootMenuScript::Perk1Request() {
    if (!MayOrder()) return;
    if (GameManager::instance) GameManager::instance->PerkRequest(p1, targetarmor, target);
    HideMenus();
}

void ShootMenuScript::Perk2Request() {
    if (!MayOrder()) return;
    if (GameManager::instance) GameManager::instance->PerkRequest(p2, targetarmor, target);
    HideMenus();
}

void ShootMenuScript::CancelMenu() {
    HideMenus();
    if (GameManager::instance) GameManager::instance->CloseOtherSelection();
}

bool ShootMenuScript::MenuOpen() const {
    return panel && panel->activeSelf();
}

// A destroyed tank counts as unselected as soon as its destruction is reported, even while its
// object still exists.
bool ShootMenuScript::TargetSelected() const {
    const TankScript* t = target.get();
    if (!t || t->destroyedReported()) return false;
    const auto* selection = t->gameObject().GetComponentInChildren<TankSelectionBase>(true);
    return selection && selection->IsSelected();
}

void ShootMenuScript::Update() {
    // The MenuOpen test keeps a closed menu from calling CloseOtherSelection every frame.
    if (MenuOpen() && !TargetSelected()) CancelMenu();
}

void ShootMenuScript::HideMenus() {
    ShowMenus(false);
}

void ShootMenuScript::ShowMenus(bool on) {
    Show(panel, on);
    Show(SS_button, on);
    Show(PS_button, on);
    Show(perk1_button, on);
    Show(perk2_button, on);
}
