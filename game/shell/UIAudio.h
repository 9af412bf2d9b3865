#pragma once
#include "core/Component.h"

// Lets interface buttons play the click and buy sounds through the service.
class UIAudio : public engine::Component {
public:
    void F_PlayClickSfx();
    void F_PlayBuySfx();
};
