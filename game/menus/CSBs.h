#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Perk.h"
#include "data/Tank.h"

class ConquestTankChooser;
class TankCHoosePanel;

namespace engine {
class Button;
class Image;
class Label;
class Renderer;
class Texture;
}  // namespace engine

// One tile of an owned-tank chooser: the tank's picture, name, tier, health, damage and armour,
// its three perk icons, and a mark saying why a tank cannot be picked. The preparation panels'
// chooser and the conquest choosers share it; which one it answers to is scene data.
class CSBs : public engine::Component {
public:
    using Art = std::function<engine::Texture*(engine::Renderer&)>;

    // Why a shown tank cannot be picked; each has its own words and look.
    enum class Mark { None, InTeam, PremiumInConquest, NoBattleModel };
    struct MarkWords {
        const char* mark;
        const char* reason;
    };

    std::shared_ptr<Tank> tank;
    engine::Ref<engine::Label> tank_name_text;
    // The button shows a tank.
    bool TankAssingned = false;
    // Kept for the scene; nothing reads it.
    bool AssingnedToBattle = false;
    // Set on the preparation panels' chooser; unset on a conquest chooser's buttons.
    engine::Ref<TankCHoosePanel> tcp;
    // The conquest chooser, used when tcp is unset.
    engine::Ref<ConquestTankChooser> tcpCQ;
    engine::Ref<engine::Image> passive;
    engine::Ref<engine::Image> active1;
    engine::Ref<engine::Image> active2;
    // How a catalogue perk's icon is drawn (scene data); without it the icon name is the image's sprite.
    std::function<Art(const Perk& perk)> perkArt;

    // What a shown tank adds to its name (all optional): the part of the tile shown only with a
    // tank, its tier, its three key numbers and the box its display model fills.
    engine::Ref<engine::GameObject> details;
    engine::Ref<engine::Label> tier_text;
    engine::Ref<engine::Label> health_text;
    engine::Ref<engine::Label> damage_text;
    engine::Ref<engine::Label> armor_text;
    engine::Ref<engine::GameObject> model_spawn_pos;
    engine::Ref<engine::GameObject> model;
    // The mark over the tile (shown only with one) and its two lines.
    engine::Ref<engine::GameObject> mark_badge;
    engine::Ref<engine::Label> mark_text;
    engine::Ref<engine::Label> mark_reason;
    // The mark of the tank shown now.
    Mark mark = Mark::None;

    // Blank and unusable: no name, no icons, no picture, no mark.
    void Reset();
    // Shows the tank; battleassigned (already in the team, or unable to fight) leaves it unusable.
    // Premium tanks read in yellow and cannot be picked for conquest.
    void AssingTank(std::shared_ptr<Tank> tank, bool battleassigned);
    // The press: hands the tank to the chooser the button belongs to.
    void AssingToBattle();

    // The mark a tank gets on a chooser: a premium tank on a conquest chooser is barred for that;
    // a tank the chooser refuses is in the team already, or has no battle model to fight with.
    static Mark MarkFor(const Tank& tank, bool battleassigned, bool conquest);
    static MarkWords Words(Mark mark);

private:
    void SetSprite(engine::Image* image, const std::string& perkname);
    void ShowIcon(engine::Image& image, const Perk& perk);
    void SetUsable(bool usable);
    void ShowDetails(const Tank* shown);
    void ShowMark(Mark shown);
    void RemoveModel();
};
