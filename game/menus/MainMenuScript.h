#pragma once
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

class ContractsMenuScript;
class PlayMenuScript;

namespace engine {
class Label;
}

// The main menu: the first panel of the menu scene. Back from a battle, the scene opens on the
// play menu instead and the profile is saved; after NEXT CONTRACT it goes on to that contract's
// preparation; back from the tutorial battle, on the garage.
class MainMenuScript : public engine::Component {
public:
    static constexpr const char* kVersionPrefix = "Version: ";

    // The panel the play button opens.
    engine::Ref<engine::GameObject> PlayButoonScene;
    // The play menu opened after a battle.
    engine::Ref<PlayMenuScript> pms;
    // The level grid, through which the next contract's preparation opens.
    engine::Ref<ContractsMenuScript> contracts;
    engine::Ref<engine::Label> version;
    // The landscape behind the main menu; the screens in front of it hide it.
    engine::Ref<engine::GameObject> backenv;

    // After a battle: the play menu in front and one save, then the next contract's preparation
    // when the end panel asked for it; after the tutorial battle: the garage in front; in every
    // case the version line.
    void Start() override;

    // Shows the main menu over its landscape, from whichever screen hid them.
    void Initialize();
    void PlayButton();

private:
    // Opens the preparation of the contract the store's nextContract names, once.
    void OpenNextContract();
};
