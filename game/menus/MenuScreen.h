#pragma once

namespace engine {
class GameObject;
}

// A screen of the menu scene that a screen of another subsystem opens without knowing its class,
// where knowing it would tie the two both ways: the play menu opens the garage, which opens the
// play menu again. The screen opens through its own Initialize.
class MenuScreen {
public:
    virtual void OpenScreen() = 0;

    // Opens the screen on the object; an object without one is only shown. False when there is
    // no object.
    static bool Open(engine::GameObject* screen);

protected:
    ~MenuScreen() = default;
};
