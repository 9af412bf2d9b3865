/*
 * Runs the siege panel on top of the shared team slots. Open fills the team first, because
 * Initialize only draws the slots it finds. Every redraw goes through Initialize: Select calls it
 * after a difficulty choice, and the base class reaches it through Refresh after a slot change.
 */
#include "menus/SiegePrepareScene.h"

#include <utility>

#include "data/PlayerRecords.h"
#include "data/Storage.h"
#include "menus/PlayMenuScript.h"
#include "menus/TankCHoosePanel.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

namespace {

void SetUsable(const engine::Ref<engine::Button>& button, bool usable) {
    if (engine::Button* b = button.get()) b->interactable = usable;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

void SiegePrepareScene::Open() {
    FillTeam();
    Initialize();
}

void SiegePrepareScene::Initialize() {
    SetUsable(easybutton, difficulty != kEasy);
    SetUsable(mediumbutton, difficulty != kMedium);
    SetUsable(hardbutton, difficulty != kHard);
    UpdatePlayButton();
    gameObject().SetActive(true);
    ShowSlots();
    const Storage* st = Storage::instance;
    const std::pair<const engine::Ref<engine::Label>*, int32_t> bests[] = {
        {&bestEasy, kEasy}, {&bestMedium, kMedium}, {&bestHard, kHard}};
    for (const auto& [label, level] : bests) {
        engine::Label* l = label->get();
        if (!l) continue;
        // Without a Storage the best counts as 0, which also takes the dimmed colour.
        const int32_t best = st ? st->records.SiegeBest(level) : 0;
        l->text = PlayerRecords::BestText(best);
        l->color = best > 0 ? engine::UiStyle::kMoney : engine::UiStyle::kDisabledText;
    }
}

void SiegePrepareScene::Select(int32_t value) {
    // Set before Initialize runs, since that greys the button matching this field.
    difficulty = value;
    Show(descriptionEasy, value == kEasy);
    Show(descriptionMedium, value == kMedium);
    Show(descriptionHard, value == kHard);
    Initialize();
}

void SiegePrepareScene::SetEasy() {
    Select(kEasy);
}

void SiegePrepareScene::SetMedium() {
    Select(kMedium);
}

void SiegePrepareScene::SetHard() {
    Select(kHard);
}

void SiegePrepareScene::BackButton() {
    if (PlayMenuScript* menu = PMS.get()) menu->Initialize();
    if (TankCHoosePanel* chooser = choosetankobj.get()) chooser->Close();
    // This swaps the slots for placeholders, so the next Open has to fill them again.
    Close();
}

void SiegePrepareScene::StartGame() {
    // Checked here as well, so an incomplete team cannot start a battle whatever state the button
    // is in.
    if (!TeamComplete()) return;
    // The enemies come from the siege pool.
    if (Storage* st = Storage::instance) st->StartSiege(Assingned_to_battle, difficulty);
    // A team abandoned through BackButton does not get here, so it does not replace the remembered
    // one.
    RememberTeam();
    LoadBattle();
}
