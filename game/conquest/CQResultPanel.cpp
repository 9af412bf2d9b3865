/*
 * Shows an attack's losses in three labels, adding the minus signs itself, so damage is passed in
 * as positive numbers and a loss of 0 reads "-0".
 */
#include "conquest/CQResultPanel.h"

#include <string>

#include "core/GameObject.h"
#include "ui/Label.h"

void CQResultPanel::InitalizePanel(int32_t loses, int32_t plost, int32_t hplost) {
    gameObject().SetActive(true);
    if (engine::Label* l = Damage.get()) l->text = "-" + std::to_string(plost);
    if (engine::Label* l = HPDamage.get()) l->text = "-" + std::to_string(hplost);
    if (engine::Label* l = TanksLost.get()) l->text = std::to_string(loses);
}

void CQResultPanel::Close() {
    gameObject().SetActive(false);
}
