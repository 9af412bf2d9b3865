#pragma once
#include "core/Component.h"
#include "core/Ref.h"

class QuitPanel;

// The back key in battle does what the BACK button does: it asks before leaving, and a second
// press takes the question back. Once the battle has ended the end-of-battle panel decides.
class BattleBackKey : public engine::Component {
public:
    engine::Ref<QuitPanel> quitPanel;

    void Update() override;
};
