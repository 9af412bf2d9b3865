/*
 * Describes every catalogue file as a tree of field tables and checks parsed JSON against it,
 * throwing CatalogueError at the first mismatch. Check picks the file's top table, then
 * CheckObject and CheckField call each other down through nested objects and lists. A Where
 * travels with them, holding the file, entry name and field path that the message needs. Expected
 * words a problem from the same limits the check uses, and Locate uses the tables to turn a path
 * of parse steps into an entry and a field. The tables are function-local statics that point at
 * one another, built on first use and read-only afterwards.
 */
#include "data/CatalogueSchema.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "core/LogValue.h"
#include "data/CatalogueError.h"
#include "data/PerkTable.h"
#include "data/StatTable.h"

namespace {

using Type = CatalogueSchema::Type;
using Field = CatalogueSchema::Field;
using Entry = CatalogueSchema::Entry;
using nlohmann::json;

// The choices are views, so the names in the perk table must outlive the schema that holds them.
// With withNone set, "none" comes first and counts as a valid value.
std::vector<std::string_view> PerkChoices(PerkTable::Kind kind, bool withNone) {
    std::vector<std::string_view> out;
    if (withNone) out.push_back(PerkTable::None);
    for (const auto& e : PerkTable::entries) {
        if (e.kind == kind) out.push_back(e.name);
    }
    return out;
}

// The field may be left out or set to "none". Its own expected text replaces the one Expected
// would otherwise build by listing every perk name.
Field ActivePerkSlot(std::string_view name) {
    return {.name = name,
            .type = Type::Choice,
            .choices = PerkChoices(PerkTable::Kind::Active, true),
            .expected = "expected an active perk identifier or \"none\"",
            .required = false};
}

Field PassivePerkSlot() {
    return {.name = "passiveperk",
            .type = Type::Choice,
            .choices = PerkChoices(PerkTable::Kind::Passive, true),
            .expected = "expected a passive perk identifier or \"none\"",
            .required = false};
}

// min and max bound each cost, while the equal minCount and maxCount demand exactly kCostCount of
// them.
Field CostList(std::string_view name) {
    return {.name = name,
            .type = Type::IntegerList,
            .min = 0,
            .max = 1000000,
            .minCount = StatTable::kCostCount,
            .maxCount = StatTable::kCostCount};
}

Field Text(std::string_view name) {
    return {.name = name, .type = Type::Text};
}

// The six stats under the templates' names, with the ranges the table gives them.
void AddStats(std::vector<Field>& out) {
    // The stat's C++ type picks the check: a floating-point stat accepts 40 as well as 40.5, an
    // integer stat refuses even 40.0.
    StatTable::ForEach([&](const auto& stat) {
        using T = typename std::remove_cvref_t<decltype(stat)>::Type;
        out.push_back({.name = stat.key,
                       .type = std::is_floating_point_v<T> ? Type::Real : Type::Integer,
                       .min = stat.lowest,
                       .max = stat.highest});
    });
}

// Adds one list per upgrade track, named by the track's costKey, so a new track in the stat table
// becomes a field here without further edits.
void AddCostLists(std::vector<Field>& out) {
    StatTable::ForEachTrack([&](const auto& stat) { out.push_back(CostList(stat.costKey)); });
}

// A premium kind's ordinary set: the same tank as the shop sells it, with its own numbers and
// battle templates; nation, tier, class, look, model and wreck are the premium kind's.
const Entry& OrdinarySetEntry() {
    // Built once by the lambda and kept for the whole run, because the "ordinary" field of
    // TankKindEntry stores this entry's address.
    static const Entry entry = [] {
        Entry e;
        AddStats(e.fields);
        e.fields.insert(e.fields.end(),
                        {
                            {.name = "Price", .type = Type::Integer, .min = 0, .max = 10000000},
                            {.name = "RewardForDestroy", .type = Type::Integer, .min = 0, .max = 1000000},
                        });
        AddCostLists(e.fields);
        // Perk slots are left out as well as the shared fields, so a "perk1" or "country" inside
        // an ordinary set is refused as an unknown field.
        e.fields.insert(e.fields.end(), {Text("prefabUP"), Text("prefabDown")});
        return e;
    }();
    return entry;
}

// Fields are checked in the order they are added here, so with several faults in one kind the
// earliest field in this table is the one reported.
const Entry& TankKindEntry() {
    static const Entry entry = [] {
        Entry e{.key = "name",
                .fields = {
                    Text("name"),
                    {.name = "country", .type = Type::Choice, .choices = {"USA", "USSR", "GERMANY"}},
                    {.name = "tier", .type = Type::Integer, .min = 1, .max = 4},
                    {.name = "class", .type = Type::Choice, .choices = {"light", "medium", "heavy", "td"}},
                }};
        AddStats(e.fields);
        e.fields.insert(e.fields.end(),
                        {
                            {.name = "Price", .type = Type::Integer, .min = 0, .max = 10000000},
                            {.name = "RewardForDestroy", .type = Type::Integer, .min = 0, .max = 1000000},
                            ActivePerkSlot("perk1"),
                            ActivePerkSlot("perk2"),
                            PassivePerkSlot(),
                        });
        AddCostLists(e.fields);
        e.fields.insert(e.fields.end(),
                        {Text("hull"),
                         Text("turret"),
                         Text("prefabUP"),
                         Text("prefabDown"),
                         Text("model"),
                         Text("dead"),
                         {.name = "ordinary", .type = Type::Object, .required = false, .entry = &OrdinarySetEntry()}});
        return e;
    }();
    return entry;
}

// There is no key because these entries sit inside a contract, where messages give a path such as
// enemies[2].perk1 instead of a name.
const Entry& EnemyEntry() {
    static const Entry entry{
        .fields = {Text("tank"), ActivePerkSlot("perk1"), ActivePerkSlot("perk2"), PassivePerkSlot()}};
    return entry;
}

// A tutorial team member goes by its tank's name in messages.
const Entry& TutorialEntry() {
    static const Entry entry{
        .key = "tank", .fields = {Text("tank"), ActivePerkSlot("perk1"), ActivePerkSlot("perk2"), PassivePerkSlot()}};
    return entry;
}

// Without a key, a contract goes by its position counted from 0, so the fifth one is "entry 4".
// Each contract is checked on its own; the table cannot express that levels are distinct or in
// order.
const Entry& ContractEntry() {
    static const Entry entry{
        .fields = {
            {.name = "Level", .type = Type::Integer, .min = 1, .max = 30},
            {.name = "Reward", .type = Type::Integer, .min = 0, .max = 10000000},
            {.name = "unlocked", .type = Type::Bool},
            {.name = "enemies", .type = Type::EntryList, .minCount = 3, .maxCount = 6, .entry = &EnemyEntry()},
        }};
    return entry;
}

const Entry& SiegeEntry() {
    // The siege window never rises above 250, so a higher rating could never be drawn.
    static const Entry entry{.fields = {Text("tank"), {.name = "Power", .type = Type::Integer, .min = 0, .max = 250}}};
    return entry;
}

// Both entries are built on the first call, whichever kind it asks for, and the returned
// references stay valid for the whole run.
const Entry& PerkEntry(PerkTable::Kind kind) {
    // Takes the kind as its own parameter, so the two statics do not depend on which kind the
    // first caller passed.
    auto make = [](PerkTable::Kind k) {
        const bool active = k == PerkTable::Kind::Active;
        return Entry{
            .key = "name",
            .fields = {
                {.name = "name",
                 .type = Type::Choice,
                 .choices = PerkChoices(k, false),
                 .expected = active ? "expected an active perk identifier" : "expected a passive perk identifier"},
                Text("icon"),
                {.name = "price", .type = Type::Integer, .min = 0, .max = 1000000},
                {.name = "saleValue", .type = Type::Integer, .min = 0, .max = 1000000},
            }};
    };
    static const Entry active = make(PerkTable::Kind::Active);
    static const Entry passive = make(PerkTable::Kind::Passive);
    return kind == PerkTable::Kind::Active ? active : passive;
}

// Asks for one non-empty text per nation. Whether a tank of that name exists is beyond what a
// field table can test.
const Entry& StartingEntry() {
    static const Entry entry{.fields = {Text("USSR"), Text("GERMANY"), Text("USA")}};
    return entry;
}

Field ShopList(std::string_view nation) {
    return {.name = nation, .type = Type::TextList, .minCount = 1, .maxCount = 48};
}

const Entry& MapPointEntry() {
    static const Entry entry{.fields = {{.name = "x", .type = Type::Real, .min = -10000, .max = 10000},
                                        {.name = "y", .type = Type::Real, .min = -10000, .max = 10000}}};
    return entry;
}

// The lower bound of 1 keeps both sides of the map above zero. Map points have their own fixed
// range, which is not tied to this size.
const Entry& MapSizeEntry() {
    static const Entry entry{.fields = {{.name = "width", .type = Type::Real, .min = 1, .max = 20000},
                                        {.name = "height", .type = Type::Real, .min = 1, .max = 20000}}};
    return entry;
}

// All map points share one entry; the field's name goes into the path, so a bad coordinate is
// reported as position.x or f1.y.
Field MapPoint(std::string_view name) {
    return {.name = name, .type = Type::Object, .entry = &MapPointEntry()};
}

// A territory goes by its name in messages. Health is a percentage; power stays well inside 32
// bits so that a whole game of repairs and added tanks cannot overflow it.
const Entry& TerritoryEntry() {
    // The limit of 10000000 for power fits more than 200 times into a signed 32-bit integer.
    static const Entry entry{.key = "tname",
                             .fields = {
                                 Text("tname"),
                                 {.name = "owner", .type = Type::Choice, .choices = {"USA", "USSR", "GERMANY"}},
                                 {.name = "tier", .type = Type::Integer, .min = 1, .max = 4},
                                 {.name = "health", .type = Type::Integer, .min = 1, .max = 100},
                                 {.name = "power", .type = Type::Integer, .min = 0, .max = 10000000},
                                 {.name = "maxpower", .type = Type::Integer, .min = 0, .max = 10000000},
                                 MapPoint("position"),
                                 MapPoint("f1"),
                                 MapPoint("f2"),
                                 MapPoint("f3"),
                                 MapPoint("d1"),
                                 MapPoint("d2"),
                                 MapPoint("d3"),
                             }};
    return entry;
}

// Pairs a file name with the table for the object at the top of that file.
struct FileEntry {
    std::string_view file;
    Entry top;
};

// The names must match those the callers pass, since File compares them exactly. The nested
// entries are held by address, so each must come from a static like the ones above, not from a
// temporary.
const std::vector<FileEntry>& Files() {
    static const std::vector<FileEntry> files{
        {"tanks.json",
         {.fields =
              {{.name = "tanks", .type = Type::EntryList, .minCount = 1, .maxCount = 100, .entry = &TankKindEntry()}}}},
        {"premium.json", {.fields = {{.name = "premium", .type = Type::TextList, .minCount = 3, .maxCount = 48}}}},
        {"contracts.json",
         {.fields = {{.name = "region", .type = Type::Choice, .choices = {"summer"}},
                     {.name = "contracts",
                      .type = Type::EntryList,
                      .minCount = 30,
                      .maxCount = 30,
                      .entry = &ContractEntry()}}}},
        {"siege.json",
         {.fields =
              {{.name = "siege", .type = Type::EntryList, .minCount = 1, .maxCount = 500, .entry = &SiegeEntry()}}}},
        {"perks.json",
         {.fields = {{.name = "active",
                      .type = Type::EntryList,
                      .minCount = 1,
                      .maxCount = 12,
                      .entry = &PerkEntry(PerkTable::Kind::Active)},
                     {.name = "passive",
                      .type = Type::EntryList,
                      .minCount = 1,
                      .maxCount = 6,
                      .entry = &PerkEntry(PerkTable::Kind::Passive)}}}},
        {"shop.json",
         {.fields = {ShopList("USSR"),
                     ShopList("GERMANY"),
                     ShopList("USA"),
                     {.name = "starting", .type = Type::Object, .entry = &StartingEntry()}}}},
        {"tutorial.json",
         {.fields =
              {{.name = "enemies", .type = Type::EntryList, .minCount = 1, .maxCount = 12, .entry = &TutorialEntry()},
               {.name = "help", .type = Type::EntryList, .minCount = 1, .maxCount = 12, .entry = &TutorialEntry()}}}},
        {"conquest.json",
         {.fields = {{.name = "map", .type = Type::Object, .entry = &MapSizeEntry()},
                     {.name = "territories",
                      .type = Type::EntryList,
                      .minCount = 9,
                      .maxCount = 9,
                      .entry = &TerritoryEntry()}}}},
    };
    return files;
}

// Whole values print as plain integers: 10000000 stays "10000000", where the stream's default
// precision would give "1e+07". The 1e15 bound keeps the cast inside int64_t; fractions and larger
// values go through the stream.
std::string Number(double v) {
    if (std::floor(v) == v && std::fabs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
    std::ostringstream s;
    s << v;
    return s.str();
}

// Both ends of the range are inclusive, and a number written with a fraction, such as 5.0, is not
// an integer here.
bool IntegerIn(const json& v, double min, double max) {
    // Unsigned values come first because the library also counts them as integers, and reading one
    // above the int64_t maximum as signed would turn it negative: 18446744073709551615 would
    // become -1.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        return static_cast<double>(u) >= min && static_cast<double>(u) <= max;
    }
    if (!v.is_number_integer()) return false;
    auto i = v.get<int64_t>();
    return static_cast<double>(i) >= min && static_cast<double>(i) <= max;
}

// The type test must come first, since get_ref throws the library's own exception on a value that
// is not a string. A text of blanks alone passes.
bool NonEmptyText(const json& v) {
    return v.is_string() && !v.get_ref<const std::string&>().empty();
}

// The place a check has reached. It is passed by const reference, and each step down makes a new
// one, so siblings do not see each other's path.
struct Where {
    // A view, so the caller's file name must live until the check ends.
    std::string_view file;
    // Empty until the check enters a list entry. After that it is never empty, as EntryName gives
    // a quoted name or a position.
    std::string entry;
    // The path from the entry down to the current object, ending in a dot when not empty, as in
    // "enemies[2].", so that a field name can be appended directly.
    std::string prefix;
};

[[noreturn]] void Fail(const Where& w, std::string_view field, std::string_view problem) {
    throw CatalogueError(CatalogueSchema::Message(w.file, w.entry, w.prefix + std::string(field), problem));
}

// Declared ahead because CheckField calls it for nested objects and it calls CheckField for each
// field.
void CheckObject(const json& obj, const Entry& schema, const Where& w);

// The name an entry goes by in messages: its key's text when it has one, else its position.
std::string EntryName(const json& element, const Entry& schema, size_t index) {
    // This runs before the element is known to be an object, so it must cope with any JSON value;
    // a missing, empty or non-text key falls back to the position.
    if (!schema.key.empty() && element.is_object()) {
        auto it = element.find(std::string(schema.key));
        if (it != element.end() && NonEmptyText(*it)) return "\"" + it->get<std::string>() + "\"";
    }
    return std::to_string(index);
}

// Returns when the value fits and leaves through Fail when it does not.
void CheckField(const json& v, const Field& f, const Where& w) {
    // A lambda, so that the text is built only once a check has failed.
    auto expected = [&f] { return CatalogueSchema::Expected(f); };
    switch (f.type) {
        case Type::Integer:
            if (!IntegerIn(v, f.min, f.max)) Fail(w, f.name, expected());
            return;
        case Type::Real:
            // Any JSON number will do, integers included. is_number has to be tested first,
            // because get<double> throws the library's own exception on a text.
            if (!v.is_number() || v.get<double>() < f.min || v.get<double>() > f.max) Fail(w, f.name, expected());
            return;
        case Type::Text:
            if (!NonEmptyText(v)) Fail(w, f.name, expected());
            return;
        case Type::Bool:
            if (!v.is_boolean()) Fail(w, f.name, expected());
            return;
        case Type::Choice: {
            // The comparison is exact, so "usa" does not match "USA", and a value that is not a
            // string fails without being compared.
            bool ok = false;
            if (v.is_string()) {
                for (auto c : f.choices) ok = ok || v.get_ref<const std::string&>() == c;
            }
            if (!ok) Fail(w, f.name, expected());
            return;
        }
        case Type::IntegerList:
        case Type::TextList: {
            // The length is tested first, and a wrong one skips the loop. A bad item is reported
            // against the whole list without its index, in the same words as a wrong length.
            bool ok =
                v.is_array() && static_cast<int>(v.size()) >= f.minCount && static_cast<int>(v.size()) <= f.maxCount;
            for (size_t i = 0; ok && i < v.size(); ++i) {
                ok = f.type == Type::IntegerList ? IntegerIn(v[i], f.min, f.max) : NonEmptyText(v[i]);
            }
            if (!ok) Fail(w, f.name, expected());
            return;
        }
        case Type::EntryList: {
            if (!v.is_array() || static_cast<int>(v.size()) < f.minCount || static_cast<int>(v.size()) > f.maxCount) {
                Fail(w, f.name, expected());
            }
            // An empty entry name means the list belongs to the file itself, so its elements
            // become the entries that messages name. A list inside a top-level Object field would
            // count as top too, but no table here has one.
            const bool top = w.entry.empty();
            for (size_t i = 0; i < v.size(); ++i) {
                if (top) {
                    // The path starts afresh inside a new entry, so the list's own name does not
                    // appear in messages about its elements.
                    Where inner{w.file, EntryName(v[i], *f.entry, i), ""};
                    if (!v[i].is_object()) Fail(inner, "", "expected an object");
                    CheckObject(v[i], *f.entry, inner);
                } else {
                    // In a nested list the outer entry keeps its name and the path grows: the
                    // third enemy of the contract at position 4 is still entry 4, with the prefix
                    // "enemies[2].".
                    std::string path = std::string(f.name) + "[" + std::to_string(i) + "]";
                    if (!v[i].is_object()) Fail(w, path, "expected an object");
                    CheckObject(v[i], *f.entry, Where{w.file, w.entry, w.prefix + path + "."});
                }
            }
            return;
        }
        case Type::Object:
            if (!v.is_object()) Fail(w, f.name, expected());
            // The entry name is kept, so a bad x in a territory's position is reported under the
            // territory's name as position.x.
            CheckObject(v, *f.entry, Where{w.file, w.entry, w.prefix + std::string(f.name) + "."});
            return;
    }
}

// Expects obj to be an object; each caller tests that first. The schema's fields are checked
// before the object's own keys, so a misspelt required field is reported as missing rather than as
// unknown.
void CheckObject(const json& obj, const Entry& schema, const Where& w) {
    for (const Field& f : schema.fields) {
        auto it = obj.find(std::string(f.name));
        if (it == obj.end()) {
            // Only an absent key counts as left out. An optional field given as null still goes to
            // CheckField and is refused there.
            if (f.required) Fail(w, f.name, "missing");
            continue;
        }
        CheckField(*it, f, w);
    }
    // Catches keys the table does not list. Without this pass a misspelt optional field, such as a
    // perk slot, would go unnoticed.
    for (const auto& item : obj.items()) {
        bool known = false;
        for (const Field& f : schema.fields) known = known || item.key() == f.name;
        if (!known) Fail(w, item.key(), "unknown field");
    }
}

}  // namespace

// The reference stays valid for the whole run. An unknown name throws std::out_of_range, which a
// handler for CatalogueError does not catch.
const CatalogueSchema::Entry& CatalogueSchema::File(std::string_view file) {
    for (const auto& f : Files()) {
        if (f.file == file) return f.top;
    }
    throw std::out_of_range("no catalogue file " + std::string(file));
}

void CatalogueSchema::Check(std::string_view file, const nlohmann::json& value) {
    // The empty entry and prefix mark the top level, which CheckField relies on to decide how list
    // elements are named.
    Where w{file, "", ""};
    if (!value.is_object()) throw CatalogueError(Message(file, "", "", "expected an object at the top"));
    CheckObject(value, File(file), w);
}

// A field's own text wins; otherwise the wording comes from the limits CheckField tests, so
// changing a limit in a table changes its message too.
std::string CatalogueSchema::Expected(const Field& f) {
    if (!f.expected.empty()) return std::string(f.expected);
    auto count = [&](std::string_view what) {
        // Equal limits print once: 30 and 30 give "a list of 30 entries", 3 and 6 give "a list of
        // 3 to 6 entries".
        std::string n = f.minCount == f.maxCount ? std::to_string(f.minCount)
                                                 : std::to_string(f.minCount) + " to " + std::to_string(f.maxCount);
        return "expected a list of " + n + " " + std::string(what);
    };
    switch (f.type) {
        case Type::Integer:
            return "expected an integer from " + Number(f.min) + " to " + Number(f.max);
        case Type::Real:
            return "expected a number from " + Number(f.min) + " to " + Number(f.max);
        case Type::Text:
            return "expected a non-empty text";
        case Type::Bool:
            return "expected true or false";
        case Type::Choice: {
            // A single choice reads as a plain demand, such as expected "summer", without "one
            // of".
            std::string s = f.choices.size() == 1 ? "expected " : "expected one of ";
            for (size_t i = 0; i < f.choices.size(); ++i) {
                if (i) s += ", ";
                s += "\"" + std::string(f.choices[i]) + "\"";
            }
            return s;
        }
        case Type::IntegerList:
            return count("integers from " + Number(f.min) + " to " + Number(f.max));
        case Type::TextList:
            return count("non-empty texts");
        case Type::EntryList:
            return count("entries");
        case Type::Object:
            return "expected an object";
    }
    // Reached only by a Type value that has no case above, since each case returns.
    return "expected something else";
}

// Gives the entry and field texts that Message takes. A path that starts with a list field and an
// index splits into that element's name and the remaining steps; other paths become the field text
// whole, with no entry. An empty path, or one starting with an index, gives two empty texts.
std::pair<std::string, std::string> CatalogueSchema::Locate(std::string_view file,
                                                            const std::vector<engine::StrictJson::Step>& path,
                                                            const nlohmann::json& read) {
    if (path.empty() || path[0].isIndex) return {};
    const Entry& top = File(file);
    for (const Field& f : top.fields) {
        // The size test also guards the path.begin() + 2 below. A path that stops at the list
        // itself falls through to the last return.
        if (f.name != path[0].key || f.type != Type::EntryList || path.size() < 2 || !path[1].isIndex) continue;
        const size_t index = path[1].index;
        // The value may lack the list or the element. The contains test is needed because
        // operator[] on a const object must not be given an absent key.
        const json* list = read.is_object() && read.contains(path[0].key) ? &read[path[0].key] : nullptr;
        // An element that is not there becomes a null value, for which EntryName gives the
        // position instead of a name.
        const json element = list && list->is_array() && index < list->size() ? (*list)[index] : json();
        return {EntryName(element, *f.entry, index), engine::StrictJson::PathText({path.begin() + 2, path.end()})};
    }
    return {"", engine::StrictJson::PathText(path)};
}

// Empty parts are left out. With all of them, the text before LogValue looks like: contracts.json:
// entry 4 field "Reward": missing. Without a field it is: contracts.json: entry 4: expected an
// object.
std::string CatalogueSchema::Message(std::string_view file, std::string_view entry, std::string_view field,
                                     std::string_view problem) {
    std::string m(file);
    m += ": ";
    if (!entry.empty()) {
        m += "entry ";
        m += entry;
        m += field.empty() ? ": " : " ";
    }
    if (!field.empty()) {
        m += "field \"";
        m += field;
        m += "\": ";
    }
    m += problem;
    // The text can contain entry names and unknown keys copied from the file, so the whole message
    // goes through LogValue rather than just the problem.
    return engine::LogValue(m);
}
