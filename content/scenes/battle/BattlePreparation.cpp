/*
 * Makes the function that prepares the battle's pictures ahead of time: the scenery and then both
 * teams' tanks are queued on one ArtPreparation, which is handed back as steps.
 */
#include "scenes/battle/BattlePreparation.h"

#include "art/ArtPreparation.h"
#include "art/SceneryArt.h"
#include "core/Template.h"
#include "data/Catalogue.h"
#include "data/Storage.h"
#include "scenes/battle/TankTemplates.h"

namespace content {

namespace {

void PrepareTeam(ArtPreparation& art, const Catalogue& catalogue, const TankList& team, bool player) {
    for (const auto& record : team) {
        // A null record, one with no template for its side, or a template the catalogue does not
        // know is passed over.
        const engine::Template* t = record ? (player ? record->prefabUP : record->prefabDown) : nullptr;
        if (!t) continue;
        if (const TankKind* kind = catalogue.FindKindByTemplate(t->name())) PrepareBattleTankArt(art, *kind, player);
    }
}

}  // namespace

engine::SceneManager::Preparer BattlePreparation(const Catalogue& catalogue, bool teams) {
    // The catalogue is held by reference and must outlive the preparer. Storage is read only when
    // the preparer runs, so the teams are those set by then.
    return [&catalogue, teams](engine::Engine& engine) {
        auto art = ArtPreparation::Begin(engine);
        if (!art) return std::function<bool()>{};
        SceneryArt::PrepareAll(*art);
        if (const Storage* storage = teams ? Storage::instance : nullptr) {
            PrepareTeam(*art, catalogue, storage->PlayerTanks, true);
            PrepareTeam(*art, catalogue, storage->EnemyTanks, false);
        }
        return ArtPreparation::Steps(std::move(art));
    };
}

}  // namespace content
