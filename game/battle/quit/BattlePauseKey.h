#pragma once
#include "core/Component.h"
#include "core/Ref.h"

class PausePanel;
class QuitPanel;
class TutorialScript;

// P or Space in battle pauses it, and on the pause panel resumes it. The keys wait while
// something else holds the screen and is answered its own way: a full-screen message, the quit
// question, a tutorial phase (which already stops the battle).
class BattlePauseKey : public engine::Component {
public:
    engine::Ref<PausePanel> pausePanel;
    engine::Ref<QuitPanel> quitPanel;
    // The tutorial battle's overlay; empty in other battles.
    engine::Ref<TutorialScript> tutorial;

    void Update() override;
};
