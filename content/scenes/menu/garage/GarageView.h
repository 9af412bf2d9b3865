#pragma once

class GarageScript;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The garage screen: its title, the tank count and the money, 8 rows of 3 slots, and the menu,
// shop and play buttons at the foot; the tutorial lies over it. Built hidden under parent; link
// play, menu and shop, and each slot's TankPanel (GarageScreens does).
class GarageView {
public:
    static constexpr const char* kName = "Garage";
    static constexpr const char* kTitle = "GARAGE";
    static constexpr const char* kEmptySlot = "+ BUY A TANK";

    static GarageScript& Build(UiBuilder& ui, engine::GameObject& parent);
};

}  // namespace content
