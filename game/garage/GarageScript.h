#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/Component.h"
#include "core/Ref.h"
#include "data/Tank.h"
#include "menus/MenuScreen.h"

class GarageButtonScript;
class MainMenuScript;
class PlayMenuScript;
class garagetutscript;

namespace engine {
class Button;
class Label;
}  // namespace engine

// The garage screen: the owned tanks on a grid of 8 rows of 3 slots, filled row by row, left to
// right, with the tank count and the money; refilled from the profile store on every opening and
// after every change made in its panels.
class GarageScript : public engine::Component, public MenuScreen {
public:
    static constexpr int kRows = 8;
    static constexpr int kSlots = 24;
    static constexpr const char* kCountText = "Tanks in garage: ";

    // One entry of the working list a filling walks.
    struct TankGarage {
        std::shared_ptr<Tank> tank;
        bool Assingned = false;
    };

    engine::Ref<MainMenuScript> menu;
    engine::Ref<PlayMenuScript> play;
    // Empty while the scene has no shop: its button and the empty slots cannot be pressed.
    engine::Ref<engine::GameObject> shop;
    engine::Ref<engine::Button> shopbutton;
    engine::Ref<engine::Label> money;
    engine::Ref<engine::Label> tankcount;
    engine::Ref<garagetutscript> garagetutorial;
    // Left, middle and right column, top row first.
    std::vector<engine::Ref<GarageButtonScript>> firstVertical;
    std::vector<engine::Ref<GarageButtonScript>> secondVertical;
    std::vector<engine::Ref<GarageButtonScript>> thirdVertical;
    std::vector<TankGarage> tanks;

    // Fills the garage the first time it is shown.
    void Start() override;

    // Shows the garage (and its tutorial while the store's garagetut is set) and fills it.
    void InitializeGarage();
    void PlayButton();
    void ShopButton();
    void MenuButton();
    void Close();

    void OpenScreen() override { InitializeGarage(); }

    // "Tanks in garage: 5/24".
    static std::string CountText(size_t owned);
};
