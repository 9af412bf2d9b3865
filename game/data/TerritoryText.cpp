/*
 * Turns a territory record into one slash-separated text and back, and pulls saved numbers that
 * are out of range back to their bounds. Parse checks only the form: the number of parts, the
 * decimals, a known owner and the index. A health of 500 passes it, and only Repair lowers that to
 * 100, so a parsed record still needs Repair before its numbers can be relied on.
 */
#include "data/TerritoryText.h"

#include <array>

#include "core/Log.h"
#include "core/LogValue.h"
#include "data/DecimalText.h"
#include "data/ProfileKeys.h"
#include "data/TextFields.h"

namespace {

constexpr std::array<std::string_view, 4> kOwners{"USA", "USSR", "GERMANY", "YOU"};

}  // namespace

std::string TerritoryText::Key(const char* key, int32_t i) {
    return key + std::to_string(i);
}

std::string TerritoryText::Write(const Record& r) {
    return std::to_string(r.power) + "/" + std::to_string(r.health) + "/" + std::to_string(r.tier) + "/" + r.owner +
           "/" + std::to_string(r.index);
}

bool TerritoryText::Parse(std::string_view text, Record& out, std::string& why) {
    // Names for the error texts, in the order Write joins the parts; the positions 3 and 4 tested
    // below depend on that same order.
    static constexpr std::array<const char*, 5> parts{"power", "health", "tier", "owner", "index"};
    const auto pieces = TextFields::Split(text, '/');
    if (pieces.size() != parts.size()) {
        why = "has " + std::to_string(pieces.size()) + " parts, not 5";
        return false;
    }
    // Entry 3 stays 0 and unread because the owner is text; keeping it lets values and pieces
    // share one position.
    std::array<int32_t, 5> values{};
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (p == 3) continue;
        if (!DecimalText::ParseInt(pieces[p], values[p])) {
            why = "part " + std::to_string(p) + " (" + parts[p] + ") is not a number";
            return false;
        }
        if (p == 4 && (values[p] < 0 || values[p] >= ProfileKeys::kTerritories)) {
            why = "part 4 (index) is " + std::to_string(values[p]) + ", not a territory 0 to 8";
            return false;
        }
    }
    bool known = false;
    for (std::string_view owner : kOwners) known = known || pieces[3] == owner;
    if (!known) {
        why = "part 3 (owner) is \"" + std::string(pieces[3]) + "\", not USA, USSR, GERMANY or YOU";
        return false;
    }
    // The owner is copied into a string because the pieces only point into the caller's text.
    out = Record{values[0], values[1], values[2], std::string(pieces[3]), values[4]};
    return true;
}

void TerritoryText::Repair(Record& record, std::string_view source, engine::Log& log) {
    for (const Field& field : kFields) {
        int32_t& value = record.*field.member;
        if (value >= field.low && value <= field.high) continue;
        // Kept for the warning, since value is overwritten first: a tier of 7 is logged as was 7,
        // set to 4.
        const int32_t was = value;
        value = value < field.low ? field.low : field.high;
        log.Warning(std::string(source) + " " + engine::LogValue(Key(field.key, record.index)) + " was " +
                    std::to_string(was) + ", outside " + std::to_string(field.low) + " to " +
                    std::to_string(field.high) + "; set to " + std::to_string(value));
    }
}
