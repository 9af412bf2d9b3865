/*
 * Builds the catalogue from eight JSON files and stops at the first fault with a message naming
 * file, entry and field. ParseFile turns a text into JSON and checks it against the schema; the
 * reading functions then copy the values and test what spans several entries or files, such as a
 * name that must exist. Read fixes the order: kinds come first because enemies, siege and shop
 * refer to them, and premium comes before the shop because its flags decide what may be sold.
 * Afterwards the Find methods search the kinds, and MakeTank turns one kind into a tank record.
 */
#include "data/Catalogue.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/Template.h"
#include "data/CatalogueError.h"
#include "data/CatalogueSchema.h"
#include "data/Names.h"
#include "data/PerkTable.h"
#include "data/StatTable.h"
#include "platform/StrictJson.h"

namespace {

using nlohmann::json;

// Marked noreturn, so the checks can carry on after a call without an else: what follows a Fail
// may take the condition as met. An empty entry or field stands for a fault that belongs to no
// single one.
[[noreturn]] void Fail(std::string_view file, std::string_view entry, std::string_view field,
                       std::string_view problem) {
    throw CatalogueError(CatalogueSchema::Message(file, entry, field, problem));
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string ReadText(const std::filesystem::path& folder, std::string_view file) {
    // Binary mode hands the parser the bytes as they stand, without line-end translation on
    // platforms that do it.
    std::ifstream in(folder / file, std::ios::binary);
    if (!in) Fail(file, "", "", "cannot read the file");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // Opening can succeed and reading still fail; without this check a cut-off text would go to
    // the parser and be told as a syntax fault.
    if (in.bad()) Fail(file, "", "", "cannot read the file");
    return buffer.str();
}

std::string TextOr(const json& obj, const char* key, std::string fallback) {
    auto it = obj.find(key);
    // A missing key gives the fallback; a key with a value that is not text throws, and Read turns
    // that into a file fault.
    return it == obj.end() ? std::move(fallback) : it->get<std::string>();
}

std::vector<int32_t> Ints(const json& list) {
    std::vector<int32_t> out;
    for (const auto& v : list) out.push_back(v.get<int32_t>());
    return out;
}

void CheckPerkPair(std::string_view file, std::string_view entry, const std::string& prefix, const std::string& perk1,
                   const std::string& perk2) {
    // The perks are compared by id, and None is let through, since a tank may have both slots
    // empty.
    const PerkId second = PerkTable::Parse(perk2);
    if (second != PerkId::None && second == PerkTable::Parse(perk1)) {
        Fail(file, entry, prefix + "perk2", "the same perk as perk1");
    }
}

// A premium kind's ordinary set: the kind itself with the set's numbers and battle templates.
TankKind ReadOrdinarySet(const TankKind& premium, const json& e) {
    // The copy is taken before ReadPremium has run, so premium has not been set on it. KindNamed
    // later finds the first entry of the name, which is the premium kind, and the set stays
    // unmarked: that is how FindOrdinaryKind tells the two apart.
    TankKind k = premium;
    k.ordinarySet = true;
    StatTable::ForEach([&](const auto& stat) {
        using T = typename std::remove_cvref_t<decltype(stat)>::Type;
        k.stats.*stat.spelled = e.at(std::string(stat.key)).template get<T>();
    });
    k.Price = e.at("Price").get<int32_t>();
    k.RewardForDestroy = e.at("RewardForDestroy").get<int32_t>();
    StatTable::ForEachTrack([&](const auto& stat) { k.*stat.kindCosts = Ints(e.at(std::string(stat.costKey))); });
    k.prefabUP = e.at("prefabUP").get<std::string>();
    k.prefabDown = e.at("prefabDown").get<std::string>();
    return k;
}

// A battle template tells its kind (the shop's bars, a record's stats refreshed): one kind each.
void CheckBattleTemplates(const Catalogue& cat, const TankKind& k) {
    const std::string field = k.ordinarySet ? "ordinary." : "";
    if (k.prefabUP == k.prefabDown) Fail("tanks.json", Quoted(k.name), field + "prefabDown", "the same as prefabUP");
    for (const auto& [key, name] : {std::pair{"prefabUP", &k.prefabUP}, std::pair{"prefabDown", &k.prefabDown}}) {
        // The kind must not be in the catalogue yet, or the search would find the kind itself and
        // report a clash with its own templates.
        if (const TankKind* other = cat.FindKindByTemplate(*name)) {
            Fail("tanks.json", Quoted(k.name), field + key,
                 Quoted(*name) + " is already a battle template of " + Quoted(other->name));
        }
    }
}

void ReadKinds(Catalogue& cat, const json& doc) {
    constexpr std::string_view file = "tanks.json";
    for (const json& e : doc.at("tanks")) {
        TankKind k;
        k.name = e.at("name").get<std::string>();
        const std::string id = Quoted(k.name);
        // FindKind ignores case, so two names that differ in case alone clash here, though
        // references from other files must match the spelling exactly.
        if (cat.FindKind(k.name)) Fail(file, id, "name", "already used by an earlier entry");
        k.country = e.at("country").get<std::string>();
        k.tier = e.at("tier").get<int32_t>();
        k.tankClass = e.at("class").get<std::string>();
        StatTable::ForEach([&](const auto& stat) {
            using T = typename std::remove_cvref_t<decltype(stat)>::Type;
            k.stats.*stat.spelled = e.at(std::string(stat.key)).template get<T>();
        });
        k.Price = e.at("Price").get<int32_t>();
        k.RewardForDestroy = e.at("RewardForDestroy").get<int32_t>();
        k.perk1 = TextOr(e, "perk1", std::string(PerkTable::None));
        k.perk2 = TextOr(e, "perk2", std::string(PerkTable::None));
        k.passiveperk = TextOr(e, "passiveperk", std::string(PerkTable::None));
        CheckPerkPair(file, id, "", k.perk1, k.perk2);
        StatTable::ForEachTrack([&](const auto& stat) { k.*stat.kindCosts = Ints(e.at(std::string(stat.costKey))); });
        k.hull = e.at("hull").get<std::string>();
        k.turret = e.at("turret").get<std::string>();
        k.prefabUP = e.at("prefabUP").get<std::string>();
        k.prefabDown = e.at("prefabDown").get<std::string>();
        k.model = e.at("model").get<std::string>();
        k.dead = e.at("dead").get<std::string>();
        CheckBattleTemplates(cat, k);
        // Pushed before its ordinary set is read, so the set's templates are checked against the
        // premium kind's own, and the set lands in the very next place, which ReadPremium relies
        // on.
        cat.kinds.push_back(k);
        if (auto ordinary = e.find("ordinary"); ordinary != e.end()) {
            TankKind set = ReadOrdinarySet(k, *ordinary);
            CheckBattleTemplates(cat, set);
            cat.kinds.push_back(std::move(set));
        }
    }
}

// The tank kind a reference names, exactly as tanks.json spells it.
TankKind* KindNamed(Catalogue& cat, std::string_view name) {
    // A premium kind and its ordinary set share a name, and this gives the first, the main entry.
    // The pointer leads into the kinds vector and could dangle once another kind is pushed, so it
    // is for use after ReadKinds.
    for (TankKind& k : cat.kinds) {
        if (k.name == name) return &k;
    }
    return nullptr;
}

void RequireKind(Catalogue& cat, std::string_view file, std::string_view entry, std::string_view field,
                 std::string_view name) {
    if (!KindNamed(cat, name)) Fail(file, entry, field, "no tank in tanks.json is named " + Quoted(name));
}

void ReadPremium(Catalogue& cat, const json& doc) {
    constexpr std::string_view file = "premium.json";
    // The first-run flow hands these three to every new garage.
    static constexpr std::array<std::string_view, 3> starters{"t-34-85", "m4a3e8", "Tiger"};
    const json& list = doc.at("premium");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string name = list[i].get<std::string>();
        const std::string field = "premium[" + std::to_string(i) + "]";
        // Entry 0 must be the first starter, 1 the second and 2 the third; from entry 3 on the
        // order is free.
        if (i < starters.size() && name != starters[i]) Fail(file, "", field, "expected " + Quoted(starters[i]));
        RequireKind(cat, file, "", field, name);
        if (std::find(cat.premium.begin(), cat.premium.end(), name) != cat.premium.end()) {
            Fail(file, "", field, Quoted(name) + " is already listed");
        }
        KindNamed(cat, name)->premium = true;
        cat.premium.push_back(name);
    }
    // Two ordinary kinds of one name would leave a saved tank two template sets to join.
    for (size_t i = 0; i < cat.kinds.size(); ++i) {
        // ReadKinds pushes a set straight after its kind, so i - 1 is that kind and i is at least
        // 1. The loop has to follow the one above, which sets the premium flags.
        if (cat.kinds[i].ordinarySet && !cat.kinds[i - 1].premium) {
            Fail("tanks.json", Quoted(cat.kinds[i].name), "ordinary",
                 "only a premium kind (one premium.json lists) has an ordinary set");
        }
    }
}

CatalogueEnemy ReadEnemy(Catalogue& cat, std::string_view file, const json& e, std::string_view entry,
                         const std::string& prefix) {
    // The prefix places a fault inside its entry: for the third enemy of a contract it is
    // "enemies[2].", which makes the field "enemies[2].tank". The tutorial passes an empty one.
    CatalogueEnemy enemy;
    enemy.tank = e.at("tank").get<std::string>();
    RequireKind(cat, file, entry, prefix + "tank", enemy.tank);
    enemy.perk1 = TextOr(e, "perk1", std::string(PerkTable::None));
    enemy.perk2 = TextOr(e, "perk2", std::string(PerkTable::None));
    enemy.passiveperk = TextOr(e, "passiveperk", std::string(PerkTable::None));
    CheckPerkPair(file, entry, prefix, enemy.perk1, enemy.perk2);
    return enemy;
}

void ReadContracts(Catalogue& cat, const json& doc) {
    constexpr std::string_view file = "contracts.json";
    const json& list = doc.at("contracts");
    for (size_t i = 0; i < list.size(); ++i) {
        const json& e = list[i];
        const std::string id = std::to_string(i);
        CatalogueContract c;
        c.Level = e.at("Level").get<int32_t>();
        // Levels run 1, 2, 3 without gaps, so a level's entry is always at index level - 1 in this
        // list.
        if (c.Level != static_cast<int32_t>(i) + 1) {
            Fail(file, id, "Level", "expected " + std::to_string(i + 1) + ", the entry's position in the list + 1");
        }
        c.Reward = e.at("Reward").get<int32_t>();
        c.unlocked = e.at("unlocked").get<bool>();
        if (i == 0 && !c.unlocked) Fail(file, id, "unlocked", "expected true, the first contract is always open");
        const json& enemies = e.at("enemies");
        for (size_t j = 0; j < enemies.size(); ++j) {
            c.enemies.push_back(ReadEnemy(cat, file, enemies[j], id, "enemies[" + std::to_string(j) + "]."));
        }
        cat.contracts.push_back(std::move(c));
    }
}

void ReadSiege(Catalogue& cat, const json& doc) {
    constexpr std::string_view file = "siege.json";
    const json& list = doc.at("siege");
    for (size_t i = 0; i < list.size(); ++i) {
        CatalogueSiegeEnemy s;
        s.tank = list[i].at("tank").get<std::string>();
        RequireKind(cat, file, std::to_string(i), "tank", s.tank);
        s.Power = list[i].at("Power").get<int32_t>();
        cat.siege.push_back(std::move(s));
    }
    // The siege's window runs from max(0, MaxPower - 100) to MaxPower, MaxPower rising in steps of 5
    // from 50, 100 or 200 up to 250; an empty window would leave the siege with nothing to draw.
    for (int32_t maxPower = 50; maxPower <= 250; maxPower += 5) {
        // The low end stays at 0 until MaxPower passes 100: 50 gives 0 to 50, 120 gives 20 to 120,
        // and 250 gives 150 to 250. Both ends count as inside.
        const int32_t low = std::max(0, maxPower - 100);
        bool any = std::any_of(cat.siege.begin(), cat.siege.end(),
                               [&](const CatalogueSiegeEnemy& s) { return s.Power >= low && s.Power <= maxPower; });
        if (!any) {
            Fail(file, "", "",
                 "no enemy has a Power from " + std::to_string(low) + " to " + std::to_string(maxPower) +
                     " (the window at MaxPower " + std::to_string(maxPower) + ")");
        }
    }
}

// Checks both ways: what the file lists must match PerkTable in price and sale value, and what the
// table holds of this kind must be in the file. The prices are thus compared and not kept; the
// Perk takes a name and an icon.
void ReadPerkList(std::vector<Perk>& out, const json& list, PerkTable::Kind kind, std::string_view listName) {
    constexpr std::string_view file = "perks.json";
    for (const json& e : list) {
        Perk p{e.at("name").get<std::string>(), e.at("icon").get<std::string>()};
        const std::string id = Quoted(p.name);
        // The schema let through only names of this kind of perk.
        const PerkId perk = PerkTable::Parse(p.name);
        for (const Perk& earlier : out) {
            if (PerkTable::Parse(earlier.name) == perk) Fail(file, id, "name", "already listed");
        }
        // Used without a null check, which rests on the schema having let known names alone
        // through.
        const PerkTable::Entry* fixed = PerkTable::Find(perk);
        if (e.at("price").get<int32_t>() != fixed->buyPrice) {
            Fail(file, id, "price", "expected " + std::to_string(fixed->buyPrice));
        }
        if (e.at("saleValue").get<int32_t>() != fixed->saleValue) {
            Fail(file, id, "saleValue", "expected " + std::to_string(fixed->saleValue));
        }
        out.push_back(std::move(p));
    }
    for (const auto& fixed : PerkTable::entries) {
        if (fixed.kind != kind) continue;
        bool listed =
            std::any_of(out.begin(), out.end(), [&](const Perk& p) { return PerkTable::Parse(p.name) == fixed.id; });
        if (!listed) Fail(file, "", listName, Quoted(fixed.name) + " is missing");
    }
}

void ReadShopList(Catalogue& cat, std::vector<std::string>& out, const json& doc, const char* nation) {
    constexpr std::string_view file = "shop.json";
    const json& list = doc.at(nation);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string name = list[i].get<std::string>();
        const std::string field = std::string(nation) + "[" + std::to_string(i) + "]";
        RequireKind(cat, file, "", field, name);
        // The nation serves as the JSON key, as the country to match and as the wording of the
        // message, so its spelling must equal the country in tanks.json.
        if (KindNamed(cat, name)->country != nation) {
            Fail(file, "", field, Quoted(name) + " is a " + KindNamed(cat, name)->country + " tank");
        }
        // A tank bought in the shop is an ordinary one: it can be sold and sent to conquest.
        if (!cat.FindOrdinaryKind(name)) {
            Fail(file, "", field, Quoted(name) + " is a premium tank with no ordinary set in tanks.json to sell");
        }
        if (std::find(out.begin(), out.end(), name) != out.end())
            Fail(file, "", field, Quoted(name) + " is already listed");
        out.push_back(name);
    }
}

std::string ReadStarting(const json& doc, const std::vector<std::string>& list, const char* nation) {
    std::string name = doc.at("starting").at(nation).get<std::string>();
    if (std::find(list.begin(), list.end(), name) == list.end()) {
        Fail("shop.json", "", std::string("starting.") + nation, Quoted(name) + " is not in the " + nation + " list");
    }
    return name;
}

void ReadShop(Catalogue& cat, const json& doc) {
    ReadShopList(cat, cat.shop.USSR, doc, "USSR");
    ReadShopList(cat, cat.shop.GERMANY, doc, "GERMANY");
    ReadShopList(cat, cat.shop.USA, doc, "USA");
    // The starting tanks are looked up in the lists, so the three lists must be filled first.
    cat.shop.startingUSSR = ReadStarting(doc, cat.shop.USSR, "USSR");
    cat.shop.startingGERMANY = ReadStarting(doc, cat.shop.GERMANY, "GERMANY");
    cat.shop.startingUSA = ReadStarting(doc, cat.shop.USA, "USA");
}

void ReadTutorialTeam(Catalogue& cat, std::vector<CatalogueEnemy>& out, const json& doc, const char* list) {
    constexpr std::string_view file = "tutorial.json";
    const json& entries = doc.at(list);
    // Tutorial entries have no name or number of their own, so the tank's name stands as the entry
    // in messages; two entries with the same tank look alike there.
    for (const json& e : entries) out.push_back(ReadEnemy(cat, file, e, Quoted(e.at("tank").get<std::string>()), ""));
}

engine::Vec2 Point(const json& p) {
    return {p.at("x").get<float>(), p.at("y").get<float>()};
}

void ReadConquest(Catalogue& cat, const json& doc) {
    constexpr std::string_view file = "conquest.json";
    const json& size = doc.at("map");
    cat.conquestMap = {size.at("width").get<float>(), size.at("height").get<float>()};
    for (const json& e : doc.at("territories")) {
        CatalogueTerritory t;
        t.tname = e.at("tname").get<std::string>();
        const std::string id = Quoted(t.tname);
        for (const CatalogueTerritory& earlier : cat.territories) {
            // The name is compared with the entries read so far, exactly and with case, unlike the
            // tank names in ReadKinds.
            if (earlier.tname == t.tname) Fail(file, id, "tname", "already used by an earlier entry");
        }
        t.owner = e.at("owner").get<std::string>();
        t.tier = e.at("tier").get<int32_t>();
        t.health = e.at("health").get<int32_t>();
        t.power = e.at("power").get<int32_t>();
        t.maxpower = e.at("maxpower").get<int32_t>();
        t.position = Point(e.at("position"));
        t.f1 = Point(e.at("f1"));
        t.f2 = Point(e.at("f2"));
        t.f3 = Point(e.at("f3"));
        t.d1 = Point(e.at("d1"));
        t.d2 = Point(e.at("d2"));
        t.d3 = Point(e.at("d3"));
        cat.territories.push_back(std::move(t));
    }
    // The shop unlocks a nation's tiers 2 to 4 by the territories of that mother nation that the
    // player holds: each must exist, or its tanks could never be bought.
    for (const char* nation : {"USA", "USSR", "GERMANY"}) {
        // That makes nine pairs of nation and tier, looked at in this order, so the first missing
        // pair is the one told. Tier 1 is left out and may have no territory.
        for (int32_t tier = 2; tier <= 4; ++tier) {
            const bool found =
                std::any_of(cat.territories.begin(), cat.territories.end(),
                            [&](const CatalogueTerritory& t) { return t.owner == nation && t.tier == tier; });
            if (!found) {
                Fail(file, "", "territories",
                     std::string("no ") + nation + " territory of tier " + std::to_string(tier) +
                         ", so its tanks of that tier could never be unlocked");
            }
        }
    }
}

}  // namespace

Catalogue Catalogue::Load(const std::filesystem::path& folder) {
    // Each file is read when its turn comes, so the first fault in reading order is the one told.
    std::map<std::string, json, std::less<>> parsed;
    return Read([&](std::string_view file) -> const json& {
        // The map owns the parsed files for as long as Read runs. A std::map keeps its entries in
        // place when others are added, so a reference handed out for one file stays good while
        // later ones are read.
        return parsed[std::string(file)] = ParseFile(file, ReadText(folder, file));
    });
}

json Catalogue::ParseFile(std::string_view file, std::string_view text) {
    json value;
    engine::StrictJson::Error error;
    if (!engine::StrictJson::Parse(text, value, error)) {
        // A syntax fault is told for the file alone; the other faults carry a path that Locate
        // turns into an entry and a field.
        if (error.fault == engine::StrictJson::Fault::Syntax) Fail(file, "", "", error.Problem());
        const auto [entry, field] = CatalogueSchema::Locate(file, error.path, value);
        Fail(file, entry, field,
             error.fault == engine::StrictJson::Fault::DuplicateKey ? "given twice" : error.Problem());
    }
    // Runs before the value is handed on: the reading functions use at() and get() on the strength
    // of it.
    CatalogueSchema::Check(file, value);
    return value;
}

Catalogue Catalogue::Read(const Documents& documents) {
    Catalogue cat;
    // Remembers which file is in hand, so that the catch below can name it; the JSON exception
    // itself does not know the file.
    std::string_view file;
    auto next = [&](std::string_view name) -> const json& {
        file = name;
        return documents(name);
    };
    try {
        ReadKinds(cat, next("tanks.json"));
        ReadPremium(cat, next("premium.json"));
        ReadContracts(cat, next("contracts.json"));
        ReadSiege(cat, next("siege.json"));
        // Held by reference across both lists, so the Documents function must keep a document
        // alive after returning it.
        const json& perks = next("perks.json");
        ReadPerkList(cat.activePerks, perks.at("active"), PerkTable::Kind::Active, "active");
        ReadPerkList(cat.passivePerks, perks.at("passive"), PerkTable::Kind::Passive, "passive");
        ReadShop(cat, next("shop.json"));
        const json& tutorial = next("tutorial.json");
        ReadTutorialTeam(cat, cat.tutorialEnemies, tutorial, "enemies");
        ReadTutorialTeam(cat, cat.tutorialHelp, tutorial, "help");
        ReadConquest(cat, next("conquest.json"));
    } catch (const json::exception& e) {
        // The schema let through something the reading could not take: still a fault of the file.
        Fail(file, "", "", std::string("cannot be read: ") + e.what());
    }
    return cat;
}

const TankKind* Catalogue::FindKind(std::string_view name) const {
    for (const TankKind& k : kinds) {
        // The first match wins, so for a premium kind that has an ordinary set this gives the
        // premium one.
        if (Names::SameIgnoringCase(k.name, name)) return &k;
    }
    return nullptr;
}

const TankKind* Catalogue::FindOrdinaryKind(std::string_view name) const {
    for (const TankKind& k : kinds) {
        // For a premium name this passes over the premium kind and goes on to its ordinary set, or
        // ends in null when it has none.
        if (!k.premium && Names::SameIgnoringCase(k.name, name)) return &k;
    }
    return nullptr;
}

const TankKind* Catalogue::FindKindByTemplate(std::string_view templateName) const {
    for (const TankKind& k : kinds) {
        // At most one kind can match, as CheckBattleTemplates refuses a template already in use.
        if (k.prefabUP == templateName || k.prefabDown == templateName) return &k;
    }
    return nullptr;
}

// A premium kind and its ordinary set give tanks of the same name that differ in IsPremium and
// battle templates and can differ in stats and prices, so the caller chooses between them by the
// kind it passes.
std::shared_ptr<Tank> Catalogue::MakeTank(const TankKind& kind, const engine::TemplateRegistry& templates) {
    auto t = std::make_shared<Tank>();
    t->IsPremium = kind.premium;
    t->name = kind.name;
    t->tier = kind.tier;
    t->country = kind.country;
    t->model = templates.Find(kind.model);
    t->dead = templates.Find(kind.dead);
    t->prefabUP = templates.Find(kind.prefabUP);
    t->prefabDown = templates.Find(kind.prefabDown);
    StatTable::ToRecord(kind.stats, *t);
    t->perk1 = kind.perk1;
    t->perk2 = kind.perk2;
    t->passiveperk = kind.passiveperk;
    t->Price = kind.Price;
    t->RewardForDestroy = kind.RewardForDestroy;
    StatTable::ForEach([&](const auto& stat) { *(t.get()->*stat.costs) = kind.*stat.kindCosts; });
    return t;
}
