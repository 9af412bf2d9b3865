/*
 * Composes the pictures for a tank's HUD as SVG text and hands each one out as a Picture, a
 * callable that takes the renderer and gives back a texture. Damage, Disc and ReadyRing wrap their
 * text with Svg and pass it through Rasterised, while Status borrows a perk badge from
 * ShotMenuViewIcons. Asking for a Picture rasterises nothing here; that waits until the callable
 * is run with a renderer.
 */
#include "scenes/battle/TankHudIcons.h"

#include <array>
#include <string_view>

#include "art/SvgTexture.h"
#include "data/PerkId.h"
#include "scenes/battle/ShotMenuViewIcons.h"

namespace content {

namespace {

// ReadyRing repeats this hex as a literal in its dark edge, so a new outline colour has to be
// changed there too.
constexpr const char* kOutline = "#1E2420";
// The "AmmorackHitImage" body repeats this hex for its bands, which look like gaps down to the
// disc only while the two match.
constexpr const char* kDamageDisc = "#8E2A1E";

// Both views point at string literals, which live as long as the program, so the table owns no
// text.
struct Symbol {
    std::string_view part;
    std::string_view body;  // drawn over the disc in a 64 x 64 view
};

constexpr std::array<Symbol, 3> kDamageSymbols{{
    {"TankInFireImage",
     R"svg(<path d="M32 9 C41 21 48 28 46 40 C44 50 38 55 32 55 C25 55 18 50 18 40 C18 31 25 27 27 17 C31 25 35 27 32 9 Z" fill="#F2994A"/>
        <path d="M32 29 C37 36 40 40 39 45 C38 50 35 52 32 52 C28 52 25 50 25 45 C25 40 29 37 32 29 Z" fill="#F2D231"/>)svg"},
    {"AmmorackHitImage",
     R"svg(<path d="M18 52 V28 Q22 12 26 28 V52 Z M38 52 V28 Q42 12 46 28 V52 Z" fill="#F2F0E6"/>
        <path d="M18 45 H26 M38 45 H46" stroke="#8E2A1E" stroke-width="3"/>
        <polygon points="32,14 35,24 43,22 37,30 44,36 35,35 32,44 29,35 20,36 27,30 21,22 29,24" fill="#F2C94C"/>)svg"},
    {"GunDestroyedImage",
     R"svg(<rect x="10" y="36" width="18" height="10" rx="2" fill="#F2F0E6"/>
        <path d="M28 36 L30 34 L28 40 L31 43 L28 46 Z" fill="#F2F0E6"/>
        <g transform="rotate(-28 40 30)"><rect x="34" y="25" width="22" height="10" rx="2" fill="#F2F0E6"/>
        <path d="M34 25 L31 28 L34 31 L32 35 L34 35 Z" fill="#F2F0E6"/></g>
        <path d="M29 20 L33 26 M36 16 L36 23 M24 24 L29 28" stroke="#F2C94C" stroke-width="3" stroke-linecap="round"/>)svg"},
}};

// Which perk's badge each status icon wears.
constexpr std::array<std::pair<std::string_view, PerkId>, 6> kStatusBadges{{
    {"monkey-wrench", PerkId::FieldRepair},
    {"Sheeld", PerkId::Dodge},
    {"BetterDurability", PerkId::BetterDurablity},
    {"inspiration", PerkId::Inspiration},
    {"focus", PerkId::Focus},
    {"stun", PerkId::StunningShell},
}};

// Both arguments go in unescaped, so body must already be well-formed SVG and view four numbers.
std::string Svg(std::string_view view, std::string_view body) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")") + std::string(view) + R"(">)" +
           std::string(body) + "</svg>";
}

// Rasterised once per key at px x px; the image scales it to where it is shown.
TankHudIcons::Picture Rasterised(std::string key, std::string svg, int px) {
    // The callable outlives this call, so it owns its key and text. Two drawings under one key
    // would share a texture, so each needs its own.
    return [key = "tankhud:" + std::move(key), svg = std::move(svg), px](engine::Renderer& r) {
        return SvgTexture(r, key, px, px, [&] { return svg; });
    };
}

}  // namespace

std::string TankHudIcons::DamageSvg(const std::string& part) {
    for (const Symbol& s : kDamageSymbols) {
        if (s.part != part) continue;
        // The stroke straddles the circle's edge: 29 + 4 / 2 = 31, which stays inside the view's
        // half width of 32.
        return Svg("0 0 64 64", std::string(R"(<circle cx="32" cy="32" r="29" fill=")") + kDamageDisc +
                                    R"(" stroke=")" + kOutline + R"(" stroke-width="4"/>)" + std::string(s.body));
    }
    return {};
}

TankHudIcons::Picture TankHudIcons::Damage(const std::string& part) {
    return Rasterised(part, DamageSvg(part), 96);
}

TankHudIcons::Picture TankHudIcons::Status(const std::string& part) {
    for (const auto& [icon, perk] : kStatusBadges) {
        if (icon == part) return ShotMenuViewIcons::Perk(perk);
    }
    // An unlisted name gets the badge of PerkId::None instead of failing.
    return ShotMenuViewIcons::Perk(PerkId::None);
}

TankHudIcons::Picture TankHudIcons::Disc() {
    // Radius 31 equals the outer edge of a damage disc with its stroke, so the timer sweep covers
    // the whole icon.
    return Rasterised("disc", Svg("0 0 64 64", R"(<circle cx="32" cy="32" r="31" fill="#FFFFFF"/>)"), 96);
}

// The dashes close without a seam: the circumference is 2 x pi x 44, about 276.5, and a dash with
// its gap is 17 + 6.04 = 23.04, which goes in 12 times.
TankHudIcons::Picture TankHudIcons::ReadyRing() {
    // A dashed ring over a soft dark edge, so it reads on grass and on scenery alike.
    const std::string ring =
        R"(<circle cx="50" cy="50" r="44" fill="#FFFFFF" fill-opacity="0.12"/>
           <circle cx="50" cy="50" r="44" fill="none" stroke="#1E2420" stroke-opacity="0.45" stroke-width="8"/>
           <circle cx="50" cy="50" r="44" fill="none" stroke="#FFFFFF" stroke-width="4.5" stroke-dasharray="17 6.04"/>)";
    return Rasterised("ready-ring", Svg("0 0 100 100", ring), 256);
}

}  // namespace content
