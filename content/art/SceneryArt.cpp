/*
 * Draws the battlefield's scenery as SVG text and rasterises it at the battle camera's scale. A
 * look is a piece and a variant: Size gives its world size, Svg opens a view of a hundred units
 * per world unit and lets that piece's painter fill it, and SizeAt works out the pixels and cache
 * name that Get and both PrepareAll overloads share. Painters take their irregular shapes from a
 * Scatter with a fixed seed, so the number and order of draws belong to the look. Within a
 * painter, later shapes cover earlier ones.
 */
#include "art/SceneryArt.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "art/ArtPreparation.h"
#include "art/SvgTexture.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scenes/battle/BattleFieldLayout.h"

namespace content {

namespace {

// Pictures are laid out in hundredths of a world unit and drawn at the battle camera's scale.
constexpr float kView = 100;
constexpr float kCanvasPerUnit = BattleFieldLayout::kCanvasPerUnit;
constexpr float kPi = 3.14159265f;

// The field's colours: dry meadow, lighter and darker sward, bare earth.
constexpr const char* kFieldBase = "#8E8B5A";
constexpr const char* kFieldLight = "#A3A06B";
constexpr const char* kFieldDark = "#76774A";
constexpr const char* kTuftDark = "#5E6938";
constexpr const char* kTuftLight = "#A4AC6A";
constexpr const char* kEarth = "#8B7757";
constexpr const char* kEarthDark = "#6C5B42";
// Laid down at low opacity, from 0.12 to 0.3, so the ground still shows through the shadows.
constexpr const char* kShadow = "#1E2116";

// Scatter that is the same on every run, so each look stays the look it was.
class Scatter {
public:
    // The multiplication wraps modulo 2^32, which is well defined for unsigned numbers. It also
    // spreads neighbouring seeds, such as variants 0 and 1 of a piece, far apart.
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // Gives a value from 0 up to but not including 1: the upper 24 bits of the state over 2^24,
    // which a float holds exactly. Tuft relies on the 1 being left out when it turns a draw into a
    // blade count.
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 16777216.f;
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }

private:
    uint32_t state_;
};

const char* PieceName(SceneryArt::Piece p) {
    // Indexed by the enum's value, so the order must follow SceneryArt::Piece from Field to
    // TrackMark. The names also go into the texture keys, where two equal names would make two
    // pieces share a key.
    static constexpr const char* kNames[] = {
        "field", "earth",        "cover", "bush",          "bush_crushed", "tree",          "tree_crushed",
        "rock",  "rock_crushed", "house", "house_crushed", "fence",        "fence_crushed", "track"};
    return kNames[static_cast<int>(p)];
}

// Turns world units into view units: a bush of 0.8125 gets a view 81.25 wide. The element stays
// open until Svg appends the closing tag.
void Open(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "' viewBox='0 0 " << w << ' '
      << h << "'>";
}

// A soft-edged blot: rings of falling opacity stand in for a blur.
void Blot(std::ostringstream& s, float x, float y, float rx, float ry, const char* colour, float opacity,
          float angle = 0) {
    // The turn is about the blot's own centre, so the angle never moves it.
    s << "<g transform='rotate(" << angle << ' ' << x << ' ' << y << ")' fill='" << colour << "'>";
    // The three ellipses overlap, each with a third of the opacity. At 0.75 the outer ring shows
    // 0.25, the next about 0.44 and the middle about 0.58, so the centre stays below the value
    // passed in.
    for (float k : {1.f, 0.8f, 0.6f}) {
        s << "<ellipse cx='" << x << "' cy='" << y << "' rx='" << rx * k << "' ry='" << ry * k << "' opacity='"
          << opacity / 3 << "'/>";
    }
    s << "</g>";
}

// An irregular round outline, as polygon points.
std::string Lumpy(float cx, float cy, float rx, float ry, int corners, float rough, Scatter& rnd) {
    std::ostringstream p;
    for (int i = 0; i < corners; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(corners);
        // Scales the radius by 1 - rough to 1 + rough, so 0.18 gives 0.82 to 1.18. It uses one
        // draw per corner from the caller's sequence, which means changing the corner count also
        // shifts whatever the caller draws afterwards.
        const float k = 1 - rough + rnd.Next() * rough * 2;
        p << cx + std::cos(a) * rx * k << ',' << cy + std::sin(a) * ry * k << ' ';
    }
    return p.str();
}

// A tuft of grass seen from above: blades fanning out from a root.
void Tuft(std::ostringstream& s, float x, float y, float size, const char* colour, Scatter& rnd) {
    s << "<g stroke='" << colour << "' stroke-width='" << size * 0.2f << "' stroke-linecap='round' fill='none'>";
    // Five to seven blades. The minimum of five also keeps the division by blades - 1 below away
    // from zero.
    const int blades = 5 + static_cast<int>(rnd.Next() * 3);
    for (int i = 0; i < blades; ++i) {
        // Spreads the blades evenly over 2.4 radians around straight up, which is -pi/2 because y
        // grows downwards. With five blades they stand 0.6 apart, and the jitter of up to 0.2
        // either way cannot swap two neighbours.
        const float a = -kPi / 2 + (static_cast<float>(i) / static_cast<float>(blades - 1) - 0.5f) * 2.4f +
                        rnd.Between(-0.2f, 0.2f);
        const float len = size * rnd.Between(0.7f, 1.2f);
        s << "<path d='M" << x << ',' << y << " l" << std::cos(a) * len << ',' << std::sin(a) * len << "'/>";
    }
    s << "</g>";
}

void Pebble(std::ostringstream& s, float x, float y, float r, Scatter& rnd) {
    // The shadow goes first, moved right and down. It draws its own seven corners, so it only
    // roughly matches the stone, and a pebble uses fourteen draws in all.
    s << "<polygon points='" << Lumpy(x + 1.5f, y + 2, r, r * 0.8f, 7, 0.25f, rnd) << "' fill='" << kShadow
      << "' opacity='0.25'/>";
    s << "<polygon points='" << Lumpy(x, y, r, r * 0.8f, 7, 0.25f, rnd)
      << "' fill='#A6A18E' stroke='#6A665A' stroke-width='1.4'/>";
}

// --- The field ---

// Ground shared by every stretch and repeating at the stretch spacing: where two stretches meet
// both show the same ground, so the seam cannot be seen.
void FieldCommon(std::ostringstream& s, float w) {
    // The distance after which the ground repeats, in view units. The picture itself is 25 units
    // taller than this, so neighbouring stretches overlap by that strip and have to agree there.
    const float period = SceneryArt::kFieldSpacing * kView;
    // A fixed seed that must not depend on the variant: stretches with different variants lie next
    // to each other and join only because this ground is identical in all of them.
    Scatter rnd(7);
    for (int i = 0; i < 14; ++i) {
        const float x = rnd.Between(0, w), y = rnd.Between(0, period);
        const float rx = rnd.Between(40, 110), ry = rnd.Between(30, 80), angle = rnd.Between(0, 180);
        const bool light = i % 2 == 0;
        // Draws the blot again one period above and one below. A blot crossing the top edge then
        // reappears at the same place near the bottom, which is what makes the pattern repeat. The
        // shift of 15 is the same for all three copies and leaves the repeat intact.
        for (float dy : {-period, 0.f, period}) {
            Blot(s, x, y + dy + 15, rx, ry, light ? kFieldLight : kFieldDark, light ? 0.45f : 0.4f, angle);
        }
    }
    for (int i = 0; i < 70; ++i) {
        const float x = rnd.Between(0, w), y = rnd.Between(0, period), size = rnd.Between(5, 9);
        const bool dark = rnd.Next() < 0.7f;
        // A seed of its own for the tuft, from 100 to 169. The three copies below each restart
        // from it and so grow the same blades; drawing from rnd would give each copy different
        // ones and show the seam.
        const uint32_t seed = static_cast<uint32_t>(i) + 100;
        for (float dy : {-period, 0.f, period}) {
            Scatter blades(seed);
            Tuft(s, x, y + dy + 15, size, dark ? kTuftDark : kTuftLight, blades);
        }
    }
}

void FieldVariant(std::ostringstream& s, int variant, float w) {
    // Kept clear of the stitched edges.
    constexpr float kTop = 70, kBottom = 460;
    // Spreads the seeds of the four variants to 3, 34, 65 and 96. What is drawn here belongs to
    // one stretch only, so it has no matching half in the neighbour and must keep away from the
    // overlap.
    Scatter rnd(static_cast<uint32_t>(variant) * 31 + 3);
    switch (variant) {
        case 0:  // a worn stretch of bare earth with stones
            for (int i = 0; i < 3; ++i) {
                // Centres are inset a further 60 from the limits to leave room for the blot's own
                // height.
                Blot(s, rnd.Between(80, w - 80), rnd.Between(kTop + 60, kBottom - 60), rnd.Between(60, 100),
                     rnd.Between(35, 55), kEarth, 0.75f, rnd.Between(-30, 30));
            }
            for (int i = 0; i < 9; ++i)
                Pebble(s, rnd.Between(40, w - 40), rnd.Between(kTop, kBottom), rnd.Between(3, 6), rnd);
            break;
        case 1:  // old shell craters
            for (int i = 0; i < 3; ++i) {
                // One crater per band: centres start at 120, 240 and 360 and move by up to 20, so
                // they are at least 80 apart. With a half-height of at most about 31 the pits
                // cannot touch, though the soft earth around them may.
                const float x = rnd.Between(90, w - 90),
                            y = kTop + 50 + static_cast<float>(i) * 120 + rnd.Between(-20, 20);
                const float r = rnd.Between(22, 36);
                Blot(s, x, y, r * 2.1f, r * 1.8f, kEarthDark, 0.5f);
                s << "<ellipse cx='" << x << "' cy='" << y << "' rx='" << r << "' ry='" << r * 0.85f << "' fill='"
                  << kEarth << "' stroke='" << kEarthDark << "' stroke-width='4'/>";
                // The darker floor sits slightly right and down of the middle, so the rim's upper
                // left looks the thicker.
                s << "<ellipse cx='" << x + 2 << "' cy='" << y + 3 << "' rx='" << r * 0.6f << "' ry='" << r * 0.5f
                  << "' fill='#4F4333' opacity='0.7'/>";
            }
            break;
        case 2:  // lush hollow with wild flowers
            for (int i = 0; i < 3; ++i) {
                Blot(s, rnd.Between(80, w - 80), rnd.Between(kTop + 50, kBottom - 50), rnd.Between(70, 120),
                     rnd.Between(40, 70), "#6E7544", 0.7f, rnd.Between(-40, 40));
            }
            for (int i = 0; i < 40; ++i) {
                const float x = rnd.Between(30, w - 30), y = rnd.Between(kTop, kBottom);
                s << "<circle cx='" << x << "' cy='" << y << "' r='" << rnd.Between(1.8f, 3) << "' fill='"
                  << (i % 3 == 0 ? "#E8E2C4" : "#D9C25A") << "'/>";
            }
            break;
        default:  // ruts of earlier columns crossing a muddy dip
            // Taken by variant 3, and by any number without a case of its own.
            Blot(s, w * 0.5f, (kTop + kBottom) / 2, 200, 80, kEarth, 0.6f, rnd.Between(-15, 15));
            // Both ruts follow the same curve, 44 apart in height, so they read as the two tracks
            // of one vehicle. On the 600-wide field the curve runs from x = 108 to 504.
            for (float off : {-22.f, 22.f}) {
                s << "<path d='M" << w * 0.18f << ',' << kTop + 60 + off << " C" << w * 0.4f << ',' << kTop + 120 + off
                  << ' ' << w * 0.6f << ',' << kBottom - 140 + off << ' ' << w * 0.84f << ',' << kBottom - 60 + off
                  << "' stroke='" << kEarthDark << "' stroke-width='11' fill='none' stroke-linecap='round' "
                  << "opacity='0.55'/>";
            }
            break;
    }
}

void Field(std::ostringstream& s, int variant, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    // Past the edges, so no edge pixel is left part-covered (the stretch is copied without blending).
    s << "<rect x='-10' y='-10' width='" << w + 20 << "' height='" << h + 20 << "' fill='" << kFieldBase << "'/>";
    // The shared ground must come before the variant, whose bare earth, craters or flowers lie on
    // top of it.
    FieldCommon(s, w);
    FieldVariant(s, variant, w);
}

// --- Lying on the field ---

void EarthPatch(std::ostringstream& s, int variant, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView, cx = w / 2, cy = h / 2;
    Scatter rnd(static_cast<uint32_t>(variant) + 40);
    // Four outlines at 1, 0.84, 0.68 and 0.52 of the size, each with its own irregular edge. Their
    // opacities add up inwards, from 0.3 at the rim to about 0.81 in the middle, so the patch
    // fades into the field.
    for (int ring = 0; ring < 4; ++ring) {
        const float k = 1.f - static_cast<float>(ring) * 0.16f;
        s << "<polygon points='" << Lumpy(cx, cy, w * 0.46f * k, h * 0.44f * k, 14, 0.18f, rnd) << "' fill='" << kEarth
          << "' opacity='" << (ring == 0 ? 0.3f : 0.35f) << "'/>";
    }
    if (variant == 1) {  // a fresh crater
        s << "<ellipse cx='" << cx << "' cy='" << cy << "' rx='" << w * 0.2f << "' ry='" << h * 0.24f
          << "' fill='#5A4B37' stroke='" << kEarthDark << "' stroke-width='5'/>";
        s << "<ellipse cx='" << cx + 3 << "' cy='" << cy + 4 << "' rx='" << w * 0.11f << "' ry='" << h * 0.13f
          << "' fill='#3D3326' opacity='0.8'/>";
    } else if (variant == 2) {  // ruts
        // Variant 0 has neither crater nor ruts and stays a plain patch. Here the pair is set 18
        // either side of the centre and bends together.
        for (float off : {-18.f, 18.f}) {
            s << "<path d='M" << cx + off - 20 << ',' << h * 0.12f << " Q" << cx + off + 25 << ',' << cy << ' '
              << cx + off - 5 << ',' << h * 0.88f << "' stroke='" << kEarthDark
              << "' stroke-width='9' fill='none' stroke-linecap='round' opacity='0.6'/>";
        }
    }
    for (int i = 0; i < 10; ++i) {
        // Picks an angle and a share of the size. Width and height are scaled separately, so the
        // clods fill an ellipse fitting the patch, and the lower limit of 0.1 keeps them off the
        // exact centre.
        const float a = rnd.Between(0, 2 * kPi), r = rnd.Between(0.1f, 0.38f);
        s << "<circle cx='" << cx + std::cos(a) * w * r << "' cy='" << cy + std::sin(a) * h * r << "' r='"
          << rnd.Between(2, 4.5f) << "' fill='" << kEarthDark << "' opacity='0.7'/>";
    }
}

void GroundCover(std::ostringstream& s, int variant, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    Scatter rnd(static_cast<uint32_t>(variant) + 60);
    // Variant 0 is grass alone and gets more of it. The others take four tufts and leave room for
    // pebbles or flowers.
    const int tufts = variant == 0 ? 7 : 4;
    for (int i = 0; i < tufts; ++i) {
        Tuft(s, rnd.Between(w * 0.2f, w * 0.8f), rnd.Between(h * 0.3f, h * 0.8f), rnd.Between(9, 14),
             i % 3 == 0 ? kTuftLight : kTuftDark, rnd);
    }
    if (variant == 1) {
        for (int i = 0; i < 5; ++i)
            Pebble(s, rnd.Between(w * 0.2f, w * 0.8f), rnd.Between(h * 0.25f, h * 0.75f), rnd.Between(4, 8), rnd);
    } else if (variant == 2) {
        for (int i = 0; i < 12; ++i) {
            s << "<circle cx='" << rnd.Between(w * 0.2f, w * 0.8f) << "' cy='" << rnd.Between(h * 0.2f, h * 0.8f)
              << "' r='" << rnd.Between(2.2f, 3.6f) << "' fill='" << (i % 2 ? "#E8E2C4" : "#D9C25A")
              << "' stroke='#6F6A3A' stroke-width='0.8'/>";
        }
    }
}

// --- Obstacles and their crushed looks ---

void Shadow(std::ostringstream& s, const std::string& points) {
    // Takes finished points, so the shadow has exactly the outline of the shape it belongs to.
    // Call it before drawing that shape, or the shadow lies on top.
    s << "<g transform='translate(5 7)'><polygon points='" << points << "' fill='" << kShadow
      << "' opacity='0.28'/></g>";
}

void Foliage(std::ostringstream& s, float cx, float cy, float r, int lobes, const char* body, const char* light,
             const char* edge, Scatter& rnd) {
    std::ostringstream shadow;
    // All the lobe shadows come before the first lobe, otherwise one lobe's shadow would fall on
    // its neighbour. These radii are drawn separately from those of the lobes, so the shadow only
    // roughly follows the crown.
    for (int i = 0; i < lobes; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(lobes);
        const float lr = r * rnd.Between(0.42f, 0.52f);
        const float lx = cx + std::cos(a) * r * 0.5f, ly = cy + std::sin(a) * r * 0.5f;
        s << "<circle cx='" << lx + 5 << "' cy='" << ly + 7 << "' r='" << lr << "' fill='" << kShadow
          << "' opacity='0.12'/>";
    }
    for (int i = 0; i < lobes; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(lobes);
        // Lobe centres stand at half the radius and lobes reach at most 0.52 of it, so the crown
        // extends to about 1.02 r before its outline. Callers choose r with that in mind.
        const float lr = r * rnd.Between(0.42f, 0.52f);
        s << "<circle cx='" << cx + std::cos(a) * r * 0.5f << "' cy='" << cy + std::sin(a) * r * 0.5f << "' r='" << lr
          << "' fill='" << body << "' stroke='" << edge << "' stroke-width='3'/>";
    }
    // Covers the lobes' outlines inside 0.55 r, so the edge colour remains mainly round the
    // outside and the lobes read as one crown.
    s << "<circle cx='" << cx << "' cy='" << cy << "' r='" << r * 0.55f << "' fill='" << body << "'/>";
    for (int i = 0; i < lobes; ++i) {
        // Turned back half a radian from the lobes and pushed up and left, so the highlights agree
        // with shadows falling to the lower right.
        const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(lobes) - 0.5f;
        s << "<circle cx='" << cx + std::cos(a) * r * 0.42f - r * 0.08f << "' cy='"
          << cy + std::sin(a) * r * 0.42f - r * 0.1f << "' r='" << r * 0.16f << "' fill='" << light
          << "' opacity='0.8'/>";
    }
}

void Bush(std::ostringstream& s, int variant, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    Scatter rnd(static_cast<uint32_t>(variant) + 80);
    if (variant == 0) {
        Foliage(s, w / 2 - 2, h / 2 - 2, w * 0.4f, 6, "#7A8B43", "#9DAE5C", "#3F4A22", rnd);
    } else {
        // Two smaller clumps, the second painted partly over the first. Both use one sequence, so
        // altering the first clump's lobe count also changes the second.
        Foliage(s, w * 0.4f, h * 0.45f, w * 0.3f, 5, "#6F8341", "#93A758", "#3F4A22", rnd);
        Foliage(s, w * 0.64f, h * 0.6f, w * 0.22f, 5, "#7E8C47", "#9DAE5C", "#3F4A22", rnd);
    }
}

void BushCrushed(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    // A crushed look has a single variant, so its seed is a plain constant.
    Scatter rnd(90);
    // Flattened: a low mat of leaves with the broken stems showing.
    s << "<polygon points='" << Lumpy(w / 2, h / 2, w * 0.4f, h * 0.32f, 16, 0.12f, rnd)
      << "' fill='#66753B' opacity='0.6'/>";
    for (int i = 0; i < 6; ++i) {
        const float x = rnd.Between(w * 0.2f, w * 0.8f), y = rnd.Between(h * 0.25f, h * 0.75f);
        const float a = rnd.Between(0, 2 * kPi), len = rnd.Between(8, 14);
        s << "<path d='M" << x << ',' << y << " l" << std::cos(a) * len << ',' << std::sin(a) * len
          << "' stroke='#5A4630' stroke-width='2.2' stroke-linecap='round'/>";
    }
    // Leaves come after the stems and partly hide them. Each is turned about its own centre, which
    // keeps it where it was scattered.
    for (int i = 0; i < 14; ++i) {
        const float x = rnd.Between(w * 0.12f, w * 0.88f), y = rnd.Between(h * 0.18f, h * 0.82f);
        s << "<ellipse cx='" << x << "' cy='" << y << "' rx='" << rnd.Between(3, 5.5f) << "' ry='2.4' fill='"
          << (i % 3 == 0 ? "#93A556" : "#7A8B43") << "' transform='rotate(" << rnd.Between(0, 180) << ' ' << x << ' '
          << y << ")'/>";
    }
}

void Tree(std::ostringstream& s, int variant, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    Scatter rnd(static_cast<uint32_t>(variant) + 100);
    if (variant == 0) {
        // The centre is moved up and left by 3 to make room for the shadow. In the 112.5 view r is
        // 47.25 and the crown reaches about 48.2 from 53.25, so even the shadow's lower edge, 7
        // further down, ends near 108.4 and is not cut off.
        Foliage(s, w / 2 - 3, h / 2 - 3, w * 0.42f, 8, "#66793A", "#86994B", "#34401D", rnd);
    } else {
        Foliage(s, w / 2 - 3, h / 2 - 3, w * 0.42f, 7, "#8A8A40", "#AAA655", "#4A4520", rnd);
    }
}

void TreeCrushed(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    Scatter rnd(110);
    // The trunk lies where the tree fell, its crown spread flat at the far end.
    s << "<g transform='rotate(-28 " << w / 2 << ' ' << h / 2 << ")'>";
    // The trunk's shadow, 5 right and 7 down of the trunk drawn next. Both are inside the turned
    // group, so the offset turns with them.
    s << "<rect x='" << w * 0.1f + 5 << "' y='" << h / 2 - 7 + 7 << "' width='" << w * 0.46f
      << "' height='14' rx='6' fill='" << kShadow << "' opacity='0.25'/>";
    s << "<rect x='" << w * 0.1f << "' y='" << h / 2 - 7 << "' width='" << w * 0.46f
      << "' height='14' rx='6' fill='#6B4E32' stroke='#33241A' stroke-width='3'/>";
    s << "<circle cx='" << w * 0.1f + 4 << "' cy='" << h / 2 << "' r='6' fill='#B08B5E' stroke='#33241A' "
      << "stroke-width='2'/>";
    s << "</g>";
    // The same 28 degrees as the group's rotation above, in radians. The two have to change
    // together, or the crown leaves the line of the trunk.
    const float a = -28 * kPi / 180;
    // Walks 0.2 w from the middle along the trunk's direction. The trunk ends 0.06 w past the
    // middle, and a crown of 0.26 w reaches back beyond that, so the end is covered. The crown is
    // placed outside the turned group so that its highlights and shadows keep the same light as
    // the other pieces.
    const float cx = w / 2 + std::cos(a) * w * 0.2f, cy = h / 2 + std::sin(a) * w * 0.2f;
    Foliage(s, cx, cy, w * 0.26f, 7, "#61733A", "#7E9147", "#34401D", rnd);
    for (int i = 0; i < 12; ++i) {
        const float x = rnd.Between(w * 0.1f, w * 0.9f), y = rnd.Between(h * 0.1f, h * 0.9f);
        s << "<ellipse cx='" << x << "' cy='" << y << "' rx='" << rnd.Between(3, 5.5f) << "' ry='2.4' fill='#738642' "
          << "transform='rotate(" << rnd.Between(0, 180) << ' ' << x << ' ' << y << ")' opacity='0.9'/>";
    }
}

void Rock(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    Scatter rnd(120);
    // The outline is kept as text because the shadow and the stone must both use it; a second
    // Lumpy call would draw a different shape.
    const std::string outline = Lumpy(w / 2 - 2, h / 2 - 2, w * 0.4f, h * 0.38f, 9, 0.18f, rnd);
    Shadow(s, outline);
    s << "<polygon points='" << outline << "' fill='#9B9685' stroke='#514E45' stroke-width='3'/>";
    // A paler, smaller face set up and left of the middle gives the stone its lit side.
    s << "<polygon points='" << Lumpy(w * 0.44f, h * 0.4f, w * 0.22f, h * 0.18f, 7, 0.2f, rnd)
      << "' fill='#B9B4A2' opacity='0.9'/>";
    s << "<path d='M" << w * 0.5f << ',' << h * 0.5f << " l" << w * 0.16f << ',' << h * 0.14f
      << "' stroke='#6B675B' stroke-width='2' stroke-linecap='round'/>";
}

void RockCrushed(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    Scatter rnd(130);
    // A faint patch of stone colour under the fragments ties the loose pebbles together as one
    // broken rock.
    Blot(s, w / 2, h / 2, w * 0.42f, h * 0.36f, "#9B9685", 0.35f);
    for (int i = 0; i < 9; ++i)
        Pebble(s, rnd.Between(w * 0.18f, w * 0.82f), rnd.Between(h * 0.2f, h * 0.8f), rnd.Between(4, 9), rnd);
}

void House(std::ostringstream& s, int variant, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    // The roof starts near the upper left and leaves 0.12 of the width and 0.14 of the height free
    // at the other side. For this house both come to 15.75 units, enough for the shadow's offset
    // of 7 and 9.
    const float x0 = w * 0.08f, y0 = h * 0.1f, rw = w * 0.8f, rh = h * 0.76f;
    const char* lit = variant == 0 ? "#A0603F" : "#A58F58";
    const char* shade = variant == 0 ? "#844A30" : "#8A7646";
    const char* edge = variant == 0 ? "#3D2619" : "#4A3D22";
    s << "<rect x='" << x0 + 7 << "' y='" << y0 + 9 << "' width='" << rw << "' height='" << rh << "' fill='" << kShadow
      << "' opacity='0.3'/>";
    // Two roof halves either side of the ridge, lit from the top left.
    s << "<rect x='" << x0 << "' y='" << y0 << "' width='" << rw << "' height='" << rh / 2 << "' fill='" << lit
      << "'/>";
    s << "<rect x='" << x0 << "' y='" << y0 + rh / 2 << "' width='" << rw << "' height='" << rh / 2 << "' fill='"
      << shade << "'/>";
    // Rows of the roof covering, 9 apart. At a height of 112.5 they start at 20.25 and the ridge
    // lies at 54.
    for (float y = y0 + 9; y < y0 + rh - 4; y += 9) {
        // Leaves out a row too close to the ridge line. In the example above the row at 56.25 is
        // only 2.25 away and is skipped, while 47.25 and 65.25 stay.
        if (std::fabs(y - (y0 + rh / 2)) < 4) continue;
        s << "<path d='M" << x0 + 3 << ',' << y << " H" << x0 + rw - 3 << "' stroke='" << edge
          << "' stroke-width='1.4' opacity='0.45'/>";
    }
    // Outline and ridge follow the rows so that they cover their ends and stay unbroken.
    s << "<rect x='" << x0 << "' y='" << y0 << "' width='" << rw << "' height='" << rh << "' fill='none' stroke='"
      << edge << "' stroke-width='3.5'/>";
    s << "<path d='M" << x0 << ',' << y0 + rh / 2 << " H" << x0 + rw << "' stroke='" << edge << "' stroke-width='3'/>";
    // A square chimney: both sides come from the roof's width. It sits wholly on the upper, lit
    // half.
    s << "<rect x='" << x0 + rw * 0.68f << "' y='" << y0 + rh * 0.16f << "' width='" << rw * 0.1f << "' height='"
      << rw * 0.1f << "' fill='#6F6A60' stroke='" << edge << "' stroke-width='2'/>";
}

void HouseCrushed(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    Scatter rnd(140);
    Blot(s, w / 2, h / 2, w * 0.46f, h * 0.42f, "#A59D88", 0.55f);
    // Stubs of the walls still standing round the rubble.
    s << "<path d='M" << w * 0.15f << ',' << h * 0.35f << " V" << h * 0.18f << " H" << w * 0.48f << " M" << w * 0.7f
      << ',' << h * 0.18f << " H" << w * 0.85f << " V" << h * 0.5f << " M" << w * 0.85f << ',' << h * 0.7f << " V"
      << h * 0.82f << " H" << w * 0.55f << "' stroke='#8C8474' stroke-width='7' fill='none' "
      << "stroke-linecap='square'/>";
    // Broken roof pieces in the two colours of house variant 0, one in three the darker. The same
    // rubble serves both house variants, as this look has no variant.
    for (int i = 0; i < 16; ++i) {
        const float x = rnd.Between(w * 0.2f, w * 0.8f), y = rnd.Between(h * 0.22f, h * 0.8f);
        s << "<rect x='" << x << "' y='" << y << "' width='" << rnd.Between(6, 11) << "' height='" << rnd.Between(4, 7)
          << "' fill='" << (i % 3 == 0 ? "#844A30" : "#A0603F") << "' stroke='#3D2619' "
          << "stroke-width='1.2' transform='rotate(" << rnd.Between(-40, 40) << ' ' << x << ' ' << y << ")'/>";
    }
    // Beams go on last and lie across the rubble. Angles from 0 to pi cover every direction a line
    // can have, since its two ends look alike.
    for (int i = 0; i < 4; ++i) {
        const float x = rnd.Between(w * 0.25f, w * 0.7f), y = rnd.Between(h * 0.25f, h * 0.75f);
        const float a = rnd.Between(0, kPi), len = rnd.Between(30, 50);
        s << "<path d='M" << x << ',' << y << " l" << std::cos(a) * len << ',' << std::sin(a) * len
          << "' stroke='#4A3322' stroke-width='5' stroke-linecap='round'/>";
    }
}

void Fence(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    const float y = h / 2;
    // The shadow of the rails, 6 below the middle line and slightly shorter than they are.
    s << "<rect x='8' y='" << y - 4 + 6 << "' width='" << w - 16 << "' height='8' fill='" << kShadow
      << "' opacity='0.3'/>";
    for (float off : {-5.f, 4.f}) {
        s << "<rect x='6' y='" << y + off - 2.5f << "' width='" << w - 12 << "' height='5' fill='#9A7A4E' "
          << "stroke='#3E2E1E' stroke-width='1.6'/>";
    }
    // Splits the run into five equal gaps. In the 150-wide view the step is 27.6, giving posts at
    // 6, 33.6, 61.2 and so on, drawn after the rails so they stand in front.
    for (float x = 6; x <= w - 6; x += (w - 12) / 5) {
        s << "<rect x='" << x - 5 << "' y='" << y - 7 << "' width='10' height='14' rx='2' fill='#6E5236' "
          << "stroke='#33241A' stroke-width='2'/>";
    }
}

// Cross bars of a track's tread with soft ends, so a row of prints reads as a track, not a dashed line.
void TrackMark(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    for (int i = 0; i < 3; ++i) {
        // Bars begin at 0.12, 0.42 and 0.72 of the height and are 0.16 thick, so the last ends at
        // 0.88. The margin is equal at both ends and the print looks the same whichever way round
        // it lies.
        const float y = h * (0.12f + 0.3f * static_cast<float>(i));
        s << "<rect x='" << w * 0.06f << "' y='" << y << "' width='" << w * 0.88f << "' height='" << h * 0.16f
          << "' rx='" << h * 0.06f << "' fill='#FFFFFF'/>";
    }
    // The half-clear strip runs the full height, beyond the bars, so that prints laid end to end
    // are joined by it.
    s << "<rect x='" << w * 0.4f << "' y='0' width='" << w * 0.2f << "' height='" << h
      << "' fill='#FFFFFF' opacity='0.5'/>";
}

void FenceCrushed(std::ostringstream& s, engine::Vec2 size) {
    const float w = size.x * kView, h = size.y * kView;
    Scatter rnd(150);
    for (int i = 0; i < 7; ++i) {
        const float x = rnd.Between(w * 0.12f, w * 0.88f), y = rnd.Between(h * 0.3f, h * 0.7f);
        // The plank starts 14 left of the point it turns about, while its length varies from 18 to
        // 30, so short and long planks swing differently.
        s << "<rect x='" << x - 14 << "' y='" << y - 2.5f << "' width='" << rnd.Between(18, 30)
          << "' height='5' fill='#8E7048' stroke='#3E2E1E' stroke-width='1.4' transform='rotate("
          << rnd.Between(-50, 50) << ' ' << x << ' ' << y << ")'/>";
    }
    for (int i = 0; i < 4; ++i) {
        // Posts keep regular places at 0.15, 0.38, 0.61 and 0.84 of the width, and only their
        // height and angle are disturbed, so the line of the fence can still be made out.
        const float x = w * (0.15f + 0.23f * static_cast<float>(i)), y = h / 2 + rnd.Between(-6, 6);
        s << "<rect x='" << x - 5 << "' y='" << y - 5 << "' width='10' height='10' rx='2' fill='#5E4630' "
          << "stroke='#33241A' stroke-width='2' transform='rotate(" << rnd.Between(-30, 30) << ' ' << x << ' ' << y
          << ")'/>";
    }
}

}  // namespace

// The count must agree with the branches in the painters, as both PrepareAll loops use it as their
// limit. A variant added to a painter but not here is never made ahead.
int SceneryArt::Variants(Piece piece) {
    switch (piece) {
        case Piece::Field:
            return 4;
        case Piece::EarthPatch:
        case Piece::GroundCover:
            return 3;
        case Piece::Bush:
        case Piece::Tree:
        case Piece::House:
            return 2;
        default:
            return 1;
    }
}

// Sizes are whole multiples of 1/16 unit (12 canvas units), so at the full-size canvas every
// piece covers whole pixels and is copied as it is, never resampled.
engine::Vec2 SceneryArt::Size(Piece piece) {
    switch (piece) {
        case Piece::Field:
            // A quarter unit taller than the spacing, so that stretches set one spacing apart
            // overlap. FieldCommon makes the ground in that strip the same on both.
            return {6.f, kFieldSpacing + 0.25f};
        case Piece::EarthPatch:
            return {1.875f, 1.375f};
        case Piece::GroundCover:
            return {0.875f, 0.6875f};
        case Piece::Bush:
            return {0.8125f, 0.8125f};
        case Piece::BushCrushed:
            // The five crushed looks are all wider than the standing ones, since the debris
            // spreads. Code that swaps one for the other needs the size of the piece it draws.
            return {0.875f, 0.6875f};
        case Piece::Tree:
            return {1.125f, 1.125f};
        case Piece::TreeCrushed:
            return {1.375f, 1.375f};
        case Piece::Rock:
            return {0.625f, 0.5f};
        case Piece::RockCrushed:
            return {0.8125f, 0.625f};
        case Piece::House:
            return {1.3125f, 1.125f};
        case Piece::HouseCrushed:
            return {1.5f, 1.3125f};
        case Piece::Fence:
            // With 192 canvas units to the world unit this is 288 by 72 pixels at scale 1.
            return {1.5f, 0.375f};
        case Piece::FenceCrushed:
            return {1.625f, 0.625f};
        case Piece::TrackMark:
            return {0.125f, 0.1875f};
    }
    // Reached only by a value without a case above; a unit square keeps the size from being zero.
    return {1, 1};
}

// Size is asked once and given to both the view and the painter, so they agree on the edges.
// Painters with a single look are not given the variant and draw the same for any number.
std::string SceneryArt::Svg(Piece piece, int variant) {
    const engine::Vec2 size = Size(piece);
    std::ostringstream s;
    Open(s, size);
    switch (piece) {
        case Piece::Field:
            Field(s, variant, size);
            break;
        case Piece::EarthPatch:
            EarthPatch(s, variant, size);
            break;
        case Piece::GroundCover:
            GroundCover(s, variant, size);
            break;
        case Piece::Bush:
            Bush(s, variant, size);
            break;
        case Piece::BushCrushed:
            BushCrushed(s, size);
            break;
        case Piece::Tree:
            Tree(s, variant, size);
            break;
        case Piece::TreeCrushed:
            TreeCrushed(s, size);
            break;
        case Piece::Rock:
            Rock(s, size);
            break;
        case Piece::RockCrushed:
            RockCrushed(s, size);
            break;
        case Piece::House:
            House(s, variant, size);
            break;
        case Piece::HouseCrushed:
            HouseCrushed(s, size);
            break;
        case Piece::Fence:
            Fence(s, size);
            break;
        case Piece::FenceCrushed:
            FenceCrushed(s, size);
            break;
        case Piece::TrackMark:
            TrackMark(s, size);
            break;
    }
    s << "</svg>";
    return s.str();
}

namespace {

struct LookSize {
    std::string key;
    int w, h;
};

// The pixels a look covers at the renderer's scale, and its name in the texture cache.
LookSize SizeAt(float scale, SceneryArt::Piece piece, int variant) {
    const engine::Vec2 size = SceneryArt::Size(piece);
    const float pixels = kCanvasPerUnit * scale;
    // Rounds to the nearest pixel, with at least one. At scale 0.5 there are 96 pixels to the
    // unit, so a rock of 0.625 by 0.5 becomes 60 by 48.
    const int w = std::max(1, static_cast<int>(std::lround(size.x * pixels)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y * pixels)));
    // Piece, variant and pixel size all go into the name, so the rock above is
    // "scenery:rock:0:60x48". Another scale gives another name, and a texture made for the old
    // scale is not taken for the new one.
    return {std::string("scenery:") + PieceName(piece) + ":" + std::to_string(variant) + ":" + std::to_string(w) + "x" +
                std::to_string(h),
            w, h};
}

}  // namespace

// A null texture is passed on to the caller, and the blend mode is then left alone. The mode is
// set on every call for the field, which also matters for fields made ahead, because the
// ArtPreparation overload does not set it.
engine::Texture* SceneryArt::Get(engine::Renderer& renderer, Piece piece, int variant) {
    const LookSize look = SizeAt(renderer.scale(), piece, variant);
    // The function refers to this call's own arguments, so it must not be kept beyond the call.
    engine::Texture* made = SvgTexture(renderer, look.key, look.w, look.h, [&] { return Svg(piece, variant); });
    // The field covers everything under it: copied without blending, it costs a fraction.
    if (made && piece == Piece::Field) SDL_SetTextureBlendMode(made->sdl(), SDL_BLENDMODE_NONE);
    return made;
}

void SceneryArt::PrepareAll(engine::Renderer& renderer) {
    // Walks the enum by number, so Field must stay first, TrackMark last and the values between
    // them without gaps. A piece placed outside that range would be left out of both overloads.
    for (int p = static_cast<int>(Piece::Field); p <= static_cast<int>(Piece::TrackMark); ++p) {
        for (int v = 0; v < Variants(static_cast<Piece>(p)); ++v) Get(renderer, static_cast<Piece>(p), v);
    }
}

// Uses the same SizeAt as Get, so the names match as long as the scale has not changed by the time
// the looks are fetched.
void SceneryArt::PrepareAll(ArtPreparation& preparation) {
    const float scale = preparation.renderer().scale();
    for (int p = static_cast<int>(Piece::Field); p <= static_cast<int>(Piece::TrackMark); ++p) {
        const auto piece = static_cast<Piece>(p);
        for (int v = 0; v < Variants(piece); ++v) {
            LookSize look = SizeAt(scale, piece, v);
            // The function holds copies of piece and variant, so it stays valid after the loop has
            // moved on. Only the key is moved out of look; its width and height are plain numbers
            // and remain readable.
            preparation.Svg(std::move(look.key), look.w, look.h, [piece, v] { return Svg(piece, v); });
        }
    }
}

}  // namespace content
