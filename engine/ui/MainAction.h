#pragma once
#include "core/Component.h"

namespace engine {

class GameObject;

// Marks the widget on its object as its panel's main action (PLAY, YES, BUY): when the panel
// comes to the front, the keyboard focus starts there. A panel without one starts on its first
// widget in reading order. Disable or remove it to move the mark.
class MainAction : public Component {
public:
    // When several marked ones come to the front together, the highest goes first (NEXT CONTRACT
    // over CONTINUE); among equals, the first in reading order.
    int priority = 0;

    // Marks the object (once, however often it is called).
    static MainAction& Mark(GameObject& object, int priority = 0);
};

}  // namespace engine
