#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/CatalogueContract.h"
#include "data/CatalogueShop.h"
#include "data/CatalogueSiegeEnemy.h"
#include "data/CatalogueTerritory.h"
#include "data/Perk.h"
#include "data/Tank.h"
#include "data/TankKind.h"

namespace engine {
class TemplateRegistry;
}

// The authored game data: tank kinds, premium list, contracts, siege pool, perks, shop lists and the
// tutorial battle's teams, the conquest map.
class Catalogue {
public:
    // The files Load reads, in reading order.
    static constexpr std::string_view Files[] = {"tanks.json", "premium.json", "contracts.json", "siege.json",
                                                 "perks.json", "shop.json",    "tutorial.json",  "conquest.json"};

    // Reads and checks every file of the folder. Throws CatalogueError on the first problem.
    static Catalogue Load(const std::filesystem::path& folder);

    // One file's text, parsed strictly (a key given twice, a number out of range or any other
    // fault is refused) and checked against its schema. Throws CatalogueError.
    static nlohmann::json ParseFile(std::string_view file, std::string_view text);
    // The files as ParseFile gives them, asked for by name in reading order.
    using Documents = std::function<const nlohmann::json&(std::string_view file)>;
    // Builds the catalogue from checked files. Throws CatalogueError on the first problem.
    static Catalogue Read(const Documents& documents);

    // In tanks.json order, each premium kind's ordinary set right after it.
    std::vector<TankKind> kinds;
    // Premium kind names, in premium.json order.
    std::vector<std::string> premium;
    std::vector<CatalogueContract> contracts;
    std::vector<CatalogueSiegeEnemy> siege;
    std::vector<Perk> activePerks;
    std::vector<Perk> passivePerks;
    CatalogueShop shop;
    // The tutorial battle's enemy pool and the player's reinforcements there, drawn at random.
    std::vector<CatalogueEnemy> tutorialEnemies;
    std::vector<CatalogueEnemy> tutorialHelp;
    // The conquest map's size in map units and its nine territories, in territory index order.
    engine::Vec2 conquestMap{};
    std::vector<CatalogueTerritory> territories;

    // By name, ignoring case. A premium kind and its ordinary set answer to one name; this gives
    // the premium kind, the record contracts, the siege pool and the first run name.
    const TankKind* FindKind(std::string_view name) const;
    // By name, ignoring case, among the kinds that are not premium: what the shop sells and what
    // Prefabs holds under that name.
    const TankKind* FindOrdinaryKind(std::string_view name) const;
    // The kind whose battle template (either side) has this name.
    const TankKind* FindKindByTemplate(std::string_view templateName) const;

    // A fresh record of the kind with its own cost lists; templates the registry lacks stay empty.
    static std::shared_ptr<Tank> MakeTank(const TankKind& kind, const engine::TemplateRegistry& templates);
};
