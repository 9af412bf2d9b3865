#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "data/Perk.h"
#include "data/Tank.h"

class ConfirmPanel;
class GarageScript;

namespace engine {
class Button;
class Image;
class Label;
class Renderer;
class Template;
class Texture;
}  // namespace engine

// The tank panel over the garage: one owned tank with its name, six stats, display model, perk
// slots and sell price; arrows step through the garage, the sell button sells the tank under the
// garage's rules once the player has said yes to the sale. The upgrade and perk panels work on the
// tank it shows (Tonk).
class TankPanelScript : public engine::Component {
public:
    using Art = std::function<engine::Texture*(engine::Renderer&)>;

    static constexpr const char* kNoPassive = "NO PASSIVE PERK";
    static constexpr const char* kNoActive = "NO ACTIVE PERK";
    static constexpr const char* kPremiumRefusal = "You cannot sell Premium TANK!";
    static constexpr const char* kTooFewTanks = "You need to have at least 3 tanks!";
    static constexpr const char* kSellTitle = "SELL TANK";
    // A garage of this many tanks or fewer sells none.
    static constexpr size_t kFewestKept = 3;

    engine::Ref<GarageScript> GS;
    engine::Ref<engine::Label> tank_name;
    engine::Ref<engine::Label> HP_text;
    engine::Ref<engine::Label> Armor_text;
    engine::Ref<engine::Label> DMG_text;
    engine::Ref<engine::Label> AIM_text;
    engine::Ref<engine::Label> PEN_text;
    engine::Ref<engine::Label> R_text;
    // The spawned model fills this box.
    engine::Ref<engine::GameObject> model_spawn_pos;
    // Each with its text label inside.
    engine::Ref<engine::Button> PasPerkButt;
    engine::Ref<engine::Button> P1PerkButt;
    engine::Ref<engine::Button> P2PerkButt;
    // Icons of the passive perk, perk1 and perk2.
    engine::Ref<engine::Image> ob1;
    engine::Ref<engine::Image> ob2;
    engine::Ref<engine::Image> ob3;
    engine::Ref<engine::Label> sell_price;
    engine::Ref<engine::Button> sellbutton;
    // Asked before a sale; a panel without one sells at once.
    engine::Ref<ConfirmPanel> sellQuestion;
    // The refusal popup and where it is spawned.
    const engine::Template* mpp = nullptr;
    engine::Ref<engine::GameObject> mpps;
    // How a catalogue perk's icon is drawn (scene data); without it the icon name is the image's sprite.
    std::function<Art(const Perk& perk)> perkArt;

    // Shows the panel for the tank.
    void Initialize(std::shared_ptr<Tank> tank);
    // "left" or "right": the owned tank before or after the one shown, without wrapping round.
    void ChangeTank(std::string_view dir);
    // Refuses with a popup when the garage is too small, else asks; the tank goes on yes.
    void SellTank();
    // Removes the model and hides the panel.
    void Close();

    // The sale value of a perk name; 0 for "none" and any text that names no perk.
    static int32_t GetPerkPrice(std::string_view perkid);

    const std::shared_ptr<Tank>& Tonk() const { return tonk; }
    // Half the price and half each installed perk's sale value, each halved on its own.
    int32_t SellPrice() const;
    // "Sell T-50 for 2500$?": the tank's name as the garage shows it and what it sells for.
    static std::string SellQuestion(const Tank& tank, int32_t price);

private:
    // One perk slot: its label, icon and sale value from the catalogue list of its kind.
    int32_t ShowSlot(const std::string& perk, const engine::Ref<engine::Button>& button,
                     const engine::Ref<engine::Image>& icon, const std::vector<Perk>& list, const char* emptyText);
    void RemoveModel();
    // Sells the tank the question was asked about, if the panel still shows it.
    void Sell(const std::shared_ptr<Tank>& asked);

    int32_t price1 = 0;
    int32_t price2 = 0;
    int32_t price3 = 0;
    std::shared_ptr<Tank> tonk;
    engine::Ref<engine::GameObject> model;
    // The name label's colour as the scene made it, for tanks that are not premium.
    std::optional<engine::Color> nameColor_;
};
