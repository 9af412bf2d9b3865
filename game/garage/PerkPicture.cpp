/*
 * Shows or hides three marks on a perk picture independently of each other, passing over missing
 * ones.
 */
#include "garage/PerkPicture.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.get()) g->SetActive(shown);
}

}  // namespace

void PerkPicture::ShowMarks(bool locked, bool owned, bool selected) const {
    Show(lockMark, locked);
    Show(ownedMark, owned);
    Show(selectedMark, selected);
}
