#pragma once
#include "core/Component.h"
#include "core/Ref.h"

class QuitPanel;
class TutorialScript;

// The back key in battle closes what is open, innermost first: a full-screen message (its own
// view takes the press), the quit question, a tutorial phase (closed as a tap closes it; nothing
// under it hears the key), the shot menu; with nothing open it does what the BACK button does and
// asks before leaving. Once the battle has ended the end-of-battle panel decides.
class BattleBackKey : public engine::Component {
public:
    engine::Ref<QuitPanel> quitPanel;
    // The tutorial battle's overlay; empty in other battles.
    engine::Ref<TutorialScript> tutorial;

    void Update() override;
};
