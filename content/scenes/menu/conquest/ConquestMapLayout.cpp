#include "scenes/menu/conquest/ConquestMapLayout.h"

namespace content {

ConquestMapLayout::Points ConquestMapLayout::SkirmishPoints() {
    constexpr float s = kTankSpacing, up = kLineGap / 2;
    Points p;
    p.defenders = {engine::Vec2{-s, up}, engine::Vec2{0, up}, engine::Vec2{s, up}};
    // A3 under D1, A1 under D2, A2 under D3.
    p.attackers = {engine::Vec2{0, -up}, engine::Vec2{s, -up}, engine::Vec2{-s, -up}};
    return p;
}

}  // namespace content
