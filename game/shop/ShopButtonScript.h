#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"
#include "menus/ShopEntry.h"

class GarageScript;
class ShopScript;

namespace engine {
class Label;
}

// One catalogue entry of a nation list in the shop: its name, price and tier, a lock while the
// conquest map keeps the tier closed, how many of it the player owns, and the press that shows
// the tank in the shop. The shop's back button (and the back key) go through one entry.
class ShopButtonScript : public engine::Component, public ShopEntry {
public:
    static constexpr const char* kNoName = "name_null";
    // How many leading steps of each upgrade track cost what the health track's steps cost.
    static constexpr size_t kSharedCosts = 5;

    engine::Ref<ShopScript> ss;
    engine::Ref<GarageScript> gs;
    engine::Ref<engine::GameObject> model;
    // The catalogue record this entry sells, shared with every tank bought from it.
    std::shared_ptr<Tank> tank;
    // Refreshes the record's stats from its battle template when set.
    bool SetVarAutmically = false;
    std::string tank_name = kNoName;
    engine::Ref<engine::Label> button_text_price;
    engine::Ref<engine::Label> tank_name_text;
    // Where the entry stands (all optional): the tier, the lock shown while the tier is closed to
    // this nation, and the number owned.
    engine::Ref<engine::Label> tier_text;
    engine::Ref<engine::GameObject> lock_mark;
    engine::Ref<engine::Label> owned_text;
    bool locked = false;
    int32_t owned = 0;

    // Takes the record's price and name for good, and gives its upgrade tracks the health costs.
    void Start() override;

    // The entry's press: the model, the stats and the price in the shop.
    void SendInfo();
    // The shop's back button: closes the shop and opens the garage.
    void BackToGarage();
    // The record, its stats refreshed first when SetVarAutmically is set.
    std::shared_ptr<Tank> GetInfo() override;
    // Shows the tier, its lock and the number owned as they are now.
    void ShowStanding();
    // "Owned: 2"
    static std::string OwnedText(int32_t count);

    int32_t EntryPrice() const { return price; }

private:
    void RefreshStats();

    int32_t price = 0;
};
