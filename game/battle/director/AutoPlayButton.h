#pragma once
#include "core/Color.h"
#include "core/Component.h"

// The autoplay toggle of the battle screen: its own on/off flag and colour, and the director's
// SetAutoplay on each press.
class AutoPlayButton : public engine::Component {
public:
    engine::Color on = engine::Color::Hex(0x6FCF52);
    engine::Color off = engine::Color::Hex(0x3C4A3E);
    bool active = false;
    // The colour the button shows now; its image's view applies it.
    engine::Color shownColor = off;

    // Shows the off colour.
    void Start() override;
    // Bound to the button: flips the flag and the colour, toggles autoplay.
    void Press();
};
