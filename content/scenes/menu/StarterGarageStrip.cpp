/*
 * On each enable, matches the slots to the player's owned tanks by index and gives each filled
 * slot a function that draws its tank at the slot's pixel size.
 */
#include "scenes/menu/StarterGarageStrip.h"

#include <cmath>

#include "art/TankArt.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "ui/Image.h"

namespace content {

void StarterGarageStrip::OnEnable() {
    const TankList* owned = Storage::instance ? &Storage::instance->PlayerOwnedTanks : nullptr;
    for (size_t i = 0; i < slots.size(); ++i) {
        engine::Image* slot = slots[i].get();
        if (!slot) continue;
        const TankKind* kind = nullptr;
        // kind stays null, and the slot is hidden, when there is no Storage, tank at this index,
        // catalogue or matching kind.
        if (owned && i < owned->size() && (*owned)[i] && catalogue) kind = catalogue->FindKind((*owned)[i]->name);
        slot->gameObject().SetActive(kind != nullptr);
        if (!kind) continue;
        const engine::RectF area = slot->rect();
        // The kind and the rect are captured by value, so a slot resized later keeps the old size
        // until the next enable.
        slot->generated = [shown = *kind, area](engine::Renderer& r) {
            const int w = static_cast<int>(std::lround(area.w * r.scale()));
            const int h = static_cast<int>(std::lround(area.h * r.scale()));
            return TankArt::Get(r, shown, TankArt::Piece::Showcase, true, w, h);
        };
    }
}

}  // namespace content
