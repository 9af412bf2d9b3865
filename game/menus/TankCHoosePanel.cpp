/*
 * Offers the garage tanks for one team slot and returns the pick to the panel that asked.
 * InitializePanel remembers the slot, rebuilds the candidate list and deals it out over the
 * buttons; AssingToBattle later uses that remembered slot.
 */
#include "menus/TankCHoosePanel.h"

#include <algorithm>

#include "data/Storage.h"
#include "menus/CSBs.h"
#include "menus/PreparingSceneScript.h"
#include "menus/SiegePrepareScene.h"

// The contract panel wins when set, the same order as in AssingToBattle, so the team checked for
// duplicates is the one that receives the tank.
TeamPreparation* TankCHoosePanel::Owner() const {
    if (PreparingSceneScript* contract = preparingscene.get()) return contract;
    return SPS.get();
}

void TankCHoosePanel::InitializePanel(uint8_t _tanknumba) {
    tankno = _tanknumba;
    gameObject().SetActive(true);
    const std::vector<engine::Ref<CSBs>>* columns[] = {&firstVertical, &secondVertical, &thirdVertical};
    for (const auto* column : columns) {
        for (const auto& button : *column) {
            // Buttons left without a tank further down are not touched again, so each one is reset
            // before the grid is filled.
            if (CSBs* b = button.get()) b->Reset();
        }
    }

    tanks.clear();
    if (Storage::instance) {
        for (const auto& owned : Storage::instance->PlayerOwnedTanks) tanks.push_back({owned, false});
    }

    const TeamPreparation* owner = Owner();
    for (size_t row = 0; row < kRows; ++row) {
        for (const auto* column : columns) {
            if (row >= column->size()) continue;
            CSBs* button = (*column)[row].get();
            if (!button || button->TankAssingned) continue;
            // Five owned tanks put 0, 1 and 2 in the top row, then 3 and 4 in the left and middle
            // of the second. A missing button uses up no tank; the next button gets it.
            auto next = std::find_if(tanks.begin(), tanks.end(), [](const TankChoose& c) { return !c.Assingned; });
            if (next == tanks.end()) continue;  // the button stays blank
            next->Assingned = true;
            // Every slot counts, the one being chosen too: the team never holds a tank twice. A tank
            // with no battle template (a kind the catalogue lost) would only leave its slot empty.
            const bool unusable =
                (owner && owner->InTeam(next->tank.get())) || TeamPreparation::IsPlaceholder(next->tank);
            button->AssingTank(next->tank, unusable);
        }
    }
}

void TankCHoosePanel::AssingToBattle(std::shared_ptr<Tank> tank) {
    if (preparingscene) {
        preparingscene->AssingTank(tankno, std::move(tank));
    } else if (SPS) {
        SPS->AssingTank(tankno, std::move(tank));
    }
    Close();
}

void TankCHoosePanel::Close() {
    gameObject().SetActive(false);
}

void TankCHoosePanel::BackButton() {
    Close();
}
