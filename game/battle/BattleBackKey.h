#pragma once
#include "core/Component.h"
#include "core/Ref.h"

class QuitPanel;

// The back key in battle closes what is open, innermost first: a full-screen message (its own
// view takes the press), the quit question, the shot menu; with nothing open it does what the
// BACK button does and asks before leaving. Once the battle has ended the end-of-battle panel decides.
class BattleBackKey : public engine::Component {
public:
    engine::Ref<QuitPanel> quitPanel;

    void Update() override;
};
