/*
 * Writes the shot menu's artwork as SVG text and wraps it in ShootMenuPicture objects that a
 * renderer turns into textures later. The badge table supplies colour and symbol, Svg adds the
 * root element, and Picture attaches a name, a texture key and a draw function. Nothing is
 * rasterised while a picture is being built, so the builders need no renderer. Shapes use a view
 * of 64 or 100 units, and the pixel size passed to Picture sets the texture's resolution.
 */
#include "scenes/battle/ShotMenuViewIcons.h"

#include <array>
#include <string_view>

#include "art/SvgTexture.h"
#include "data/PerkTable.h"

namespace content {

namespace {

// Shared by the badge rims and the gauge shapes. The reticle, the selected mark and the pupil in
// the Focus badge spell this colour out inside their raw strings, so a change here has to be
// repeated there.
constexpr const char* kOutline = "#1E2420";

// The pointer and the view refer to string literals, which live for the whole program, so the
// constexpr table owns no text.
struct Badge {
    PerkId perk;
    // Repeated inside some symbols, as in Dodge's centre line, to look like a cut through to the
    // disc; change both together.
    const char* color;
    std::string_view symbol;  // drawn over the badge in a 64 x 64 view
};

// Each badge: a coloured disc with a dark rim and a light symbol, readable at 64 x 64.
constexpr std::array<Badge, 12> kBadges{{
    {PerkId::FieldRepair, "#4F8F3A",
     R"svg(<g transform="rotate(45 32 32)"><rect x="28" y="24" width="8" height="28" rx="3" fill="#F2F0E6"/>
        <circle cx="32" cy="20" r="10" fill="#F2F0E6"/><rect x="28.5" y="8" width="7" height="11" fill="#4F8F3A"/></g>)svg"},
    {PerkId::PreciseShoot, "#B8412F",
     R"svg(<circle cx="32" cy="32" r="14" fill="none" stroke="#F2F0E6" stroke-width="4"/>
        <path d="M32 10 V22 M32 42 V54 M10 32 H22 M42 32 H54" stroke="#F2F0E6" stroke-width="4" stroke-linecap="round"/>
        <circle cx="32" cy="32" r="3.5" fill="#F2F0E6"/>)svg"},
    {PerkId::Inspiration, "#C3922A",
     R"svg(<polygon points="32,12 37,26 52,26 40,35 44,50 32,41 20,50 24,35 12,26 27,26" fill="#F2F0E6"/>)svg"},
    {PerkId::DoubleShoot, "#6B7A36",
     R"svg(<path d="M17 50 V30 Q22 12 27 30 V50 Z M37 50 V30 Q42 12 47 30 V50 Z" fill="#F2F0E6"/>
        <path d="M17 43 H27 M37 43 H47" stroke="#6B7A36" stroke-width="3"/>)svg"},
    {PerkId::IgniteShell, "#C9552A",
     R"svg(<path d="M32 10 C40 22 47 29 45 40 C43 50 37 54 32 54 C26 54 19 50 19 40 C19 31 26 27 28 18 C31 26 35 28 32 10 Z" fill="#F2C94C"/>
        <path d="M32 30 C36 37 39 40 38 45 C37 50 34 51 32 51 C29 51 26 49 26 45 C26 40 30 38 32 30 Z" fill="#F2F0E6"/>)svg"},
    {PerkId::Dodge, "#3D79B0",
     R"svg(<path d="M32 11 L48 17 V31 C48 42 41 49 32 54 C23 49 16 42 16 31 V17 Z" fill="#F2F0E6"/>
        <path d="M32 17 V48" stroke="#3D79B0" stroke-width="3"/>)svg"},
    {PerkId::ExplosiveShell, "#A8402C",
     R"svg(<polygon points="32,8 37,22 50,14 44,28 57,32 44,37 50,50 37,42 32,56 27,42 14,50 20,37 7,32 20,28 14,14 27,22" fill="#F2C94C"/>
        <circle cx="32" cy="32" r="8" fill="#F2F0E6"/>)svg"},
    {PerkId::StunningShell, "#7658AE",
     R"svg(<polygon points="37,8 18,36 30,36 25,56 46,26 34,26" fill="#F2F0E6"/>)svg"},
    {PerkId::Smoke, "#68716B",
     R"svg(<circle cx="23" cy="38" r="10" fill="#F2F0E6"/><circle cx="41" cy="38" r="10" fill="#F2F0E6"/>
        <circle cx="32" cy="27" r="12" fill="#F2F0E6"/><rect x="20" y="38" width="24" height="10" fill="#F2F0E6"/>)svg"},
    {PerkId::MetalCourtain, "#56636C",
     R"svg(<rect x="13" y="16" width="11" height="32" rx="2" fill="#F2F0E6"/><rect x="26.5" y="12" width="11" height="40" rx="2" fill="#F2F0E6"/>
        <rect x="40" y="16" width="11" height="32" rx="2" fill="#F2F0E6"/>)svg"},
    {PerkId::BetterDurablity, "#4A6778",
     R"svg(<polygon points="32,10 50,20 50,44 32,54 14,44 14,20" fill="#F2F0E6"/>
        <circle cx="22" cy="24" r="2.5" fill="#4A6778"/><circle cx="42" cy="24" r="2.5" fill="#4A6778"/>
        <circle cx="22" cy="40" r="2.5" fill="#4A6778"/><circle cx="42" cy="40" r="2.5" fill="#4A6778"/>)svg"},
    {PerkId::Focus, "#2E8580",
     R"svg(<path d="M8 32 Q32 10 56 32 Q32 54 8 32 Z" fill="#F2F0E6"/><circle cx="32" cy="32" r="9" fill="#2E8580"/>
        <circle cx="32" cy="32" r="4" fill="#1E2420"/>)svg"},
}};

// view is the text of the viewBox attribute, such as "0 0 64 64". body goes in unescaped, so it
// must already be well-formed SVG elements.
std::string Svg(std::string_view view, std::string_view body) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox=")") + std::string(view) + R"(">)" +
           std::string(body) + "</svg>";
}

// Rasterised once per key at px x px; the image scales it to where it is shown.
ShootMenuPicture Picture(const std::string& name, std::string svg, int px) {
    ShootMenuPicture p;
    p.name = name;
    // The function holds its own copies of key, markup and size, so it stays usable after the
    // builder's strings are gone. Because textures are kept per key, two different drawings must
    // not share a name, or one could appear in place of the other.
    p.draw = [key = "shotmenu:" + name, svg = std::move(svg), px](engine::Renderer& r) {
        return SvgTexture(r, key, px, px, [&] { return svg; });
    };
    return p;
}

}  // namespace

// A perk with no entry in the table leaves badge null and gets a grey-green disc without a symbol.
std::string ShotMenuViewIcons::PerkSvg(PerkId perk) {
    const Badge* badge = nullptr;
    // The scan doesn't stop at a match, so if a perk were listed twice, its later entry would win.
    for (const Badge& b : kBadges) {
        if (b.perk == perk) badge = &b;
    }
    // A std::string, since two raw literals or char pointers can't be joined with +.
    const std::string color = badge ? badge->color : "#3C4A3E";
    // The disc comes before the symbol because SVG paints in document order. Radius 29 plus half
    // the 4-unit stroke reaches 31 of the 32 units to the edge, so the rim isn't clipped.
    return Svg("0 0 64 64", R"(<circle cx="32" cy="32" r="29" fill=")" + color + R"(" stroke=")" + kOutline +
                                R"(" stroke-width="4"/>)" + std::string(badge ? badge->symbol : ""));
}

// The perk's table name is both the picture's name and part of its texture key, so two perks with
// the same name would share a texture. 128 pixels is twice the view's 64 units.
ShootMenuPicture ShotMenuViewIcons::Perk(PerkId perk) {
    return Picture(std::string(PerkTable::Name(perk)), PerkSvg(perk), 128);
}

// All three shapes use the same view and 96 pixels, so their line widths scale alike: a 4-unit
// outline becomes 6 pixels.
ShootMenuPicture ShotMenuViewIcons::GaugeShape(Gauge gauge) {
    const std::string o = kOutline;
    switch (gauge) {
        case Gauge::Aim:
            return Picture(
                "gauge-aim",
                Svg("0 0 64 64",
                    R"(<circle cx="32" cy="32" r="27" fill="#FFFFFF" stroke=")" + o +
                        R"(" stroke-width="4"/><circle cx="32" cy="32" r="12" fill="none" stroke=")" + o +
                        R"(" stroke-width="3.5"/><path d="M32 5 V22 M32 42 V59 M5 32 H22 M42 32 H59" stroke=")" + o +
                        R"(" stroke-width="3.5"/>)"),
                96);
        case Gauge::Damage:
            return Picture(
                "gauge-damage",
                Svg("0 0 64 64",
                    R"(<polygon points="32,3 38,20 54,10 46,27 61,32 46,38 54,54 38,45 32,61 26,45 10,54 18,38 3,32 18,27 10,10 26,20" fill="#FFFFFF" stroke=")" +
                        o + R"(" stroke-width="3.5" stroke-linejoin="round"/>)"),
                96);
        // Leaves the switch for the return below it, so a value outside the enum also gets a
        // picture.
        case Gauge::Penetration:
            break;
    }
    return Picture("gauge-penetration",
                   Svg("0 0 64 64", R"(<path d="M32 3 L47 22 V60 H17 V22 Z" fill="#FFFFFF" stroke=")" + o +
                                        R"(" stroke-width="4" stroke-linejoin="round"/><path d="M17 42 H47" stroke=")" +
                                        o + R"(" stroke-width="4"/>)"),
                   96);
}

// Each dark stroke is painted before the white one over it. On the ring, 9 units under 4.5 leave
// 2.25 of dark showing on either side; swapping the order would bury the white lines.
ShootMenuPicture ShotMenuViewIcons::Reticle() {
    // Light ring and ticks over a dark halo, so it reads on grass and on a tank alike; the
    // middle stays open and the tank shows through.
    const std::string ring =
        R"(<circle cx="50" cy="50" r="36" fill="#FFFFFF" fill-opacity="0.08"/>
           <circle cx="50" cy="50" r="36" fill="none" stroke="#1E2420" stroke-opacity="0.7" stroke-width="9"/>
           <path d="M50 3 V22 M50 78 V97 M3 50 H22 M78 50 H97" stroke="#1E2420" stroke-opacity="0.7" stroke-width="9" stroke-linecap="round"/>
           <circle cx="50" cy="50" r="36" fill="none" stroke="#FFFFFF" stroke-width="4.5"/>
           <path d="M50 5 V21 M50 79 V95 M5 50 H21 M79 50 H95" stroke="#FFFFFF" stroke-width="4.5" stroke-linecap="round"/>)";
    return Picture("reticle", Svg("0 0 100 100", ring), 256);
}

ShootMenuPicture ShotMenuViewIcons::SelectedMark() {
    // Four corner brackets, listed clockwise from the top left. Each M lifts the pen, so the sides
    // between them stay open.
    const std::string corners = "M4 24 V4 H24 M76 4 H96 V24 M96 76 V96 H76 M24 96 H4 V76";
    // Both strokes reuse the same path, which keeps the halo centred on the white line: widths 10
    // and 5.5 leave 2.25 units of dark on each side.
    const std::string body =
        R"(<path d=")" + corners +
        R"(" fill="none" stroke="#1E2420" stroke-opacity="0.7" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>
        <path d=")" +
        corners +
        R"(" fill="none" stroke="#FFFFFF" stroke-width="5.5" stroke-linecap="round" stroke-linejoin="round"/>
        <circle cx="50" cy="50" r="6" fill="#FFFFFF" stroke="#1E2420" stroke-width="2"/>)";
    return Picture("selected", Svg("0 0 100 100", body), 256);
}

}  // namespace content
