/*
 * Ties one button to one tank: AssingTank fills it, Reset empties it, and a press hands the held
 * tank to the chooser.
 */
#include "conquest/CQCBS.h"

#include "conquest/CQTankChooseScript.h"
#include "data/DisplayNames.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

void SetUsable(const engine::Component& c, bool usable) {
    if (engine::Button* b = c.GetComponent<engine::Button>()) b->interactable = usable;
}

}  // namespace

void CQCBS::Reset() {
    if (engine::Label* l = tank_name_text.get()) {
        l->text.clear();
        l->gameObject().SetActive(false);
    }
    SetUsable(*this, false);
    TankAssingned = false;
    tank.reset();
}

void CQCBS::AssingTank(std::shared_ptr<Tank> _tank, bool battleassigned) {
    tank = std::move(_tank);
    SetUsable(*this, true);
    TankAssingned = true;
    if (engine::Label* l = tank_name_text.get()) {
        l->gameObject().SetActive(true);
        l->text = tank ? DisplayName(tank->name) : std::string();
    }
    // Has to come after the switch-on above, or a tank already in battle could be pressed.
    if (battleassigned) SetUsable(*this, false);
}

void CQCBS::AssingToBattle() {
    // After Reset no tank is held, so a press does nothing.
    if (!tank) return;
    if (CQTankChooseScript* chooser = tcp.get()) chooser->AssingToBattle(tank);
}
