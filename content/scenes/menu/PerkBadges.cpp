/*
 * Draws a perk's badge as SVG text and wraps it as art that makes its texture when given a
 * renderer. Active perks are passed on to the battle menu's icons; the others get a rounded square
 * in their own colour with a symbol on top. Art is the way in from a Perk: it parses the name to
 * an id and leaves Svg to be called from the texture step.
 */
#include "scenes/menu/PerkBadges.h"

#include <array>
#include <string_view>

#include "art/SvgTexture.h"
#include "data/Perk.h"
#include "data/PerkTable.h"
#include "scenes/battle/ShotMenuViewIcons.h"

namespace content {

namespace {

struct Square {
    PerkId perk;
    // Some symbols repeat this colour to look cut out of the white shape: those of FasterRepair,
    // BetterArmor, RefinedShells and BetterHullConstruction. Change it in both places.
    const char* color;
    std::string_view symbol;  // in a 64 x 64 view
};

// Passive perks work all the time: a square badge tells them from the round active ones.
constexpr std::array<Square, 6> kSquares{{
    {PerkId::FasterReload, "#3F7F95",
     R"svg(<path d="M45 22 A15 15 0 1 0 47 38" fill="none" stroke="#F2F0E6" stroke-width="5" stroke-linecap="round"/>
        <polygon points="38,14 52,16 46,28" fill="#F2F0E6"/>)svg"},
    {PerkId::FasterRepair, "#4F8F3A",
     R"svg(<g transform="rotate(45 28 36)"><rect x="24" y="30" width="8" height="24" rx="3" fill="#F2F0E6"/>
        <circle cx="28" cy="26" r="9" fill="#F2F0E6"/><rect x="24.5" y="15" width="7" height="10" fill="#4F8F3A"/></g>
        <path d="M46 12 V28 M38 20 H54" stroke="#F2F0E6" stroke-width="5" stroke-linecap="round"/>)svg"},
    {PerkId::BetterAim, "#A5483A",
     R"svg(<circle cx="32" cy="32" r="13" fill="none" stroke="#F2F0E6" stroke-width="4"/>
        <path d="M32 12 V24 M32 40 V52 M12 32 H24 M40 32 H52" stroke="#F2F0E6" stroke-width="4" stroke-linecap="round"/>)svg"},
    {PerkId::BetterArmor, "#5F6B78",
     R"svg(<path d="M32 12 L48 18 V31 C48 42 41 49 32 53 C23 49 16 42 16 31 V18 Z" fill="#F2F0E6"/>
        <path d="M32 20 V46 M22 30 H42" stroke="#5F6B78" stroke-width="3"/>)svg"},
    {PerkId::RefinedShells, "#A77F2C",
     R"svg(<path d="M24 52 V28 Q32 8 40 28 V52 Z" fill="#F2F0E6"/><path d="M24 44 H40" stroke="#A77F2C" stroke-width="3"/>)svg"},
    {PerkId::BetterHullConstruction, "#5B6A4A",
     R"svg(<polygon points="12,40 18,24 46,24 52,40" fill="#F2F0E6"/><rect x="10" y="40" width="44" height="8" rx="2" fill="#F2F0E6"/>
        <circle cx="22" cy="32" r="2.5" fill="#5B6A4A"/><circle cx="32" cy="32" r="2.5" fill="#5B6A4A"/>
        <circle cx="42" cy="32" r="2.5" fill="#5B6A4A"/>)svg"},
}};

}  // namespace

std::string PerkBadges::Svg(PerkId id) {
    if (PerkTable::IsActive(id)) return ShotMenuViewIcons::PerkSvg(id);
    // Stays null for a passive perk that is not in the table, which then gets a plain square in
    // the fallback colour with no symbol.
    const Square* square = nullptr;
    for (const Square& s : kSquares) {
        if (s.perk == id) square = &s;
    }
    const std::string color = square ? square->color : "#3C4A3E";
    // The square runs from 4 to 60 in the 64 view. Its stroke of 4 is centred on the edge and
    // reaches out to 2, so the view does not clip it.
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64"><rect x="4" y="4" width="56" )"
                       R"(height="56" rx="12" fill=")") +
           color + R"(" stroke="#1E2420" stroke-width="4"/>)" + std::string(square ? square->symbol : "") + "</svg>";
}

CSBs::Art PerkBadges::Art(const Perk& perk) {
    const PerkId id = PerkTable::Parse(perk.name);
    // The key comes from the parsed id and not from perk.name, so perks that parse to the same id
    // share one key. Nothing of perk itself is captured, so it need not outlive this call.
    return [id, key = "perkbadge:" + std::string(PerkTable::Name(id))](engine::Renderer& r) {
        return SvgTexture(r, key, 128, 128, [id] { return Svg(id); });
    };
}

}  // namespace content
