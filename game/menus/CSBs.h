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

// One button of an owned-tank chooser: a tank's name and its three perk icons. The preparation
// panels' chooser and the conquest choosers share it; which one it answers to is scene data.
class CSBs : public engine::Component {
public:
    using Art = std::function<engine::Texture*(engine::Renderer&)>;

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

    // Blank and unusable: no name, no icons.
    void Reset();
    // Shows the tank; battleassigned (already in the team) leaves it unusable. Premium tanks read
    // in yellow and cannot be picked for conquest.
    void AssingTank(std::shared_ptr<Tank> tank, bool battleassigned);
    // The press: hands the tank to the chooser the button belongs to.
    void AssingToBattle();

private:
    void SetSprite(engine::Image* image, const std::string& perkname);
    void ShowIcon(engine::Image& image, const Perk& perk);
    void SetUsable(bool usable);
};
