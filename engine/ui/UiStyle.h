#pragma once
#include <functional>

#include "core/Color.h"

namespace engine {

class Button;
class Image;
class Label;
class Renderer;
class Texture;

// The game's look in one place: palette, type sizes, grid, and the rounded art of panels
// and buttons.
struct UiStyle {
    static constexpr Color kBackground = Color::Hex(0x1E2420);
    static constexpr Color kPanel = Color::Hex(0x1E2420, 0.92f);
    static constexpr Color kPanelEdge = Color::Hex(0x3C4A3E);
    static constexpr Color kPrimary = Color::Hex(0x5B7F3A);
    static constexpr Color kPrimaryPressed = Color::Hex(0x466530);
    static constexpr Color kSecondary = Color::Hex(0x3C4A3E);
    static constexpr Color kSecondaryPressed = Color::Hex(0x2F3A31);
    static constexpr Color kDisabled = Color::Hex(0x2C322D);
    static constexpr Color kText = Color::Hex(0xF2F0E6);
    static constexpr Color kDisabledText = Color::Hex(0x7C847D);
    static constexpr Color kMoney = Color::Hex(0xF2C94C);
    static constexpr Color kPremium = Color::Hex(0xF2D231);
    static constexpr Color kGood = Color::Hex(0x6FCF52);
    static constexpr Color kMiddling = Color::Hex(0xF2C94C);
    static constexpr Color kBad = Color::Hex(0xE0533D);
    static constexpr Color kDamage = Color::Hex(0xF2994A);
    static constexpr Color kLink = Color::Hex(0x6FB7E8);

    static constexpr int kScreenTitleSize = 72;
    static constexpr int kPanelTitleSize = 56;
    static constexpr int kButtonTextSize = 44;
    static constexpr int kBodySize = 40;
    static constexpr int kSmallSize = 32;
    static constexpr int kPopupSize = 40;

    static constexpr float kGrid = 24;
    static constexpr float kSafeMargin = 48;
    static constexpr float kMinButtonHeight = 120;
    static constexpr float kCornerRadius = 24;

    // A white rounded rectangle (corner radius in pixels) cached by the renderer's textures;
    // tinted by the image colour, 9-sliced so the corners keep their size.
    static Texture* RoundedTexture(Renderer& r, int radius);

    // Dresses an image as a rounded panel or a rounded button background.
    static void MakePanel(Image& image, Color color = kPanel);
    static void MakeRounded(Image& image, Color color, int radius = static_cast<int>(kCornerRadius));
    // Button text: bold, button size, the button's text colour.
    static void MakeButtonLabel(Label& label);
};

}  // namespace engine
