/*
 * Shows an enemy team in a fixed set of cells. Show rewrites visibility and texts on each call,
 * while ShowPicture spawns a display model only when the cell's template changes or its model is
 * gone. shown_ remembers, per cell, the spawned model and the template it came from.
 */
#include "menus/EnemyTeamRow.h"

#include "data/DisplayNames.h"
#include "ui/Label.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, std::string text) {
    if (engine::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

std::string EnemyTeamRow::ShownName(const Tank& tank) {
    return DisplayName(tank.name);
}

std::string EnemyTeamRow::ShownTier(int32_t tier) {
    return TierText(tier);
}

void EnemyTeamRow::Show(const TankList& enemies) {
    // shown_ runs parallel to cells and must have its size before ShowPicture indexes it. Resizing
    // keeps the existing entries, so pictures already spawned can be reused.
    shown_.resize(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const Tank* enemy = i < enemies.size() ? enemies[i].get() : nullptr;
        if (engine::GameObject* root = cells[i].root.get()) root->SetActive(enemy != nullptr);
        SetText(cells[i].name, enemy ? ShownName(*enemy) : "");
        SetText(cells[i].tier, enemy ? ShownTier(enemy->tier) : "");
        ShowPicture(i, enemy);
    }
}

void EnemyTeamRow::ShowPicture(size_t cell, const Tank* tank) {
    Shown& shown = shown_[cell];
    const engine::Template* wanted = tank ? tank->model : nullptr;
    if (shown.model && shown.from == wanted) return;
    if (engine::GameObject* old = shown.model.get()) {
        // Hidden at once: the removal waits for the end of the frame.
        old->SetActive(false);
        Destroy(old);
    }
    shown.model.reset();
    // Recorded even when nothing is spawned; the empty model reference then makes the next call
    // try again.
    shown.from = wanted;
    engine::GameObject* box = cells[cell].picture.get();
    if (wanted && box) shown.model = &Instantiate(*wanted, box);
}
