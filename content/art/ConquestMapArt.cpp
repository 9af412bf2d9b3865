/*
 * Writes the conquest map's pictures as SVG text and turns them into textures. Each picture has a
 * function that builds the text and another that makes a key from the item and its pixel size and
 * passes both to SvgTexture. Region outlines come from ConquestMapGeometry in map units with y up,
 * and are flipped here because SVG has y down. Regions are painted in light greys and white so
 * that the colour from OwnerColor can tint them when they are drawn.
 */
#include "art/ConquestMapArt.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "art/ConquestMapGeometry.h"
#include "art/SvgTexture.h"
#include "ui/UiStyle.h"

namespace content {

namespace {

constexpr const char* kInk = "#1E2420";

// Moves the outline so that the box's top left corner is the origin, and flips y. With left -100
// and top 50, the point (-80, 20) becomes "20.0,30.0".
std::string Points(const std::vector<engine::Vec2>& outline, float left, float top) {
    std::ostringstream s;
    // Fixed notation keeps very large or small numbers from being written with an exponent.
    s.setf(std::ios::fixed);
    s.precision(1);
    for (engine::Vec2 p : outline) s << (p.x - left) << ',' << (top - p.y) << ' ';
    return s.str();
}

// A five-pointed star of outer radius r centred at (cx, cy), as polygon points.
std::string Star(float cx, float cy, float r) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    // Ten corners take turns between the outer radius and 0.4 of it, which makes five points.
    for (int k = 0; k < 10; ++k) {
        const float radius = k % 2 == 0 ? r : r * 0.4f;
        // Starts at minus 90 degrees, which is straight up with y down, and steps by 36 degrees.
        // Star(20, 17, 11) therefore begins at (20, 6).
        const float a = -1.5707963f + static_cast<float>(k) * 0.6283185f;
        s << cx + radius * std::cos(a) << ',' << cy + radius * std::sin(a) << ' ';
    }
    return s.str();
}

}  // namespace

// Names are matched exactly, capitals included. FlagSvg tests the same four, so a new owner needs
// a branch in both; the German and player flags also repeat their colours from here.
engine::Color ConquestMapArt::OwnerColor(const std::string& owner) {
    if (owner == "USSR") return engine::Color::Hex(0x4E6B3A);
    if (owner == "GERMANY") return engine::Color::Hex(0x6E7366);
    // Olive drab, a shade towards sand so it stands apart from the Soviet green.
    if (owner == "USA") return engine::Color::Hex(0x8A7E42);
    // The player's side: cool blue-green.
    if (owner == "YOU") return engine::Color::Hex(0x3A8C98);
    return engine::UiStyle::kPanelEdge;
}

// Light land with fields and a hill contour, so the owner's tint reads as painted ground; the dark
// border stays dark under any tint.
std::string ConquestMapArt::RegionSvg(const ConquestMapGeometry& map, size_t i) {
    const engine::RectF b = map.Bounds(i);
    // Bounds gives the bottom edge as y, so the top is y plus the height; Points measures down
    // from it.
    const float top = b.y + b.h;
    const std::string outline = Points(map.Region(i), b.x, top);
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(1);
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << b.w << "' height='" << b.h << "' viewBox='0 0 " << b.w
      << ' ' << b.h << "'>";
    s << "<defs><clipPath id='land'><polygon points='" << outline << "'/></clipPath></defs>";
    s << "<polygon points='" << outline << "' fill='#E6E6E6'/>";
    // The clip sits on this outer group and the rotation on the one inside it, so the strips turn
    // while the clipping outline stays in place.
    s << "<g clip-path='url(#land)' fill='none' stroke='#FFFFFF' stroke-width='3' opacity='0.55'>";
    // Field strips across the region, turned by its number so neighbours differ.
    const float turn = static_cast<float>((i * 37) % 180);
    // The full diagonal, twice the distance from the centre to a corner, so the strips cover the
    // box at any angle. A 300 by 400 box gives 500, where 250 would just touch the corners.
    const float reach = std::sqrt(b.w * b.w + b.h * b.h);
    s << "<g transform='rotate(" << turn << ' ' << b.w / 2 << ' ' << b.h / 2 << ")'>";
    for (float y = -reach; y < reach; y += 46) {
        s << "<line x1='" << b.w / 2 - reach << "' y1='" << b.h / 2 + y << "' x2='" << b.w / 2 + reach << "' y2='"
          << b.h / 2 + y << "'/>";
    }
    s << "</g></g>";
    // A ring of hills about the region's middle.
    s << "<g fill='none' stroke='#C4C4C4' stroke-width='4' opacity='0.8'>";
    for (int ring = 1; ring <= 3; ++ring) {
        // Radii grow in equal steps: 9, 18 and 27 percent of the width, and 6, 12 and 18 percent
        // of the height.
        const float rx = b.w * 0.09f * static_cast<float>(ring), ry = b.h * 0.06f * static_cast<float>(ring);
        // The centre is moved by the region's number, from -30 to 29 across and -25 to 24 down.
        // Region 2 moves 28 right and 9 down.
        s << "<ellipse cx='" << b.w * 0.5f + static_cast<float>((i * 29) % 60) - 30 << "' cy='"
          << b.h * 0.62f + static_cast<float>((i * 17) % 50) - 25 << "' rx='" << rx << "' ry='" << ry << "'/>";
    }
    s << "</g>";
    // Drawn after the fields and hills so that it covers the cut ends of the strips. The line is
    // centred on the outline, 3.5 units to each side.
    s << "<polygon points='" << outline << "' fill='none' stroke='" << kInk
      << "' stroke-width='7' stroke-linejoin='round'/>";
    // The same outline again, 3 units lower and faint, gives the dark border a light edge.
    s << "<polygon points='" << outline
      << "' fill='none' stroke='#FFFFFF' stroke-opacity='0.35' stroke-width='3' stroke-linejoin='round' "
         "transform='translate(0 3)'/>";
    s << "</svg>";
    return s.str();
}

std::string ConquestMapArt::FrameSvg(engine::Vec2 mapSize, float margin) {
    const float w = mapSize.x + 2 * margin, h = mapSize.y + 2 * margin;
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(1);
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "' viewBox='0 0 " << w << ' '
      << h << "'>";
    s << "<rect width='" << w << "' height='" << h << "' fill='#22343A'/>";
    // Swell lines on the sea.
    s << "<g stroke='#2E464C' stroke-width='3' fill='none'>";
    for (float y = 30; y < h; y += 60) {
        s << "<path d='M0 " << y;
        // Each step adds one wave 60 units long, a crest and then the trough that "t" mirrors from
        // it. The last wave may run past the right edge, where the view cuts it.
        for (float x = 0; x < w; x += 60) s << " q15 -10 30 0 t30 0";
        s << "'/>";
    }
    s << "</g>";
    // Runs 10 units outside the map. Its 6 unit line covers 7 to 13 units out, so a margin of at
    // least 13 shows it whole.
    s << "<rect x='" << margin - 10 << "' y='" << margin - 10 << "' width='" << mapSize.x + 20 << "' height='"
      << mapSize.y + 20 << "' fill='none' stroke='#C9B98A' stroke-width='6'/>";
    s << "</svg>";
    return s.str();
}

std::string ConquestMapArt::FlagSvg(const std::string& owner) {
    std::ostringstream s;
    s << "<svg xmlns='http://www.w3.org/2000/svg' width='90' height='60' viewBox='0 0 90 60'>";
    if (owner == "USA") {
        // Seven stripes of about 8.6 units; even ones are red, so red lies at both the top and
        // bottom.
        for (int k = 0; k < 7; ++k) {
            s << "<rect y='" << k * 60.0 / 7 << "' width='90' height='" << 60.0 / 7 << "' fill='"
              << (k % 2 == 0 ? "#B8453A" : "#F2F0E6") << "'/>";
        }
        // Four stripes tall, about 34.3 units, which puts the star at (20, 17) close to its
        // middle.
        s << "<rect width='40' height='" << 4 * 60.0 / 7 << "' fill='#2F4A7A'/>";
        s << "<polygon points='" << Star(20, 17, 11) << "' fill='#F2F0E6'/>";
    } else if (owner == "USSR") {
        s << "<rect width='90' height='60' fill='#B8332A'/>";
        s << "<polygon points='" << Star(22, 20, 12) << "' fill='#F2C94C'/>";
    } else if (owner == "GERMANY") {
        s << "<rect width='90' height='60' fill='#6E7366'/>";
        s << "<path d='M37 12h16v10h10v16h-10v10h-16v-10h-10v-16h10z' fill='#F2F0E6'/>";
        // The dark cross lies over the light one and is 4 units smaller on every side, which
        // leaves a light rim.
        s << "<path d='M41 16h8v10h10v8h-10v10h-8v-10h-10v-8h10z' fill='#1E2420'/>";
    } else if (owner == "YOU") {
        s << "<rect width='90' height='60' fill='#3A8C98'/>";
        s << "<path d='M18 18l27 16l27 -16v10l-27 16l-27 -16z' fill='#F2F0E6'/>";
        s << "<path d='M18 6l27 16l27 -16v6l-27 16l-27 -16z' fill='#F2F0E6' opacity='0.6'/>";
    } else {
        s << "<rect width='90' height='60' fill='#F2F0E6'/>";
    }
    // Added last for every owner. A 4 unit line centred 2 units in ends exactly at the picture's
    // edge, and gives the plain white flag a visible border.
    s << "<rect x='2' y='2' width='86' height='56' fill='none' stroke='#1E2420' stroke-width='4'/>";
    s << "</svg>";
    return s.str();
}

engine::Texture* ConquestMapArt::Region(engine::Renderer& r, const ConquestMapGeometry& map, size_t i, int pixelW,
                                        int pixelH) {
    // The owner is not part of the key, because the tint is applied when the region is drawn and
    // the picture is the same for all owners.
    const std::string key =
        "cq_region_" + std::to_string(i) + "_" + std::to_string(pixelW) + "x" + std::to_string(pixelH);
    // The lambda refers to this call's arguments, so it must not be run after Region returns.
    return SvgTexture(r, key, pixelW, pixelH, [&] { return RegionSvg(map, i); });
}

engine::Texture* ConquestMapArt::Frame(engine::Renderer& r, engine::Vec2 mapSize, float margin, int pixelW,
                                       int pixelH) {
    const std::string key = "cq_frame_" + std::to_string(pixelW) + "x" + std::to_string(pixelH);
    return SvgTexture(r, key, pixelW, pixelH, [&] { return FrameSvg(mapSize, margin); });
}

engine::Texture* ConquestMapArt::Flag(engine::Renderer& r, const std::string& owner, int pixelW, int pixelH) {
    // Here the owner belongs in the key, since each flag is a different picture.
    const std::string key = "cq_flag_" + owner + "_" + std::to_string(pixelW) + "x" + std::to_string(pixelH);
    return SvgTexture(r, key, pixelW, pixelH, [&] { return FlagSvg(owner); });
}

}  // namespace content
