#pragma once
#include <functional>
#include <string>

#include "core/Component.h"

// The mute button: each press flips the service's mute switch and shows the matching picture.
class ChangeMuteState : public engine::Component {
public:
    // The button's image: puts the named picture on it. The scene wires it to the image widget.
    std::function<void(const std::string& picture)> muteBtn;
    // Shown while sound is muted.
    std::string gameMuted;
    // Shown while sound is on.
    std::string gameNotMuted;

    void F_ChangeMuteState();
};
