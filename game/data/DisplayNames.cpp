/*
 * Turns stored tank names and tier numbers into on-screen text. Both name functions go through one
 * search of a fixed table, so they agree on which names are known. Nothing here keeps state or
 * changes its input, so calls can come in any order.
 */
#include "data/DisplayNames.h"

#include <array>

#include "data/Names.h"

namespace {

// Both views point at string literals, so rows and pointers to them stay valid for the whole run.
struct Shown {
    std::string_view stored;
    std::string_view display;
};

// Every catalogue kind, by its stored name. Kinds stored in lower case or misspelt show their
// proper names; a new kind needs its line here (a test checks the catalogue against this table).
constexpr std::array<Shown, 48> kNames{{
    // USSR
    {"T-50", "T-50"},
    {"T-34-57", "T-34-57"},
    {"T-34-76", "T-34-76"},
    {"KV-1", "KV-1"},
    {"SU-85", "SU-85"},
    {"t-34-85", "T-34-85"},
    {"KV-2", "KV-2"},
    {"KV-85", "KV-85"},
    {"SU-100", "SU-100"},
    {"SU-122", "SU-122"},
    {"T-44", "T-44"},
    {"IS", "IS"},
    {"IS-2", "IS-2"},
    {"SU-152", "SU-152"},
    {"T-44-100", "T-44-100"},
    {"IS-3", "IS-3"},
    {"ISU-152", "ISU-152"},
    // GERMANY
    {"Leopard", "Leopard"},
    {"Panzer III", "Panzer III"},
    {"Panzer IVF", "Panzer IV F"},
    {"StuG", "StuG"},
    {"StuH", "StuH"},
    {"Panzer IVH", "Panzer IV H"},
    {"TigerP", "Tiger (P)"},
    {"Dicker Max", "Dicker Max"},
    {"Nashorn", "Nashorn"},
    {"St.Emil", "Sturer Emil"},
    {"Panther", "Panther"},
    {"Tiger", "Tiger"},
    {"Jagdpanzer", "Jagdpanzer"},
    {"Jagdpanther", "Jagdpanther"},
    {"Panther II", "Panther II"},
    {"Tiger II", "Tiger II"},
    {"Ferdinand", "Ferdinand"},
    // USA
    {"M24 Chaffe", "M24 Chaffee"},
    {"M4 Sherman", "M4 Sherman"},
    {"M6", "M6"},
    {"M10 Wolverine", "M10 Wolverine"},
    {"m4a3e8", "M4A3E8"},
    {"M4A3E2", "M4A3E2"},
    {"T14", "T14"},
    {"M18 Hellcat", "M18 Hellcat"},
    {"T20", "T20"},
    {"M4A3E2(76)", "M4A3E2 (76)"},
    {"M36 Jakcson", "M36 Jackson"},
    {"M26 Pershing", "M26 Pershing"},
    {"T29", "T29"},
    {"Super Hellcat", "Super Hellcat"},
}};

// Compares whole names, so "IS" does not find "IS-2", while "T-34-85" finds the row stored as
// "t-34-85". The first matching row wins; null means no row matches.
const Shown* Find(std::string_view stored) {
    for (const Shown& s : kNames) {
        if (Names::SameIgnoringCase(s.stored, stored)) return &s;
    }
    return nullptr;
}

}  // namespace

std::string DisplayName(const std::string& stored) {
    const Shown* s = Find(stored);
    return s ? std::string(s->display) : stored;
}

// Tells a known name from an unknown one, which DisplayName cannot: it returns "KV-1" unchanged
// from its row and an unknown name unchanged as the fallback.
bool HasDisplayName(std::string_view stored) {
    return Find(stored) != nullptr;
}

std::string TierText(int32_t tier) {
    static constexpr std::array<std::string_view, 4> kNumerals{"I", "II", "III", "IV"};
    // The range check must come before the cast and the index: tier 3 reads element 2, "III",
    // while 0, 5 or a negative tier falls through to digits.
    if (tier >= 1 && tier <= 4) return "TIER " + std::string(kNumerals[static_cast<size_t>(tier - 1)]);
    return "TIER " + std::to_string(tier);
}
