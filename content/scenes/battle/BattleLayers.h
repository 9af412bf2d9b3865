#pragma once

namespace content {

// Sorting layers of the battlefield, bottom to top.
enum BattleLayer : int {
    kGroundLayer = 0,
    kMarksLayer = 1,
    kSceneryLayer = 2,
    kWrecksLayer = 3,
    kHullsLayer = 4,
    kTurretsLayer = 5,
    kShellsLayer = 6,
    kEffectsLayer = 7,
    kHudLayer = 8,
};

}  // namespace content
