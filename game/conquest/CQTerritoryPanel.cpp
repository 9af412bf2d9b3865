/*
 * Shows one territory in the panel and leads on to attacking or defending it. InitalizePanel must
 * run first, because it stores the territory that both buttons need; until then Attack and Defense
 * do nothing. Health and power are copied at that moment, so Defense passes on the numbers as they
 * were when the panel opened, while Attack hands over the territory itself.
 */
#include "conquest/CQTerritoryPanel.h"

#include "conquest/CQAttackPanel.h"
#include "conquest/CQDefensePanel.h"
#include "conquest/ConquestManager.h"
#include "conquest/TerritorryScript.h"
#include "conquest/TerritoryLook.h"
#include "data/Storage.h"
#include "shell/MessagePopup.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace {

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->interactable = on;
}

}  // namespace

void CQTerritoryPanel::InitalizePanel(int32_t _health, int32_t _power, int32_t tier, const std::string& owner,
                                      TerritorryScript& _territory) {
    const bool player = owner == "YOU";
    if (const ConquestManager* map = _territory.CM.get()) {
        const FlagPicture* shown = map->FlagOf(player ? "YOU" : _territory.motherowner);
        if (engine::Image* f = flag.get(); f && shown) shown->ApplyTo(*f);
    }

    territory = &_territory;
    gameObject().SetActive(true);
    health = _health;
    power = _power;

    if (engine::Label* l = NameText.get()) l->text = _territory.tname;
    // A captured territory whose mother nation is USA reads "YOU(USA)"; any other owner stands
    // alone.
    if (engine::Label* l = OwnerTEXT.get()) l->text = player ? owner + "(" + _territory.motherowner + ")" : owner;
    const TerritoryLook look{healthhigh, healthmedium, healthlow};
    if (engine::Label* l = HealthTEXT.get()) {
        l->text = std::to_string(health) + "%";
        l->color = look.HealthColor(health, l->color);
    }
    if (engine::Label* l = TierTEXT.get()) {
        // A null numeral leaves the label with the text it had before.
        if (const char* numeral = TerritoryLook::TierNumeral(tier)) l->text = numeral;
    }
    if (engine::Label* l = PowerTEXT.get()) {
        l->text = std::string(TerritoryLook::PowerClass(power));
        l->color = look.PowerColor(power);
    }
    SetInteractable(ATTACK, !player);
    SetInteractable(DEFEND, player);
}

void CQTerritoryPanel::Attack() {
    TerritorryScript* target = territory.get();
    if (!target) return;
    // Missing storage counts as zero tanks, so the press ends in the popup.
    const size_t owned = Storage::instance ? Storage::instance->PlayerOwnedTanks.size() : 0;
    if (owned >= static_cast<size_t>(kTanksToAttack)) {
        if (CQAttackPanel* panel = CQAP.get()) {
            panel->ResetPanel();
            panel->Initialize(*target);
        }
        // Returns even when no attack panel is set, so the popup appears only for too few tanks.
        return;
    }
    MessagePopup::Show(*this, mpp, poppos.get(), kTooFewTanks);
}

void CQTerritoryPanel::Defense() {
    TerritorryScript* shown = territory.get();
    CQDefensePanel* panel = CQDP.get();
    if (shown && panel) panel->InitializePanel(health, power, *shown);
}

void CQTerritoryPanel::Close() {
    // TerritorryScript calls this when the player's attack starts, so both panels are closed
    // before the skirmish is staged.
    if (CQAttackPanel* panel = CQAP.get()) panel->Close();
    if (CQDefensePanel* panel = CQDP.get()) panel->Close();
    gameObject().SetActive(false);
}
