/*
 * Keeps the last team for each mode as weak references and turns it into garage slot numbers and
 * back for the profile. Remember fills a team in play and Recall builds a full one from it,
 * topping up gaps from the garage. Saving numbers the tanks as the garage is written; loading
 * needs the garage already in place, since the numbers are looked up in it.
 */
#include "data/TeamMemory.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/Log.h"
#include "core/LogValue.h"
#include "data/ProfileKeys.h"
#include "data/ProfileReader.h"
#include "data/ProfileSink.h"
#include "data/TankStrength.h"

namespace {

// Compares addresses. A null tank would match an empty entry, so Recall checks CanFight before
// asking.
bool Holds(const TankList& list, const Tank* tank) {
    return std::any_of(list.begin(), list.end(), [tank](const std::shared_ptr<Tank>& t) { return t.get() == tank; });
}

// The garage slot a save writes the tank to: the profile writer skips empty records and keeps
// only the first 24 tanks.
std::optional<int32_t> SavedSlot(const TankList& garage, const Tank* tank) {
    int32_t slot = 0;
    for (const auto& t : garage) {
        // Empty records take no number: in a garage of A, empty, B, tank B is slot 1, not 2.
        if (!t) continue;
        if (slot == ProfileKeys::kGarageSlots) break;
        if (t.get() == tank) return slot;
        ++slot;
    }
    return std::nullopt;
}

// A garage slot as the save writes it: a plain decimal below 24, no sign, no leading zero.
std::optional<size_t> ParseSlot(std::string_view field) {
    // Two characters at most keep the value under 100, so it can't overflow. "0" passes; "07" and
    // an empty field don't.
    if (field.empty() || field.size() > 2 || (field.size() > 1 && field[0] == '0')) return std::nullopt;
    size_t value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<size_t>(c - '0');
    }
    if (value >= static_cast<size_t>(ProfileKeys::kGarageSlots)) return std::nullopt;
    return value;
}

const char* ModeName(TeamMemory::Mode mode) {
    return mode == TeamMemory::Mode::Contract ? "contract" : "siege";
}

}  // namespace

const char* TeamMemory::Key(Mode mode) {
    return mode == Mode::Contract ? kContractKey : kSiegeKey;
}

void TeamMemory::Remember(Mode mode, const TankList& team) {
    Team& kept = TeamOf(mode);
    // Every slot is overwritten, so nothing of an earlier team remains where the new one is short
    // or its tank can't fight.
    for (size_t k = 0; k < kSlots; ++k) kept[k] = k < team.size() && CanFight(team[k]) ? team[k] : nullptr;
}

TankList TeamMemory::Recall(Mode mode, const TankList& garage) const {
    TankList team(kSlots);
    const Team& kept = TeamOf(mode);
    for (size_t k = 0; k < kSlots; ++k) {
        // A sold tank can still lock while something else holds it, hence the garage check. If one
        // tank is remembered twice, the earlier slot keeps it.
        std::shared_ptr<Tank> t = kept[k].lock();
        if (CanFight(t) && Holds(garage, t.get()) && !Holds(team, t.get())) team[k] = std::move(t);
    }

    TankList strongest;
    for (const auto& t : garage) {
        if (CanFight(t) && !Holds(team, t.get()) && !Holds(strongest, t.get())) strongest.push_back(t);
    }
    // The stable sort keeps garage order between equals: strengths 300, 500, 500 put the second
    // tank first, then the third, then the first.
    std::stable_sort(strongest.begin(), strongest.end(),
                     [](const auto& a, const auto& b) { return TankStrength::Of(*a) > TankStrength::Of(*b); });
    auto next = strongest.begin();
    for (auto& slot : team) {
        if (!slot && next != strongest.end()) slot = *next++;
    }
    return team;
}

std::string TeamMemory::Text(Mode mode, const TankList& garage) const {
    std::string text;
    bool any = false;
    for (size_t k = 0; k < kSlots; ++k) {
        if (k > 0) text += ',';
        const std::shared_ptr<Tank> t = TeamOf(mode)[k].lock();
        const std::optional<int32_t> slot = t ? SavedSlot(garage, t.get()) : std::nullopt;
        if (slot) {
            text += std::to_string(*slot);
            any = true;
        } else {
            text += kNoSlot;
        }
    }
    // With no tank found the text is empty rather than "-,-,-", which Read takes as no team
    // without a warning.
    return any ? text : std::string();
}

void TeamMemory::Read(Mode mode, std::string_view text, const TankList& garage, engine::Log& log) {
    Team& kept = TeamOf(mode);
    // Cleared before any check, so a refused text leaves no team rather than the previous one.
    kept = {};
    if (text.empty()) return;
    const std::string said =
        std::string(ProfileKeys::kSavedSource) + " " + Key(mode) + " \"" + engine::LogValue(text) + "\"";

    std::vector<std::string_view> fields;
    // Empty fields are kept: "3,,5" splits into three, and the middle one then fails ParseSlot.
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    std::array<std::optional<size_t>, kSlots> slots;
    bool sound = fields.size() == kSlots;
    // All fields are parsed before any tank is taken, so one bad field drops the whole text.
    for (size_t k = 0; sound && k < kSlots; ++k) {
        if (fields[k] == kNoSlot) continue;
        slots[k] = ParseSlot(fields[k]);
        sound = slots[k].has_value();
    }
    if (!sound) {
        log.Warning(said + " is not three garage slots; the last " + ModeName(mode) + " team is forgotten");
        return;
    }

    for (size_t k = 0; k < kSlots; ++k) {
        if (!slots[k]) continue;
        const size_t j = *slots[k];
        if (j >= garage.size() || !garage[j]) {
            log.Warning(said + " names garage slot " + std::to_string(j) + ", which holds no tank; team slot " +
                        std::to_string(k + 1) + " is left empty");
            continue;
        }
        // Looks only at earlier slots: "3,3,5" keeps the first 3, empties the second slot and
        // still fills the third.
        if (std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(k), slots[k]) !=
            slots.begin() + static_cast<std::ptrdiff_t>(k)) {
            log.Warning(said + " names garage slot " + std::to_string(j) + " twice; team slot " +
                        std::to_string(k + 1) + " is left empty");
            continue;
        }
        // Whether the tank can fight isn't checked here; Recall does that.
        kept[k] = garage[j];
    }
}

void TeamMemory::Load(const ProfileReader& read, const TankList& garage, engine::Log& log) {
    for (Mode mode : kModes) Read(mode, read.Text(Key(mode)).value_or(""), garage, log);
}

// The key is written even when the text is empty, so an old team doesn't stay stored.
void TeamMemory::Save(ProfileSink& sink, const TankList& garage) const {
    for (Mode mode : kModes) sink.Text(Key(mode), Text(mode, garage));
}
