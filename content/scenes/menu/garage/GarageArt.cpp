/*
 * Draws the garage's marks as SVG text and wraps each in a function that makes the texture once a
 * renderer is at hand.
 */
#include "scenes/menu/garage/GarageArt.h"

#include "art/SvgTexture.h"

namespace content {

namespace {

constexpr const char* kOpen = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)svg";

}  // namespace

// The shapes are placed in the 64 by 64 view box that kOpen sets. A value outside the enum gives a
// picture with no shapes.
std::string GarageArt::Svg(Piece piece) {
    std::string body;
    switch (piece) {
        case Piece::Lock:
            // A padlock on a dark disc.
            body =
                R"svg(<circle cx="32" cy="32" r="29" fill="#1E2420" stroke="#7C847D" stroke-width="3"/>)svg"
                R"svg(<path d="M22 30 V23 A10 10 0 0 1 42 23 V30" fill="none" stroke="#F2F0E6" stroke-width="5"/>)svg"
                R"svg(<rect x="17" y="29" width="30" height="22" rx="4" fill="#F2F0E6"/>)svg"
                R"svg(<rect x="30" y="35" width="4" height="9" rx="2" fill="#1E2420"/>)svg";
            break;
        case Piece::Owned:
            // A tick on a green disc.
            body = R"svg(<circle cx="32" cy="32" r="29" fill="#6FCF52" stroke="#1E2420" stroke-width="4"/>)svg"
                   R"svg(<path d="M18 33 L28 43 L47 22" fill="none" stroke="#1E2420" stroke-width="7" )svg"
                   R"svg(stroke-linecap="round" stroke-linejoin="round"/>)svg";
            break;
        case Piece::Selected:
            // A ring round the whole picture.
            body = R"svg(<rect x="3" y="3" width="58" height="58" rx="12" fill="none" stroke="#F2C94C" )svg"
                   R"svg(stroke-width="5"/>)svg";
            break;
    }
    return kOpen + body + "</svg>";
}

GarageArt::Art GarageArt::Get(Piece piece) {
    // Captures just the enum value, so the function can be kept freely. The name includes the
    // piece's number, "garage-art:1" for Owned, to keep the pieces apart; 128 pixels is twice the
    // view box each way.
    return [piece](engine::Renderer& r) {
        return SvgTexture(r, "garage-art:" + std::to_string(static_cast<int>(piece)), 128, 128,
                          [piece] { return Svg(piece); });
    };
}

}  // namespace content
