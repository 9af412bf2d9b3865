#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/PerkId.h"
#include "data/PerkTable.h"
#include "data/Tank.h"

class GarageScript;
class PerkPicture;
class TankPanelScript;
class UIAudio;

namespace engine {
class Button;
class Label;
}  // namespace engine

// What the active and the passive perk panel share: the player selects a perk's picture, the
// panel shows its description and price and offers to buy it (a free slot, the money, the perk
// unlocked) or to sell it back for half (the tank carries it). A buy or a sale changes the tank
// shown on the tank panel and closes the panel, so each visit makes at most one change.
class PerkPanel : public engine::Component {
public:
    engine::Ref<engine::Label> PerkDesc;
    engine::Ref<engine::Button> BuyButton;
    engine::Ref<engine::Button> SellButton;
    engine::Ref<TankPanelScript> tankpanel;
    engine::Ref<engine::Label> cost_dipslay;
    engine::Ref<GarageScript> GS;
    // The pictures the player presses, with their marks.
    std::vector<engine::Ref<PerkPicture>> pictures;
    // Plays the buy sound once a perk is bought (a sale plays none).
    engine::Ref<UIAudio> uiAudio;

    // Idle: cost "0", no description, both buttons off, the tank panel's tank taken.
    void Iniialize();
    // Selects a perk of the panel's kind (a perk of the other kind is ignored).
    void Select(PerkId perk);
    void Buy();
    void Sell();
    // Clears the description, hides the panel and turns both buttons off.
    void Close();

    PerkId Selected() const { return selected; }
    int32_t Price() const { return price; }
    // The refund of a sale: half the buy price.
    static int32_t Refund(int32_t buyPrice) { return buyPrice / 2; }

protected:
    explicit PerkPanel(PerkTable::Kind kind) : kind_(kind) {}

    // Sets the buttons and the lock display for the selected perk.
    virtual void Check(PerkId perk) = 0;
    // The change to the tank's slots (the money is the panel's).
    virtual void Fit(Tank& record, PerkId perk) = 0;
    virtual void Unfit(Tank& record, PerkId perk) = 0;

    void SetBuyable(bool on);
    void SetSellable(bool on);
    bool Affordable() const;
    void SetCost(const std::string& text);
    // When the perk is shut by its contract: the lock text, "perk locked", no buying.
    void ApplyLock(PerkId perk);

    int32_t price = 0;
    PerkId selected = PerkId::None;
    std::shared_ptr<Tank> tank;

private:
    // The tank's record in the garage (the same record), or null.
    Tank* OwnedTank() const;
    // After a change: the tank panel, the garage, then the panel closes.
    void Refresh();
    void ShowMarks();

    PerkTable::Kind kind_;
};
