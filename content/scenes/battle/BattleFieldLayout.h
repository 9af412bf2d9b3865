#pragma once
#include <array>

#include "render/Renderer.h"

namespace content {

// The battlefield's fixed geometry, shared by the scene, the views laid over the field and the
// tests that keep them apart.
struct BattleFieldLayout {
    // Three slots a side, 1.8 units apart; reinforcements enter from beyond the screen's edge.
    static constexpr std::array<float, 3> kSlotX{-1.8f, 0.f, 1.8f};
    static constexpr float kPlayerY = -3.3f, kComputerY = 2.8f;
    static constexpr float kEntryDistance = 3.f;
    // Half the width of the widest hull any tank kind draws, skirts and strokes included; a test
    // holds every kind of the catalogue to it.
    static constexpr float kWidestHull = 0.38f;
    // How far the longest tank any kind draws reaches behind its centre (a test measures every
    // kind's pictures against it), and how far a HUD on the field's side stands clear of its
    // tank's centre.
    static constexpr float kLongestHull = 0.75f;
    static constexpr float kHudClearance = 0.68f;
    // The idle drift keeps a tank within one unit of its slot, overshooting by at most one step.
    static constexpr float kDrift = 1.012f;
    // A tank's tap areas reach this far beyond its drawn pieces, in canvas units.
    static constexpr float kTapMargin = 12;

    // The top bar's buttons stand in the safe margin's row; the bar ends under them by as much as
    // a tank's tap areas reach beyond it, so that no tap area of a tank drawn below the bar ever
    // reaches a button.
    static constexpr float kTopBarButtonsBottom = 48 + 120;
    static constexpr float kTopBarBottom = kTopBarButtonsBottom + kTapMargin;
    // Where the rows' tanks can be drawn: a computer tank at the top of its drift, a player tank
    // at the bottom of its own.
    static constexpr float kFieldTop = kComputerY + kDrift + kLongestHull;
    static constexpr float kFieldBottom = kPlayerY - kDrift - kLongestHull;
    // The camera fits that span between the top bar and the screen's foot, so no tank in its row
    // is ever drawn under the bar: about 10.6 units top to bottom, nearly 181 canvas units to
    // one, its centre a quarter of a unit above the field's middle.
    static constexpr float kCanvasPerUnit =
        (engine::Renderer::kCanvasHeight - kTopBarBottom) / (kFieldTop - kFieldBottom);
    static constexpr float kCameraSize = engine::Renderer::kCanvasHeight / 2 / kCanvasPerUnit;
    static constexpr float kCameraY = kFieldBottom + kCameraSize;

    static constexpr float CanvasX(float worldX) {
        return engine::Renderer::kCanvasWidth / 2 + worldX * kCanvasPerUnit;
    }
    static constexpr float CanvasY(float worldY) {
        return engine::Renderer::kCanvasHeight / 2 - (worldY - kCameraY) * kCanvasPerUnit;
    }

    // A tank's HUD (health bar, reload bar, icons) on the field's side of it, in canvas units.
    static constexpr float kHudHeight = 112;
    // The free strip between the rows, where the shot menu stands: under a computer tank at the
    // foot of its drift with its HUD beneath it, over a player tank at the top of its own with
    // its HUD above it.
    static constexpr float StripTop() { return CanvasY(kComputerY - kDrift - kHudClearance) + kHudHeight; }
    static constexpr float StripBottom() { return CanvasY(kPlayerY + kDrift + kHudClearance) - kHudHeight; }
};

}  // namespace content
