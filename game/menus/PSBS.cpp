/*
 * Writes the slot tank's name in capitals on the button, or the prompt.
 */
#include "menus/PSBS.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "data/DisplayNames.h"
#include "ui/Label.h"

void PSBS::InitializeButton(const std::shared_ptr<Tank>& tank) {
    engine::Label* label = text.get();
    if (!label) return;
    label->text = kChooseTank;
    if (!tank || !tank->prefabUP || tank->name.empty()) return;
    std::string upper = DisplayName(tank->name);
    // toupper is undefined for negative char values, hence the unsigned char parameter.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    label->text = upper;
}
