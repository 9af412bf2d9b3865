#pragma once
#include "core/Component.h"
#include "core/Ref.h"

class ContractsMenuScript;
class PlayMenuScript;

// The contract region menu. "summer" is the one region with a ladder.
class ContractsMainMenu : public engine::Component {
public:
    engine::Ref<PlayMenuScript> playmenu;
    engine::Ref<ContractsMenuScript> contracts_select;

    // Shows the region menu.
    void Initalize();
    // The "summer" region: opens its level grid.
    void Contracts1Button();
    // Back to the play menu.
    void BackButton();
};
