/*
 * Draws tanks from above as SVG text built out of a kind's class, tier, country and name, and has
 * that text rasterised at a wanted pixel size. ShapeOf turns a kind into measurements and PaintOf
 * into colours; Hull and Turret append shapes from them to a stream, and Svg wraps these in one
 * picture per piece. BarrelReach and OutlineOf start from the same ShapeOf, so muzzle and boxes
 * follow the drawing, but OutlineOf repeats the placing sums of Hull and Turret and must change
 * with them. Get and Prepare share Key, so both name a picture alike. No state is kept here.
 */
#include "art/TankArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "art/ArtPreparation.h"
#include "art/SvgTexture.h"
#include "data/TankKind.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace content {

namespace {

// Every piece shares one 100 x 200 view so hull and turret line up when drawn at the same size;
// the turret ring sits at the centre, where the picture turns.
constexpr float kViewW = 100, kViewH = 200;
// Half of kViewH, and also written out as the turning point in the wreck's rotate(17 50 100); the
// two must change together.
constexpr float kCenterY = 100;

// Lengths are in units of the 100 x 200 view. BaseShape fills the first nine members by position,
// so their order matters; the later ones keep their defaults until ShapeOf sets them.
struct Shape {
    float hullW, hullH, trackW;
    float turretW, turretH, turretRound, barrel, barrelW;
    bool casemate;  // a tank destroyer: fixed superstructure, gun in a small mantlet
    // Details that tell kinds of one class and nation apart.
    // The hull sits this far behind (+) or ahead (-) of the turret ring, which stays at the pivot.
    float turretShift = 0;
    bool skirts = false, spareTracks = false, cupola = false, exhausts = false, muzzleBrake = false;
};

// A stable number per kind name, so every kind keeps its own look from run to run.
uint32_t NameHash(const std::string& name) {
    // FNV-1a over the bytes, relying on unsigned wraparound. The unsigned char loop variable keeps
    // bytes above 127 from being sign-extended, which would give other results where char is
    // signed. A different hash would change the details of existing kinds.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// The starting size at tier 1. A class name not tested here is drawn as a medium.
Shape BaseShape(const std::string& tankClass) {
    if (tankClass == "light") return {50, 104, 10, 30, 32, 15, 44, 4.5f, false};
    if (tankClass == "heavy") return {70, 138, 13, 46, 48, 14, 70, 7.5f, false};
    if (tankClass == "td") return {64, 130, 12, 22, 16, 4, 80, 7, true};
    return {60, 122, 12, 38, 40, 12, 60, 6, false};  // medium
}

// Class gives the outline; tier makes it bigger and longer-gunned; the name picks the details.
Shape ShapeOf(const TankKind& kind) {
    // Tier 1 adds nothing, since growth counts from tier - 1. A medium of tier 3 gets a hull of 64
    // x 130, a turret of 42 x 44 and a barrel of 60 + 12 = 72 plus 0, 3 or 6 from the name. The
    // last step caps that barrel at 100 - 22 - 4 = 74, so 75 and 78 both become 74.
    Shape sh = BaseShape(kind.tankClass);
    const float tier = static_cast<float>(kind.tier - 1);
    const uint32_t h = NameHash(kind.name);
    sh.hullW += tier * 2.f;
    sh.hullH += tier * 4.f;
    sh.turretW += tier * 2.f;
    sh.turretH += tier * 2.f;
    sh.barrel += tier * 6.f + static_cast<float>(h % 3) * 3.f;
    sh.barrelW += tier * 0.5f;
    // The name moves the rounding by -3, 0 or +3. The floor matters for the "td" shape, where 4 -
    // 3 = 1 is raised to 3.
    sh.turretRound = std::max(3.f, sh.turretRound + static_cast<float>((h >> 2) % 3) * 3.f - 3.f);
    // Gives -5, 0 or +5. A casemate gets no shift because its superstructure is drawn with the
    // hull while its gun stays at the pivot.
    sh.turretShift = sh.casemate ? 0.f : static_cast<float>((h >> 4) % 3) * 5.f - 5.f;
    // Below tier 3 one bit of the hash decides; from tier 3 on German kinds have skirts whatever
    // their name.
    sh.skirts = kind.country == "GERMANY" ? ((h >> 6) % 2 == 0 || kind.tier >= 3) : false;
    sh.spareTracks = (h >> 7) % 2 == 0;
    sh.cupola = !sh.casemate && (h >> 8) % 3 != 0;
    sh.exhausts = (h >> 10) % 2 == 0;
    sh.muzzleBrake = kind.tankClass == "heavy" || sh.casemate || kind.tier >= 3;
    // The muzzle stays inside the picture.
    sh.barrel = std::min(sh.barrel, kCenterY - sh.turretH / 2 - 4);
    return sh;
}

// SVG colour strings, filled by position in PaintOf. The accent is used for the markings: stripes
// for Germany, stars for the others.
struct Paint {
    std::string body, dark, light, accent;
};

// A country other than the two tested gets the last set, so this never fails on an unknown name.
Paint PaintOf(const std::string& country) {
    if (country == "GERMANY") return {"#6E7366", "#4B5047", "#8A8F80", "#B8A77A"};
    if (country == "USA") return {"#6B6A3A", "#4B4A28", "#878652", "#F2F0E6"};
    return {"#4E6B3A", "#364A28", "#6A8A50", "#C8372D"};  // USSR
}

std::string SideTint(bool playerSide) {
    return playerSide ? "#3FA7A0" : "#B0553A";
}

// Shared by Hull and Turret so the two separate pictures match when laid over each other; the
// paint beneath still gives 76% of the colour.
constexpr float kSideTintOpacity = 0.24f;

// Ten corners 36 degrees apart, alternating between radius r and 0.42 r. The quarter turn taken
// off the angle puts the first corner at (cx, cy - r), which is straight up because y grows
// downwards.
std::string Star(float cx, float cy, float r, const std::string& fill) {
    std::ostringstream s;
    s << "<polygon fill='" << fill << "' points='";
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 5.f - 3.14159265f / 2.f;
        const float rr = (i % 2 == 0) ? r : r * 0.42f;
        s << cx + std::cos(a) * rr << ',' << cy + std::sin(a) * rr << ' ';
    }
    s << "'/>";
    return s.str();
}

// Both white bars go down before both black ones; otherwise the second white bar would cut across
// the first black one. The black bars are 1.2 smaller on each edge, which leaves the white border.
std::string Cross(float cx, float cy, float r) {
    std::ostringstream s;
    const float t = r * 0.36f;
    s << "<g><rect x='" << cx - r << "' y='" << cy - t - 1.2f << "' width='" << 2 * r << "' height='" << 2 * t + 2.4f
      << "' fill='#F2F0E6'/><rect x='" << cx - t - 1.2f << "' y='" << cy - r << "' width='" << 2 * t + 2.4f
      << "' height='" << 2 * r << "' fill='#F2F0E6'/>"
      << "<rect x='" << cx - r + 1.2f << "' y='" << cy - t << "' width='" << 2 * r - 2.4f << "' height='" << 2 * t
      << "' fill='#15150F'/><rect x='" << cx - t << "' y='" << cy - r + 1.2f << "' width='" << 2 * t << "' height='"
      << 2 * r - 2.4f << "' fill='#15150F'/></g>";
    return s.str();
}

// Starts the upright picture only; the caller must append the closing svg tag.
std::string Open() {
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kViewW << "' height='" << kViewH << "' viewBox='0 0 "
      << kViewW << ' ' << kViewH << "'>";
    return s.str();
}

// x0, y0 is the top left corner of the hull, tracks included; the second track ends flush with its
// right edge.
void Tracks(std::ostringstream& s, const Shape& sh, float x0, float y0, bool wreck) {
    const char* track = wreck ? "#1C1C1A" : "#2B2B28";
    const char* tread = wreck ? "#2A2A27" : "#4A4A43";
    for (float x : {x0, x0 + sh.hullW - sh.trackW}) {
        s << "<rect x='" << x << "' y='" << y0 << "' width='" << sh.trackW << "' height='" << sh.hullH
          << "' rx='3' fill='" << track << "' stroke='#121210' stroke-width='2'/>";
        // Prints sit 7 apart and stop 3 short of the end, so the 2.2 high bar cannot run past the
        // track. A hull 122 long gets 17 of them, at 5, 12 and so on to 117.
        for (float y = y0 + 5; y < y0 + sh.hullH - 3; y += 7) {
            s << "<rect x='" << x + 1.5f << "' y='" << y << "' width='" << sh.trackW - 3 << "' height='2.2' fill='"
              << tread << "'/>";
        }
    }
}

// Later shapes cover earlier ones, so the order is part of the look: tracks, skirts, body,
// fittings, markings, and last the side tint or the burn mark.
void Hull(std::ostringstream& s, const TankKind& kind, bool playerSide, bool wreck) {
    const Shape sh = ShapeOf(kind);
    const Paint p = PaintOf(kind.country);
    // The hull's middle lies 4 behind the pivot, or 8 with a casemate, plus the shift. A tier 1
    // medium without shift starts at x 20, y 100 - 61 + 4 = 43. OutlineOf repeats this sum.
    const float x0 = (kViewW - sh.hullW) / 2, y0 = kCenterY - sh.hullH / 2 + (sh.casemate ? 8 : 4) + sh.turretShift;
    Tracks(s, sh, x0, y0, wreck);
    if (sh.skirts && !wreck) {
        // Each strip is 4 wide and stands 1.5 outside the hull, the figure OutlineOf adds for
        // skirts.
        for (float x : {x0 - 1.5f, x0 + sh.hullW - 2.5f}) {
            s << "<rect x='" << x << "' y='" << y0 + sh.hullH * 0.18f << "' width='4' height='" << sh.hullH * 0.62f
              << "' fill='#5E6358' stroke='#15150F' stroke-width='1.5'/>";
        }
    }
    // The body reaches 2 units over each track so no gap shows between them: a hull 60 wide with
    // tracks of 12 gives bx = 30 and bw = 40.
    const float bx = x0 + sh.trackW - 2, bw = sh.hullW - 2 * sh.trackW + 4;
    const std::string body = wreck ? "#3A3A36" : p.body;
    const std::string dark = wreck ? "#262624" : p.dark;
    const std::string light = wreck ? "#4A4843" : p.light;
    s << "<rect x='" << bx << "' y='" << y0 + 2 << "' width='" << bw << "' height='" << sh.hullH - 4
      << "' rx='6' fill='" << body << "' stroke='#15150F' stroke-width='3'/>";
    // Sloped front plate and engine deck.
    s << "<rect x='" << bx + 3 << "' y='" << y0 + 5 << "' width='" << bw - 6 << "' height='" << sh.hullH * 0.14f
      << "' rx='3' fill='" << light << "'/>";
    const float deckY = y0 + sh.hullH * 0.74f;
    s << "<rect x='" << bx + 5 << "' y='" << deckY << "' width='" << bw - 10 << "' height='" << sh.hullH * 0.2f
      << "' rx='2' fill='" << dark << "'/>";
    // Slats stop 2 short of the deck's rear edge; a hull 122 long has a deck of 24.4 and gets
    // five.
    for (float y = deckY + 3; y < deckY + sh.hullH * 0.2f - 2; y += 4.5f) {
        s << "<rect x='" << bx + 9 << "' y='" << y << "' width='" << bw - 18 << "' height='1.6' fill='#15150F' "
          << "opacity='0.55'/>";
    }
    if (sh.exhausts) {
        for (float x : {bx + bw * 0.28f, bx + bw * 0.72f}) {
            s << "<circle cx='" << x << "' cy='" << y0 + sh.hullH - 7 << "' r='2.6' fill='#2A2622' stroke='#15150F' "
              << "stroke-width='1'/>";
        }
    }
    if (sh.spareTracks && !wreck) {
        for (int i = 0; i < 3; ++i) {
            s << "<rect x='" << bx + bw * 0.2f + static_cast<float>(i) * bw * 0.21f << "' y='" << y0 + sh.hullH * 0.16f
              << "' width='" << bw * 0.17f << "' height='4' rx='1' fill='#3A3A34' stroke='#15150F' "
              << "stroke-width='0.8'/>";
        }
    }
    // The fixed superstructure belongs to the hull picture, so it does not turn with the gun;
    // Turret draws just the mantlet and barrel for such a tank.
    if (sh.casemate) {
        s << "<rect x='" << bx + 4 << "' y='" << y0 + sh.hullH * 0.12f << "' width='" << bw - 8 << "' height='"
          << sh.hullH * 0.5f << "' rx='4' fill='" << light << "' stroke='#15150F' stroke-width='2.5'/>";
    }
    if (!wreck && kind.country == "GERMANY") {
        // Sand stripes over field grey.
        s << "<path d='M" << bx + 2 << ',' << y0 + sh.hullH * 0.3f << " q" << bw * 0.4f << ",-10 " << bw - 4
          << ",6 v7 q-" << bw * 0.5f << ",-8 -" << bw - 4 << ",2 z' fill='" << p.accent << "' opacity='0.75'/>";
        // The minus signs before the return widths are plain text, so bw must stay above 4: a
        // negative width would print a second minus and break the path.
        s << "<path d='M" << bx + 2 << ',' << y0 + sh.hullH * 0.6f << " q" << bw * 0.5f << ",8 " << bw - 4
          << ",-4 v6 q-" << bw * 0.4f << ",9 -" << bw - 4 << ",4 z' fill='" << p.accent << "' opacity='0.7'/>";
        s << Cross(x0 + sh.trackW / 2, kCenterY + sh.hullH * 0.18f, sh.trackW * 0.55f)
          << Cross(x0 + sh.hullW - sh.trackW / 2, kCenterY + sh.hullH * 0.18f, sh.trackW * 0.55f);
    } else if (!wreck && kind.country == "USA") {
        s << Star(kViewW / 2, deckY - 9, 8, p.accent);
    } else if (!wreck) {
        // Taken by any remaining country, with the star at the middle of the engine deck.
        s << Star(kViewW / 2, deckY + sh.hullH * 0.1f, 6, p.accent);
    }
    // The burn mark replaces the side tint, and Turret skips its tint too, so a wreck looks the
    // same for both sides although Key still names the side.
    if (wreck) {
        s << "<ellipse cx='" << kViewW / 2 << "' cy='" << kCenterY << "' rx='" << bw * 0.45f << "' ry='"
          << sh.hullH * 0.3f << "' fill='#0E0E0C' opacity='0.55'/>";
    } else {
        s << "<rect x='" << bx << "' y='" << y0 + 2 << "' width='" << bw << "' height='" << sh.hullH - 4
          << "' rx='6' fill='" << SideTint(playerSide) << "' opacity='" << kSideTintOpacity << "'/>";
    }
}

// Drawn about the picture's centre whatever the hull's shift, because that is where the turret
// turns. The barrel goes first and runs 4 units under the body, which hides its root.
void Turret(std::ostringstream& s, const TankKind& kind, bool playerSide, bool wreck) {
    const Shape sh = ShapeOf(kind);
    const Paint p = PaintOf(kind.country);
    const std::string body = wreck ? "#34332F" : (sh.casemate ? p.light : p.body);
    const float cx = kViewW / 2, cy = kCenterY;
    const float tipY = cy - sh.turretH / 2 - sh.barrel;
    s << "<rect x='" << cx - sh.barrelW / 2 << "' y='" << tipY << "' width='" << sh.barrelW << "' height='"
      << sh.barrel + 4 << "' rx='1.5' fill='" << (wreck ? "#242422" : "#3A3B34")
      << "' stroke='#15150F' stroke-width='2'/>";
    // The brake starts 2 ahead of the barrel's tip. OutlineOf counts those 2 units, BarrelReach
    // does not.
    if (sh.muzzleBrake) {
        s << "<rect x='" << cx - sh.barrelW * 0.9f << "' y='" << tipY - 2 << "' width='" << sh.barrelW * 1.8f
          << "' height='8' rx='1.5' fill='#2E2F29' stroke='#15150F' stroke-width='1.5'/>";
    }
    s << "<rect x='" << cx - sh.turretW / 2 << "' y='" << cy - sh.turretH / 2 << "' width='" << sh.turretW
      << "' height='" << sh.turretH << "' rx='" << sh.turretRound << "' fill='" << body
      << "' stroke='#15150F' stroke-width='3'/>";
    if (sh.cupola) {
        s << "<circle cx='" << cx + sh.turretW * 0.16f << "' cy='" << cy + sh.turretH * 0.12f << "' r='"
          << sh.turretW * 0.14f << "' fill='" << (wreck ? "#1E1E1C" : p.dark)
          << "' stroke='#15150F' stroke-width='1.5'/>";
    }
    // Left of centre, clear of the cupola's place on the right.
    if (!wreck && kind.country == "USA" && !sh.casemate) s << Star(cx - sh.turretW * 0.18f, cy, 6, p.accent);
    // Tests the name itself, unlike PaintOf's fallback, so an unknown country gets that paint
    // without the band.
    if (!wreck && kind.country == "USSR" && !sh.casemate) {
        // A white band round the turret, as unit markings were painted.
        s << "<rect x='" << cx - sh.turretW / 2 + 2 << "' y='" << cy - sh.turretH * 0.05f << "' width='"
          << sh.turretW - 4 << "' height='3' fill='#F2F0E6' opacity='0.75'/>";
    }
    // Last, so it colours the markings and cupola as well as the body; the barrel ahead of the
    // body stays untinted.
    if (!wreck) {
        s << "<rect x='" << cx - sh.turretW / 2 << "' y='" << cy - sh.turretH / 2 << "' width='" << sh.turretW
          << "' height='" << sh.turretH << "' rx='" << sh.turretRound << "' fill='" << SideTint(playerSide)
          << "' opacity='" << kSideTintOpacity << "'/>";
    }
}

}  // namespace

std::string TankArt::Svg(const TankKind& kind, Piece piece, bool playerSide) {
    std::ostringstream s;
    s << Open();
    switch (piece) {
        case Piece::Hull:
            Hull(s, kind, playerSide, false);
            break;
        case Piece::Turret:
            Turret(s, kind, playerSide, false);
            break;
        case Piece::Wreck:
            Hull(s, kind, playerSide, true);
            // The group knocks the turret 17 degrees round the pivot while the hull stays
            // straight, so only Turret may write inside it.
            s << "<g transform='rotate(17 50 100)'>";
            Turret(s, kind, playerSide, true);
            s << "</g>";
            break;
        case Piece::Showcase:
            Hull(s, kind, playerSide, false);
            Turret(s, kind, playerSide, false);
            break;
        case Piece::ShowcaseAcross: {
            // The upright picture turned a quarter clockwise: its top edge becomes the right edge.
            std::ostringstream across;
            // Rotation takes (x, y) to (-y, x) and the shift then gives (200 - y, x): a muzzle at
            // (50, 20) lands at (180, 50). This case has its own header with the sides swapped, so
            // it returns its own stream and drops the one already opened.
            across << "<svg xmlns='http://www.w3.org/2000/svg' width='" << kViewH << "' height='" << kViewW
                   << "' viewBox='0 0 " << kViewH << ' ' << kViewW << "'><g transform='translate(" << kViewH
                   << " 0) rotate(90)'>";
            Hull(across, kind, playerSide, false);
            Turret(across, kind, playerSide, false);
            across << "</g></svg>";
            return across.str();
        }
    }
    s << "</svg>";
    return s.str();
}

// A turret 40 long with a barrel of 60 gives (20 + 60) / 200 = 0.4.
float TankArt::BarrelReach(const TankKind& kind) {
    const Shape sh = ShapeOf(kind);
    return (sh.turretH / 2 + sh.barrel) / kViewH;
}

TankArt::Outline TankArt::OutlineOf(const TankKind& kind) {
    const Shape sh = ShapeOf(kind);
    // Half the widest stroke round each piece, and a pixel of smoothing past it.
    constexpr float kEdge = 2.5f;
    // Takes two corners in view units and returns corner and size as fractions, x over 100 and y
    // over 200.
    auto box = [](float x0, float y0, float x1, float y1) {
        return engine::RectF{x0 / kViewW, y0 / kViewH, (x1 - x0) / kViewW, (y1 - y0) / kViewH};
    };
    Outline o;
    // As Hull draws it: tracks the full width and length, skirts standing out 1.5 on each side.
    const float x0 = (kViewW - sh.hullW) / 2, y0 = kCenterY - sh.hullH / 2 + (sh.casemate ? 8.f : 4.f) + sh.turretShift;
    const float skirt = sh.skirts ? 1.5f : 0.f;
    // For a tier 1 medium without shift or skirts this spans x 17.5 to 82.5 and y 40.5 to 167.5,
    // giving 0.175, 0.2025, 0.65 and 0.635.
    o.hull = box(x0 - skirt - kEdge, y0 - kEdge, x0 + sh.hullW + skirt + kEdge, y0 + sh.hullH + kEdge);
    // As Turret draws it, about the pivot at the picture's centre.
    const float cx = kViewW / 2, cy = kCenterY;
    o.turret = box(cx - sh.turretW / 2 - kEdge, cy - sh.turretH / 2 - kEdge, cx + sh.turretW / 2 + kEdge,
                   cy + sh.turretH / 2 + kEdge);
    const float tipY = cy - sh.turretH / 2 - sh.barrel;
    const float halfW = std::max(sh.barrelW / 2, sh.muzzleBrake ? sh.barrelW * 0.9f : 0.f);
    const float top = sh.muzzleBrake ? tipY - 2 : tipY;
    // The bottom edge includes the 4 units under the turret, so the barrel and turret boxes
    // overlap.
    o.barrel = box(cx - halfW - kEdge, top - kEdge, cx + halfW + kEdge, tipY + sh.barrel + 4 + kEdge);
    return o;
}

std::string TankArt::Key(const TankKind& kind, Piece piece, bool playerSide, int pixelW, int pixelH) {
    // Indexed by the value of Piece, so the names must keep the enum's order and a new piece needs
    // its name at the same place.
    static constexpr const char* kPieces[] = {"hull", "turret", "wreck", "showcase", "showcase-across"};
    // Class, tier and country shape the picture but are not in the key, so a kind's name must be
    // unique.
    return "tank:" + kind.name + ":" + kPieces[static_cast<int>(piece)] + (playerSide ? ":player:" : ":enemy:") +
           std::to_string(pixelW) + "x" + std::to_string(pixelH);
}

engine::Texture* TankArt::Get(engine::Renderer& renderer, const TankKind& kind, Piece piece, bool playerSide,
                              int pixelW, int pixelH) {
    const std::string key = Key(kind, piece, playerSide, pixelW, pixelH);
    // Capturing by reference is enough here, since the text is needed only during this call.
    return SvgTexture(renderer, key, pixelW, pixelH, [&] { return Svg(kind, piece, playerSide); });
}

void TankArt::Prepare(ArtPreparation& preparation, const TankKind& kind, Piece piece, bool playerSide, int pixelW,
                      int pixelH) {
    // The lambda holds its own copy of kind, so it stays valid however long the preparation keeps
    // it.
    preparation.Svg(Key(kind, piece, playerSide, pixelW, pixelH), pixelW, pixelH,
                    [kind, piece, playerSide] { return Svg(kind, piece, playerSide); });
}

}  // namespace content
