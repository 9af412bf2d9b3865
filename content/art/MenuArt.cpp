/*
 * Builds the menu's pictures as SVG text and turns them into textures sized for the renderer. Svg
 * picks a full-screen painter or a small icon body, and neither needs a renderer. Get and Prepare
 * turn a canvas-unit box into pixels the same way and name the result with Key, so a picture
 * prepared for a box carries the name Get asks for, provided box and scale are the same. Inside a
 * picture the order of the appended shapes is the depth order: SVG paints later elements over
 * earlier ones.
 */
#include "art/MenuArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "art/ArtPreparation.h"
#include "art/SvgTexture.h"
#include "render/Renderer.h"

namespace content {

namespace {

constexpr float kPi = 3.14159265f;
constexpr const char* kOutline = "#1E2420";
// Used for the stars only. The icons repeat this colour as text inside their raw strings, so
// changing it here leaves them as they are.
constexpr const char* kInk = "#F2F0E6";

// The same scatter on every run, so the pictures never change between runs.
class Scatter {
public:
    // Unsigned arithmetic wraps modulo 2^32, so the product may overflow without harm and a seed
    // gives the same start everywhere.
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // Steps the state, then takes its upper 24 bits over 2^24 as a fraction, which a float holds
    // exactly. Every call moves the sequence on, so an extra draw in a loop changes everything
    // drawn after it.
    float Between(float a, float b) {
        state_ = state_ * 1664525u + 1013904223u;
        return a + (b - a) * static_cast<float>(state_ >> 8) / 16777216.f;
    }

private:
    uint32_t state_;
};

const char* PieceName(MenuArt::Piece p) {
    // Indexed by the enum's value, so the names must stand in the order of MenuArt::Piece. A piece
    // added there needs its name at the same place here, or the lookup reads the wrong entry or
    // runs past the end.
    static constexpr const char* kNames[] = {"scenery", "maptable", "contracts", "siege",   "conquest",
                                             "garage",  "shop",     "soundon",   "soundoff"};
    return kNames[static_cast<int>(p)];
}

// The view box equals the size, so shapes are written directly in these units. The svg element is
// left open, and the caller has to append the closing tag.
std::string Open(int w, int h) {
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "' viewBox='0 0 " << w << ' '
      << h << "'>";
    return s.str();
}

// A tank seen from the side, nose to the right, standing on y = 0 and about 660 wide: the dark
// shape of it against the light, with the light catching its upper edges.
std::string TankSilhouette() {
    // A fragment, not a whole picture: it has no svg element of its own. SVG's y grows downwards,
    // so everything above the ground line has a negative y, and the caller moves the group to
    // where the tracks should stand.
    return R"svg(<g fill='#0D110E'>
  <rect x='18' y='-92' width='508' height='92' rx='46'/>
  <polygon points='0,-92 44,-152 472,-152 566,-108 540,-88'/>
  <polygon points='150,-152 178,-218 334,-228 386,-202 394,-152'/>
  <rect x='382' y='-203' width='262' height='13' rx='4'/>
  <rect x='622' y='-209' width='36' height='25' rx='4'/>
  <rect x='206' y='-246' width='48' height='24' rx='7'/>
  <rect x='24' y='-176' width='96' height='26' rx='6'/>
</g>
<path d='M182 -226 L150 -430' stroke='#0D110E' stroke-width='4'/>
<g fill='#1A211C'>
  <circle cx='84' cy='-44' r='30'/><circle cx='160' cy='-44' r='30'/><circle cx='236' cy='-44' r='30'/>
  <circle cx='312' cy='-44' r='30'/><circle cx='388' cy='-44' r='30'/><circle cx='462' cy='-44' r='30'/>
</g>
<g fill='#0D110E'>
  <circle cx='84' cy='-44' r='12'/><circle cx='160' cy='-44' r='12'/><circle cx='236' cy='-44' r='12'/>
  <circle cx='312' cy='-44' r='12'/><circle cx='388' cy='-44' r='12'/><circle cx='462' cy='-44' r='12'/>
</g>
<path d='M44 -152 L472 -152 L566 -108 M178 -218 L334 -228 L386 -202 M382 -203 L644 -203 M206 -246 L254 -246'
  fill='none' stroke='#E7AE5F' stroke-width='4' stroke-linejoin='round' opacity='0.55'/>)svg";
}

// Paints from back to front: sky, stars, sun, far ridge, haze, middle ridge with poplars, near
// ridge, tank, grass and the darkening at the bottom. Moving a step changes what covers what.
std::string Scenery() {
    std::ostringstream s;
    s << Open(1080, 1920);
    s << R"svg(<defs>
  <linearGradient id='sky' x1='0%' y1='0%' x2='0%' y2='100%'>
    <stop offset='0' stop-color='#0F1511'/><stop offset='0.42' stop-color='#1E2A24'/>
    <stop offset='0.66' stop-color='#45472F'/><stop offset='0.84' stop-color='#B0733D'/>
    <stop offset='1' stop-color='#E6AC5C'/>
  </linearGradient>
  <radialGradient id='glow' cx='50%' cy='50%' r='50%'>
    <stop offset='0' stop-color='#F6D27A' stop-opacity='0.7'/><stop offset='1' stop-color='#F2C94C' stop-opacity='0'/>
  </radialGradient>
  <linearGradient id='ground' x1='0%' y1='0%' x2='0%' y2='100%'>
    <stop offset='0' stop-color='#19201B'/><stop offset='1' stop-color='#0B0E0C'/>
  </linearGradient>
  <linearGradient id='dusk' x1='0%' y1='0%' x2='0%' y2='100%'>
    <stop offset='0' stop-color='#0B0E0C' stop-opacity='0'/><stop offset='1' stop-color='#0B0E0C' stop-opacity='0.6'/>
  </linearGradient>
  <linearGradient id='haze' x1='0%' y1='0%' x2='0%' y2='100%'>
    <stop offset='0' stop-color='#E6AC5C' stop-opacity='0'/><stop offset='1' stop-color='#E6AC5C' stop-opacity='0.28'/>
  </linearGradient>
</defs>
<rect x='0' y='0' width='1080' height='1300' fill='url(#sky)'/>)svg";
    // Heights stop at 640, about half of the 1300-high sky, which keeps the stars in its darker
    // upper part and away from the glow of the sun.
    Scatter stars(11);
    for (int i = 0; i < 46; ++i) {
        s << "<circle cx='" << stars.Between(20, 1060) << "' cy='" << stars.Between(20, 640) << "' r='"
          << stars.Between(1.5f, 3.2f) << "' fill='" << kInk << "' opacity='" << stars.Between(0.15f, 0.55f) << "'/>";
    }
    // The sun's disc reaches down to y = 1118, while the far ridge passes x = 762 at 1084, so the
    // ridge drawn after it hides the disc's lower edge and the sun seems to be setting behind it.
    s << R"svg(<circle cx='770' cy='1040' r='380' fill='url(#glow)'/>
<circle cx='770' cy='1040' r='78' fill='#F6D98A'/>
<path d='M0 1118 C150 1066 262 1088 382 1074 C522 1056 612 1100 762 1084 C902 1068 1002 1094 1080 1078 L1080 1400 L0 1400 Z' fill='#7B6446'/>
<rect x='0' y='1030' width='1080' height='140' fill='url(#haze)'/>
<path d='M0 1192 C122 1150 242 1140 362 1164 C482 1190 562 1150 702 1140 C842 1130 962 1170 1080 1150 L1080 1500 L0 1500 Z' fill='#3A3C2C'/>)svg";
    // Poplars along the middle ridge.
    for (float x : {88.f, 118.f, 612.f, 640.f, 1000.f}) {
        // The ridge dips and rises, so the foot follows x: 612 and 640 stand at 1146, the others
        // at 1158. With the centre 34 above the foot and a half-height of 40, a tree at 1146 spans
        // 1072 to 1152 and sinks 6 units into the ridge.
        const float base = x < 400 ? 1158 : (x < 800 ? 1146 : 1158);
        s << "<ellipse cx='" << x << "' cy='" << base - 34 << "' rx='11' ry='40' fill='#2B2E22'/>";
    }
    // The sky rectangle ends at 1300. This ridge runs down to 1920 and, with the two behind it,
    // leaves no part of the canvas bare.
    s << R"svg(<path d='M0 1262 C150 1216 262 1194 422 1190 C602 1186 762 1188 882 1206 C982 1222 1042 1246 1080 1262 L1080 1920 L0 1920 Z' fill='url(#ground)'/>)svg";
    // Puts the tank's ground line at y = 1196, near the crest of the ridge. Being about 660 wide,
    // it covers x from 196 to roughly 854.
    s << "<g transform='translate(196 1196)'>" << TankSilhouette() << "</g>";
    // Grass on the ridge line, in front of the tracks.
    for (auto [x, y] : {std::pair{40.f, 1252.f},
                        {132.f, 1226.f},
                        {250.f, 1200.f},
                        {520.f, 1194.f},
                        {760.f, 1196.f},
                        {940.f, 1222.f},
                        {1030.f, 1246.f}}) {
        // The steps are relative: three blades 36, 28 and 32 high, 33 units wide in all, each
        // returning to the root line. That line lies 8 below the given point so the roots sink
        // into the ground.
        s << "<path d='M" << x << ' ' << y + 8 << " l6 -36 l5 36 l6 -28 l5 28 l7 -32 l4 32 Z' fill='#0F1410'/>";
    }
    // The bottom darkens so the buttons read on it.
    s << R"svg(<rect x='0' y='1380' width='1080' height='540' fill='url(#dusk)'/></svg>)svg";
    return s.str();
}

// A contour ring: a closed wobbly curve around a centre.
void Contour(std::ostringstream& s, float cx, float cy, float r, float phase) {
    s << "<path d='";
    constexpr int kCorners = 48;
    // Runs one step past the last corner, so the 49th point falls on the first and the ring is
    // complete before Z closes it.
    for (int i = 0; i <= kCorners; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / kCorners;
        // Only whole multiples of the angle are used, so the radius is the same at 0 and at a full
        // turn and the ends meet. The factor stays between 0.79 and 1.21.
        const float k = 1 + 0.14f * std::sin(3 * a + phase) + 0.07f * std::sin(5 * a + 2 * phase);
        s << (i == 0 ? 'M' : 'L') << cx + std::cos(a) * r * k << ' ' << cy + std::sin(a) * r * k * 0.8f << ' ';
    }
    s << "Z' fill='none' stroke='#3C4A3E' stroke-width='3' opacity='0.55'/>";
}

std::string MapTable() {
    std::ostringstream s;
    s << Open(1080, 1920);
    s << R"svg(<defs><radialGradient id='shade' cx='50%' cy='45%' r='75%'>
  <stop offset='0.55' stop-color='#0B0E0C' stop-opacity='0'/><stop offset='1' stop-color='#0B0E0C' stop-opacity='0.7'/>
</radialGradient></defs>
<rect x='0' y='0' width='1080' height='1920' fill='#1B221E'/>)svg";
    // 120 divides both 1080 and 1920, so the squares come out whole: 9 across and 16 down, with
    // lines on the borders too.
    for (int x = 0; x <= 1080; x += 120) {
        s << "<path d='M" << x << " 0 V1920' stroke='#2C3830' stroke-width='2'/>";
    }
    for (int y = 0; y <= 1920; y += 120) {
        s << "<path d='M0 " << y << " H1080' stroke='#2C3830' stroke-width='2'/>";
    }
    struct Hill {
        float x, y, r, phase;
    };
    for (const Hill& h : {Hill{230, 560, 52, 0.4f}, Hill{860, 1120, 60, 2.1f}, Hill{330, 1560, 46, 4.0f}}) {
        // Radii grow in equal steps, 52 to 364 for the first hill, while the phase turns a little
        // so the rings are not plain enlargements. The turn changes the factor by at most about
        // 0.083 between neighbours; even at ring seven that is 0.58 of a step, below the 0.79
        // minimum, so rings never cross.
        for (int k = 0; k < 7; ++k) Contour(s, h.x, h.y, h.r * static_cast<float>(k + 1), h.phase + 0.3f * k);
    }
    // A front line and the marks of two units, faint as pencil on the map.
    s << R"svg(<path d='M-20 1010 C180 930 300 1080 520 980 C700 900 820 780 1100 820' fill='none' stroke='#5B7F3A'
  stroke-width='6' stroke-dasharray='26 18' opacity='0.45'/>
<polygon points='600,760 640,830 560,830' fill='none' stroke='#6E7366' stroke-width='5' opacity='0.5'/>
<rect x='300' y='1150' width='80' height='52' fill='none' stroke='#6E7366' stroke-width='5' opacity='0.5'/>
<path d='M300 1150 L380 1202 M380 1150 L300 1202' stroke='#6E7366' stroke-width='4' opacity='0.5'/>
<rect x='0' y='0' width='1080' height='1920' fill='url(#shade)'/></svg>)svg";
    return s.str();
}

// Icons: light shapes with a 4-unit dark outline in a 64 x 64 view.
std::string Icon(const char* body) {
    // Stroke settings sit on the group, so shapes in the body inherit the outline unless they set
    // their own. Starting from a std::string makes the whole chain string concatenation.
    return std::string("<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>") +
           "<g stroke='" + kOutline + "' stroke-width='4' stroke-linejoin='round' stroke-linecap='round'>" + body +
           "</g></svg>";
}

std::string IconSvg(MenuArt::Piece piece) {
    switch (piece) {
        case MenuArt::Piece::Contracts:
            return Icon(R"svg(<rect x='13' y='10' width='38' height='48' rx='5' fill='#F2F0E6'/>
<rect x='23' y='5' width='18' height='11' rx='3' fill='#B8A77A'/>
<path d='M21 28 H43 M21 37 H43 M21 46 H35' fill='none'/>)svg");
        case MenuArt::Piece::Siege:
            return Icon(R"svg(<path d='M10 58 V22 H18 V13 H27 V22 H37 V13 H46 V22 H54 V58 Z' fill='#F2F0E6'/>
<path d='M26 58 V45 C26 37 38 37 38 45 V58 Z' fill='#3C4A3E'/>)svg");
        case MenuArt::Piece::Conquest:
            return Icon(R"svg(<rect x='12' y='6' width='6' height='54' rx='2' fill='#F2F0E6'/>
<path d='M18 10 H52 L43 22 L52 34 H18 Z' fill='#E0533D'/>)svg");
        case MenuArt::Piece::Garage:
            return Icon(R"svg(<path d='M6 30 L32 10 L58 30 V58 H6 Z' fill='#F2F0E6'/>
<path d='M16 58 V36 H48 V58 Z' fill='#3C4A3E'/><path d='M16 44 H48 M16 51 H48' fill='none'/>)svg");
        case MenuArt::Piece::Shop:
            return Icon(R"svg(<circle cx='32' cy='32' r='25' fill='#F2C94C'/>
<path d='M41 22 C37 16 24 17 24 25 C24 32 40 31 40 39 C40 47 27 48 22 42 M32 12 V52' fill='none'/>)svg");
        case MenuArt::Piece::SoundOn:
            // The sound waves are open lines and cannot take an outline as filled shapes do. They
            // are drawn twice, 9 wide in the inherited dark colour and then 4 wide in the light
            // one, which leaves a dark rim of 2.5 on either side.
            return Icon(R"svg(<polygon points='8,24 20,24 34,11 34,53 20,40 8,40' fill='#F2F0E6'/>
<path d='M42 22 Q48 32 42 42 M49 15 Q60 32 49 49' fill='none' stroke-width='9'/>
<path d='M42 22 Q48 32 42 42 M49 15 Q60 32 49 49' fill='none' stroke='#F2F0E6' stroke-width='4'/>)svg");
        case MenuArt::Piece::SoundOff:
            // The cross uses the same double stroke as the waves: 10 wide under 5 wide, again a
            // rim of 2.5.
            return Icon(R"svg(<polygon points='8,24 20,24 34,11 34,53 20,40 8,40' fill='#F2F0E6'/>
<path d='M41 23 L57 41 M57 23 L41 41' fill='none' stroke-width='10'/>
<path d='M41 23 L57 41 M57 23 L41 41' fill='none' stroke='#E0533D' stroke-width='5'/>)svg");
        default:
            // An empty icon. Svg takes Scenery and MapTable out before calling here, so neither of
            // them ends up in this branch.
            return Icon("");
    }
}

}  // namespace

std::string MenuArt::Svg(Piece piece) {
    switch (piece) {
        case Piece::Scenery:
            return Scenery();
        case Piece::MapTable:
            return MapTable();
        default:
            return IconSvg(piece);
    }
}

// The pixel size is part of the name, so one piece at two sizes makes two entries: the siege icon
// at 96 x 96 is "menu:siege:96x96".
std::string MenuArt::Key(Piece piece, int pixelW, int pixelH) {
    return std::string("menu:") + PieceName(piece) + ":" + std::to_string(pixelW) + "x" + std::to_string(pixelH);
}

namespace {

int Pixels(float units, float scale) {
    // Rounds to the nearest pixel, so 64 units at scale 1.5 give 96. A box that would round to
    // nothing still gets one pixel, so no texture is asked for with a zero side.
    return std::max(1, static_cast<int>(std::lround(units * scale)));
}

}  // namespace

engine::Texture* MenuArt::Get(engine::Renderer& renderer, Piece piece, float w, float h) {
    const int pw = Pixels(w, renderer.scale()), ph = Pixels(h, renderer.scale());
    // The SVG text is handed over as a function, not as a finished string, so whoever receives it
    // decides when to build it.
    return SvgTexture(renderer, Key(piece, pw, ph), pw, ph, [piece] { return Svg(piece); });
}

// Takes the same w and h that Get will be called with later. Another box, or another scale by
// then, gives a different key and so a different texture.
void MenuArt::Prepare(ArtPreparation& preparation, Piece piece, float w, float h) {
    const float scale = preparation.renderer().scale();
    const int pw = Pixels(w, scale), ph = Pixels(h, scale);
    preparation.Svg(Key(piece, pw, ph), pw, ph, [piece] { return Svg(piece); });
}

}  // namespace content
