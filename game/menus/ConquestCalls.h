#pragma once
#include <functional>

// What the play menu asks of the conquest map, which lives in a layer above the menus: the scene
// sets each call (an unset one does nothing).
struct ConquestCalls {
    // Write the map to the preferences store (the play menu does it each time it shows).
    std::function<void()> SaveConquest;
    // Load the map and show it (entering conquest).
    std::function<void()> LoadCQ;
    // Save the map and hide it (leaving conquest).
    std::function<void()> Close;
    // One step of the conquest tutorial.
    std::function<void()> StartTutorial;
};
