#pragma once

class SiegeTally;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The siege's count on the battle's top bar: "Destroyed" over the number, on a dark chip in the
// middle of the bar, between the buttons on its left (BACK) and on its right (AUTO and the speed
// switch). The chip shows only in a siege.
class SiegeTallyView {
public:
    static constexpr const char* kName = "SiegeTally";
    // The middle of the top bar, clear of the buttons either side.
    static constexpr float kX = 464, kY = 48, kW = 152, kH = 120;

    static SiegeTally& Build(UiBuilder& ui, engine::GameObject& canvas);
};

}  // namespace content
