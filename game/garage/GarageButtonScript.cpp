/*
 * Switches a garage slot between showing a tank and standing empty, and sends its press to the
 * matching screen. AssingTank and Reset each change the flag, the tank, the labels and the model
 * together, and MakeAction later chooses its route by the flag. Both remove the old model first,
 * so refilling a slot does not pile up models.
 */
#include "garage/GarageButtonScript.h"

#include "core/Engine.h"
#include "data/DisplayNames.h"
#include "garage/GarageScript.h"
#include "garage/TankPanelScript.h"
#include "menus/MenuScreen.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

void ShowLabel(const engine::Ref<engine::Label>& label, bool shown) {
    if (engine::Label* l = label.get()) l->gameObject().SetActive(shown);
}

}  // namespace

void GarageButtonScript::SetPressable(bool pressable) {
    if (auto* button = GetComponent<engine::Button>()) button->interactable = pressable;
}

void GarageButtonScript::RemoveModel() {
    if (engine::GameObject* old = model.get()) {
        // Hidden at once: the removal waits for the end of the frame, and the new model is drawn
        // in this one.
        old->SetActive(false);
        Destroy(old);
    }
    // Dropped now because the object lasts until the frame ends; a second call in the same frame
    // then finds nothing to destroy.
    model.reset();
}

void GarageButtonScript::AssingTank(std::shared_ptr<Tank> _tank) {
    TankAssingned = true;
    tank = std::move(_tank);
    if (engine::Label* l = tank_name_text.get()) {
        l->gameObject().SetActive(true);
        l->text = tank ? DisplayName(tank->name) : "";
    }
    ShowLabel(tank_buy_text, false);
    RemoveModel();
    if (tank && tank->model && model_spawn_pos) model = &Instantiate(*tank->model, model_spawn_pos.get());
    SetPressable(true);
}

void GarageButtonScript::Reset() {
    if (engine::Label* l = tank_name_text.get()) {
        l->text.clear();
        l->gameObject().SetActive(false);
    }
    TankAssingned = false;
    tank.reset();
    RemoveModel();
    ShowLabel(tank_buy_text, true);
    // Until the scene has a shop, an empty slot leads nowhere.
    SetPressable(static_cast<bool>(shop));
}

void GarageButtonScript::MakeAction() {
    if (TankAssingned) {
        // A slot assigned a null tank also ends here, so its press does nothing and does not fall
        // through to the shop.
        if (TankPanelScript* panel = TankPanel.get(); panel && tank) panel->Initialize(tank);
        return;
    }
    if (!MenuScreen::Open(shop.get())) return;
    if (GarageScript* g = garage.get()) g->Close();
}
