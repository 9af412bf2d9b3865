/*
 * Keeps the team behind a preparation panel. A slot button opens the chooser for its slot,
 * AssingTank stores the tank that comes back, and Refresh lets the derived panel redraw. FillTeam
 * and RememberTeam exchange the team with Storage under the mode that Memory names.
 */
#include "menus/TeamPreparation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/Engine.h"
#include "data/Storage.h"
#include "menus/PSBS.h"
#include "menus/TankCHoosePanel.h"
#include "shell/LoadingSellect.h"
#include "ui/Button.h"

void TeamPreparation::InitializeChoosePanel1() {
    OpenChooser(0);
}

void TeamPreparation::InitializeChoosePanel2() {
    OpenChooser(1);
}

void TeamPreparation::InitializeChoosePanel3() {
    OpenChooser(2);
}

void TeamPreparation::OpenChooser(uint8_t slot) {
    if (TankCHoosePanel* chooser = choosetankobj.get()) chooser->InitializePanel(slot);
}

void TeamPreparation::AssingTank(uint8_t tanknumba_, std::shared_ptr<Tank> tank) {
    // Slots run from 0 to 2, so a 3 is logged and the team stays as it was.
    if (tanknumba_ >= kSlots) {
        engine().log().Error("there is no team slot " + std::to_string(tanknumba_));
        return;
    }
    // Makes the index below valid even if the list was shorter; added entries are null, which
    // IsPlaceholder counts as empty.
    Assingned_to_battle.resize(kSlots);
    Assingned_to_battle[tanknumba_] = std::move(tank);
    Refresh();
}

void TeamPreparation::Close() {
    gameObject().SetActive(false);
    // No Refresh here: the siege panel's Refresh runs Initialize, which would make the hidden
    // panel active again.
    Assingned_to_battle = Placeholders();
}

void TeamPreparation::ClearTeam() {
    Assingned_to_battle = Placeholders();
    Refresh();
}

void TeamPreparation::FillTeam() {
    const Storage* st = Storage::instance;
    if (!st) return;
    TankList team = st->lastTeams.Recall(Memory(), st->PlayerOwnedTanks);
    for (auto& slot : team) {
        // Recall can leave a slot null; it gets a default Tank like any other empty slot.
        if (!slot) slot = Placeholder();
    }
    Assingned_to_battle = std::move(team);
}

void TeamPreparation::RememberTeam() {
    if (Storage* st = Storage::instance) st->lastTeams.Remember(Memory(), Assingned_to_battle);
}

bool TeamPreparation::InTeam(const Tank* tank) const {
    // Compares addresses, so a second tank of the same kind is not taken for this one.
    return tank && std::any_of(Assingned_to_battle.begin(), Assingned_to_battle.end(),
                               [tank](const std::shared_ptr<Tank>& t) { return t.get() == tank; });
}

bool TeamPreparation::TeamComplete() const {
    // Keeps begin() + kSlots below inside the list.
    if (Assingned_to_battle.size() < kSlots) return false;
    return std::none_of(Assingned_to_battle.begin(), Assingned_to_battle.begin() + kSlots, IsPlaceholder);
}

void TeamPreparation::UpdatePlayButton() {
    if (engine::Button* b = playbutton.get()) b->interactable = TeamComplete();
    if (engine::Button* b = clearbutton.get()) {
        // An empty list also counts as all placeholders, which leaves CLEAR unusable.
        b->interactable = !std::all_of(Assingned_to_battle.begin(), Assingned_to_battle.end(), IsPlaceholder);
    }
}

void TeamPreparation::ShowSlots() {
    // Stops at the shorter list: with three buttons and two entries, the third button is left
    // untouched.
    for (size_t i = 0; i < buttons.size() && i < Assingned_to_battle.size(); ++i) {
        if (PSBS* slot = buttons[i].get()) slot->InitializeButton(Assingned_to_battle[i]);
    }
}

void TeamPreparation::LoadBattle() {
    LoadingSellect::Go(engine(), SceneId::Battle, 0);
}
