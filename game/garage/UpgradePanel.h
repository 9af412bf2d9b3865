#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"
#include "data/TankStat.h"

class GarageScript;
class TankPanelScript;
class TankStats;
class UIAudio;

namespace engine {
class Button;
class Label;
}  // namespace engine

// The upgrade panel over the tank panel: the six stats of the tank shown there, each with its
// level bar and a button priced for the next step (or "MAX"). A button is pressable only while
// the money covers its price.
class UpgradePanel : public engine::Component {
public:
    static constexpr const char* kMax = "MAX";
    // A row whose next step would add nothing says so before it is bought.
    static constexpr const char* kNoGain = "+0: no gain";

    engine::Ref<TankPanelScript> tankpanel;
    engine::Ref<GarageScript> GS;
    engine::Ref<engine::Button> Upgrade_health;
    engine::Ref<engine::Button> Upgrade_armor;
    engine::Ref<engine::Button> Upgrade_damage;
    engine::Ref<engine::Button> Upgrade_precision;
    engine::Ref<engine::Button> Upgrade_penetration;
    engine::Ref<engine::Button> Upgrade_reload_time;
    engine::Ref<engine::Label> Upgrade_health_cost;
    engine::Ref<engine::Label> Upgrade_armor_cost;
    engine::Ref<engine::Label> Upgrade_damage_cost;
    engine::Ref<engine::Label> Upgrade_precision_cost;
    engine::Ref<engine::Label> Upgrade_penetratio_cost;
    engine::Ref<engine::Label> Upgrade_reload_time_cost;
    engine::Ref<TankStats> statsHp;
    engine::Ref<TankStats> statsArmor;
    engine::Ref<TankStats> statsDmg;
    engine::Ref<TankStats> statsAim;
    engine::Ref<TankStats> statsPen;
    engine::Ref<TankStats> statsReload;
    // Plays the buy sound once a step is bought.
    engine::Ref<UIAudio> uiAudio;
    // Per row, in kTracks order: the stat now and after the next step ("31 → 31"), and the note
    // for a step that gains nothing.
    std::array<engine::Ref<engine::Label>, 6> previews;
    std::array<engine::Ref<engine::Label>, 6> notes;

    // Opens (or refreshes) the panel for the tank the tank panel shows.
    void Iniialize();
    void UpgradeHealth() { Upgrade(TankStat::Health); }
    void UpgradeArmor() { Upgrade(TankStat::Armor); }
    void UpgradeDamage() { Upgrade(TankStat::Damage); }
    void UpgradeAim() { Upgrade(TankStat::Precision); }
    void UpgradePenetration() { Upgrade(TankStat::Penetration); }
    void UpgradeReload() { Upgrade(TankStat::ReloadTime); }
    // Hides the panel and refills the garage.
    void Close();

    // One stat's button, price label and bar, in the order the panel lists them.
    struct Track {
        TankStat stat;
        engine::Ref<engine::Button> UpgradePanel::*button;
        engine::Ref<engine::Label> UpgradePanel::*cost;
        engine::Ref<TankStats> UpgradePanel::*bar;
    };
    static const std::array<Track, 6> kTracks;

    // "1014 → 1064", a reload time to the hundredth ("3.50 → 3.40"); the value alone at the last
    // level.
    static std::string Preview(const Tank& tank, TankStat stat);

private:
    // One step of the stat on the panel's tank, charged from the stat's own cost list.
    void Upgrade(TankStat stat);

    std::shared_ptr<Tank> tank;
};
