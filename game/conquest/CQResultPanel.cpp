/*
 * Reports one attack of the player. The overload taking an Attack fills the three plain figures
 * through the shorter one, then adds the before-and-after texts and the lost names built by the
 * static helpers. Those helpers depend only on the Attack passed in, not on the panel's state.
 */
#include "conquest/CQResultPanel.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "conquest/ConquestZoomManager.h"
#include "core/GameObject.h"
#include "data/DisplayNames.h"
#include "ui/Label.h"

namespace {

constexpr const char* kArrow = " \u2192 ";

void Show(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

void CQResultPanel::InitalizePanel(int32_t loses, int32_t plost, int32_t hplost) {
    gameObject().SetActive(true);
    // The loss is passed as a positive amount and the minus sign is added here, so 1944 shows as
    // "-1944".
    if (engine::Label* l = Damage.get()) l->text = "-" + std::to_string(plost);
    if (engine::Label* l = HPDamage.get()) l->text = "-" + std::to_string(hplost);
    if (engine::Label* l = TanksLost.get()) l->text = std::to_string(loses);
}

void CQResultPanel::InitalizePanel(const Attack& attack) {
    InitalizePanel(attack.loses, attack.plost, attack.hplost);
    Show(PowerChange, PowerText(attack));
    Show(HealthChange, HealthText(attack));
    Show(LostNames, LostText(attack));
}

std::string CQResultPanel::PowerText(const Attack& attack) {
    return std::to_string(attack.powerBefore) + kArrow + std::to_string(attack.powerAfter);
}

std::string CQResultPanel::HealthText(const Attack& attack) {
    // Health going from 20 to 0 with a capture reads "20% → 0%, captured".
    std::string text = std::to_string(attack.healthBefore) + "%" + kArrow + std::to_string(attack.healthAfter) + "%";
    if (attack.captured) text += std::string(", ") + kCaptured;
    return text;
}

std::string CQResultPanel::LostText(const Attack& attack) {
    if (attack.lost.empty()) return kNoneLost;
    std::string text;
    for (const std::string& name : attack.lost) {
        // The separator goes before each name but the first, so none trails at the end.
        if (!text.empty()) text += ", ";
        std::string upper = DisplayName(name);
        // The character is taken as unsigned char because toupper is undefined for negative values
        // other than EOF.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        text += upper;
    }
    return text;
}

void CQResultPanel::Close() {
    // The map refreshes close the panel too, also while it is hidden; only closing a shown report
    // brings the view back from the attack.
    const bool shown = gameObject().activeSelf();
    // The state had to be read before this call, since afterwards the panel would count as hidden
    // and the view would stay on the attack.
    gameObject().SetActive(false);
    if (ConquestZoomManager* z = zoom.get(); shown && z) z->Unfocus();
}
