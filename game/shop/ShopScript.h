#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"
#include "menus/MenuScreen.h"

class ConfirmPanel;
class ShopButtonScript;
class TankStats;
class UIAudio;

namespace engine {
class Button;
class Label;
class Template;
}  // namespace engine

// The tank shop: the selected catalogue record's preview model, six stat bars and price, and the
// buy button that adds a copy of it to the garage once the player says yes to the price. Tiers 2
// to 4 of a nation wait for a conquest territory of that tier and mother nation.
class ShopScript : public engine::Component, public MenuScreen {
public:
    static constexpr const char* kGarageFull = "No more free slots in garage!";
    static constexpr const char* kBuyTitle = "BUY TANK";
    static constexpr size_t kModelCount = 48;
    // The preview models' keys, compared with a tank's name ignoring case; model k shows key k.
    static constexpr std::array<std::string_view, kModelCount> kModelKeys{
        "t-34-57",     "t-50",       "t-34-76",      "t-34-85",     "kv-1",
        "kv-2",        "kv-85",      "t-44",         "t-44-100",    "is",
        "is-2",        "is-3",       "su-100",       "su-85",       "su-122",
        "su-152",      "isu-152",    "dicker max",   "ferdinand",   "jagdpanther",
        "jagdpanzer",  "leopard",    "nashorn",      "panther",     "panther ii",
        "panzer iii",  "panzer ivf", "panzer ivh",   "st.emil",     "stug",
        "stuh",        "tiger",      "tiger ii",     "tigerp",      "m4 sherman",
        "M4A3E2(76)",  "M4A3E2",     "M4A3E8",       "m6",          "m10 wolverine",
        "m18 hellcat", "m24 chaffe", "m26 pershing", "m36 jakcson", "super hellcat",
        "t14",         "t20",        "t29"};

    // A place for the preview model; the view hangs the models there.
    engine::Ref<engine::GameObject> PlaceForModel;
    engine::Ref<engine::Button> Buy_button;
    engine::Ref<engine::Label> price_Text;
    int32_t Price = 0;
    engine::Ref<engine::Label> tank_name;
    engine::Ref<TankStats> HP_stats;
    engine::Ref<TankStats> Armor_stats;
    engine::Ref<TankStats> DMG_stats;
    engine::Ref<TankStats> AIM_stats;
    engine::Ref<TankStats> PEN_stats;
    engine::Ref<TankStats> R_stats;
    engine::Ref<engine::Label> Pmoney;
    engine::Ref<engine::Label> TierlockTXT;
    // Popups are spawned under moneypopup from mpp.
    engine::Ref<engine::GameObject> moneypopup;
    const engine::Template* mpp = nullptr;
    // Plays the buy sound once a tank is bought.
    engine::Ref<UIAudio> uiAudio;
    // Asked before a tank is bought; without it the buy button buys at once.
    engine::Ref<ConfirmPanel> buyQuestion;
    // The nation lists' entries, which show the tier, its lock and how many the player owns.
    std::vector<engine::Ref<ShopButtonScript>> entries;
    // One per key of kModelKeys, in its order; all hidden but the selected one.
    std::array<engine::Ref<engine::GameObject>, kModelCount> models;
    // The price label's colours while the money does and does not reach the price.
    engine::Color affordableColor{1, 1, 1, 1};
    engine::Color tooDearColor{1, 0, 0, 1};

    // The first showing opens the shop.
    void Start() override;

    // Opens and resets the shop: nothing selected, the money shown, the conquest flags fresh.
    void InializeShop();
    // Hides the shop and every preview model.
    void Close();
    void SpawnModel(const std::string& tankname);
    void SetStats(std::shared_ptr<Tank> tank);
    void SetPrice(int32_t amaunt);
    // The buy button's press: asks whether to buy the selected tank at its price.
    void Purasche();
    // Nothing selected: no model, name, bars or price, and the buy button off (a new nation list).
    void ClearSelection();
    void TurnOffModels();
    void TurnOnModel(const std::string& name);

    void OpenScreen() override { InializeShop(); }

    // The bar value 1..10 of val between min and max, in steps of a tenth of the range.
    static int32_t CalculateStatsFill(int32_t min, int32_t max, int32_t val);
    // A reload time counted in whole seconds, times 1000: 2.9 s counts as 2000.
    static int32_t ReloadForFill(float seconds);
    // The message that locks a tier of a nation, or nothing for a tier or country never locked.
    static std::optional<std::string_view> TierLockText(int32_t tier, std::string_view country);
    // The index in kModelKeys of the key matching the name ignoring case.
    static std::optional<size_t> ModelIndex(std::string_view name);
    // "Buy T-34-85 for 17800$? 4200$ left"
    static std::string BuyQuestion(const Tank& tank, int32_t price, int32_t money);
    // True while the conquest map grants the record's tier of its nation (or it needs none);
    // otherwise lockText names what is missing.
    static bool TierOpen(const Tank& tank, std::string_view& lockText);
    // How many tanks of the record's kind the player owns.
    static int32_t OwnedCount(const Tank& record);

    const std::shared_ptr<Tank>& Tonk() const { return tonk; }

private:
    void ShowMoney();
    void ShowStandings();
    // Buys the record asked about, if it is still the selection and still buyable.
    void Buy(const std::shared_ptr<Tank>& asked);

    std::shared_ptr<Tank> tonk;
};
