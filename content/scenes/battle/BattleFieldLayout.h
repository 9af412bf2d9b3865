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
    // The camera's half height: about 10 units top to bottom, 192 canvas units to one.
    static constexpr float kCameraSize = 5;
    static constexpr float kCanvasPerUnit = 960.f / kCameraSize;
    // Half the width of the widest hull any tank kind draws, skirts and strokes included; a test
    // holds every kind of the catalogue to it.
    static constexpr float kWidestHull = 0.38f;
    // A tank's tap areas reach this far beyond its drawn pieces, in canvas units.
    static constexpr float kTapMargin = 12;

    static constexpr float CanvasX(float worldX) { return 540.f + worldX * kCanvasPerUnit; }
    static constexpr float CanvasY(float worldY) { return 960.f - worldY * kCanvasPerUnit; }
    // The strip of screen between slot column i and i + 1 (i = 0 or 1) that no computer tank's
    // hull, nor its tap area, ever covers: the tanks drift and enter along their columns only.
    static constexpr engine::RectF Lane(int i) {
        const float left = CanvasX(kSlotX[static_cast<size_t>(i)] + kWidestHull) + kTapMargin;
        const float right = CanvasX(kSlotX[static_cast<size_t>(i) + 1] - kWidestHull) - kTapMargin;
        return {left, 0, right - left, 1920};
    }
};

}  // namespace content
