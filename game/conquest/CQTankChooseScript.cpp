#include "conquest/CQTankChooseScript.h"

#include <algorithm>

#include "conquest/CQAttackPanel.h"
#include "conquest/CQDefensePanel.h"
#include "data/Storage.h"
#include "menus/CSBs.h"

namespace {

// The attack panel already holds this very record in one of its slots.
bool InAttackTeam(const CQAttackPanel* panel, const Tank* tank) {
    if (!panel || !tank) return false;
    const auto& slots = panel->Assingned_to_battle;
    return std::any_of(slots.begin(), slots.end(), [&](const auto& s) { return s.get() == tank; });
}

}  // namespace

void CQTankChooseScript::InitializePanel(uint8_t slot) {
    tanks.clear();
    if (Storage::instance) {
        for (const auto& owned : Storage::instance->PlayerOwnedTanks) tanks.push_back({owned, false});
    }
    tankno = slot;
    const std::vector<engine::Ref<CSBs>>* columns[] = {&firstVertical, &secondVertical, &thirdVertical};
    for (const auto* column : columns) {
        for (const auto& button : *column) {
            if (CSBs* b = button.get()) b->Reset();
        }
    }
    for (size_t row = 0; row < kRows; ++row) {
        for (const auto* column : columns) {
            if (row >= column->size()) continue;
            CSBs* button = (*column)[row].get();
            if (!button || button->TankAssingned) continue;
            auto next = std::find_if(tanks.begin(), tanks.end(), [](const TankChoose& c) { return !c.Assingned; });
            if (next == tanks.end()) continue;  // the button stays blank
            next->Assingned = true;
            // On the attack chooser a tank already in the team (any slot, the one being chosen
            // too) cannot be picked twice, nor can one with no battle template, which would leave
            // the slot empty; the defence chooser takes any tank.
            const bool taken =
                !DefenseAdding && (InAttackTeam(cqap.get(), next->tank.get()) || !next->tank || !next->tank->prefabUP);
            button->AssingTank(next->tank, taken);
        }
    }
    gameObject().SetActive(true);
}

void CQTankChooseScript::AssingToBattle(std::shared_ptr<Tank> tank) {
    if (!tank) return;
    if (DefenseAdding) {
        const int64_t given = static_cast<int64_t>(tank->Health) + tank->Damage + tank->Armor;
        if (Storage* store = Storage::instance) store->RemoveTank(tank.get());
        if (CQDefensePanel* panel = cqdp.get()) {
            panel->AddTank(static_cast<int32_t>(std::clamp<int64_t>(given, INT32_MIN, INT32_MAX)));
        }
        Close();
        return;
    }
    if (CQAttackPanel* panel = cqap.get()) panel->AssingTank(tankno, std::move(tank));
    Close();
}

void CQTankChooseScript::BackButton() {
    Close();
}

void CQTankChooseScript::Close() {
    gameObject().SetActive(false);
}
