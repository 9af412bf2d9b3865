#pragma once
#include "core/Component.h"
#include "core/Ref.h"

class PausePanel;
class QuitPanel;
class TutorialScript;

// The back key in battle closes what is open, innermost first: a full-screen message (its own
// view takes the press), the quit question (back to the pause if it was asked from there), the
// pause (the battle goes on), a tutorial phase (closed as a tap closes it; nothing under it hears
// the key), the shot menu; with nothing open it does what the BACK button does and asks before
// leaving. Once the battle has ended the end-of-battle panel decides.
class BattleBackKey : public engine::Component {
public:
    engine::Ref<QuitPanel> quitPanel;
    engine::Ref<PausePanel> pausePanel;
    // The tutorial battle's overlay; empty in other battles.
    engine::Ref<TutorialScript> tutorial;

    void Update() override;
};
