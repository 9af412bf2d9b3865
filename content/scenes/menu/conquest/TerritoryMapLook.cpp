/*
 * Repaints a territory's region, tier label and player mark on each update from what its owner and
 * tier functions return, passing over a part whose reference is empty.
 */
#include "scenes/menu/conquest/TerritoryMapLook.h"

#include "art/ConquestMapArt.h"
#include "conquest/TerritoryLook.h"
#include "core/GameObject.h"
#include "render/Sprite.h"
#include "ui/Label.h"

namespace content {

std::string TerritoryMapLook::Roman(int tier) {
    const char* numeral = TerritoryLook::TierNumeral(tier);
    return numeral ? numeral : "";
}

void TerritoryMapLook::LateUpdate() {
    const std::string who = owner ? owner() : std::string();
    if (engine::Sprite* s = region.get()) s->color = ConquestMapArt::OwnerColor(who);
    if (engine::Label* t = tierText.get(); t && tier) t->text = "TIER " + Roman(tier());
    // Switches the mark only when its state differs from what the owner calls for.
    if (engine::GameObject* mark = youMark.get(); mark && mark->activeSelf() != (who == "YOU")) {
        mark->SetActive(who == "YOU");
    }
}

}  // namespace content
