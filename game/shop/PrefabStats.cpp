/*
 * Finds a tank's starting stats by the name of its prefabUP template, giving nullopt at the first
 * missing link.
 */
#include "shop/PrefabStats.h"

#include "core/Template.h"
#include "data/Catalogue.h"
#include "data/Storage.h"

std::optional<TemplateStats> PrefabStats::Of(const Tank& tank) {
    const Storage* store = Storage::instance;
    if (!tank.prefabUP || !store || !store->catalogue) return std::nullopt;
    const TankKind* kind = store->catalogue->FindKindByTemplate(tank.prefabUP->name());
    if (!kind) return std::nullopt;
    return kind->stats;
}
