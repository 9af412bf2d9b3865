#pragma once
#include <vector>

class AndroidMenuManager;
class Catalogue;
class FiltersScript;
class GarageScript;
class PlayMenuScript;
class ShopButtonScript;
class ShopScript;

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The tank shop of the menu scene, built hidden: the nation filter over the three lists of
// catalogue entries (each with its tier, lock and number owned), the selected tank's preview,
// stat bars and price, the buy button with its question, and the way back to the garage.
struct ShopView {
    static constexpr const char* kName = "Shop";
    static constexpr const char* kTitle = "TANK SHOP";
    static constexpr const char* kChooseHint = "Choose a tank from the list";
    // The question asked before a tank is bought, over the shop.
    static constexpr const char* kBuyQuestionName = "BuyQuestion";

    ShopScript& shop;
    FiltersScript& filters;
    // The back button's entry, which sells nothing; the back key goes through it too.
    ShopButtonScript& back;
    // USSR, then GERMANY, then USA, each in its list's order.
    std::vector<ShopButtonScript*> entries;

    static ShopView Build(UiBuilder& ui, engine::GameObject& parent, const Catalogue* catalogue);
    // The garage's shop button and empty slots open it, so does the play menu; it returns to the
    // garage, and so does the back key.
    void Link(GarageScript& garage, PlayMenuScript& playMenu, AndroidMenuManager& backKey) const;
};

}  // namespace content
