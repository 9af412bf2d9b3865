#pragma once
#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"
#include "shell/ClockHold.h"

class BattleSpeed;
class QuitPanel;

// The battle's pause: game time stands while the panel shows (no fixed step, no reload, no shell
// in flight moves), and resumes at the chosen speed when it closes. The panel offers RESUME, the
// speed switch and LEAVE BATTLE, which asks the quit question over the pause; answering NO comes
// back to the pause. A battle that has ended is not paused.
class PausePanel : public engine::Component {
public:
    engine::Ref<QuitPanel> quitPanel;
    // The battle's speed switch; empty in a battle without one (the tutorial battle).
    engine::Ref<BattleSpeed> speed;
    // The panel's frame, which steps aside while the quit question is asked over it.
    engine::Ref<engine::GameObject> frame;

    // The top bar's PAUSE and the P and Space keys: shows the panel and holds the clock.
    void Open();
    // RESUME, the back key, P or Space again: hides the panel; the battle goes on.
    void Resume();
    // LEAVE BATTLE: the quit question, over the pause.
    void Leave();
    // The speed switch on the panel: the other speed, taken up when the pause ends.
    void SwitchSpeed();
    bool Shown() const;

    // The frame steps aside under the quit question and comes back when it is answered NO; the
    // battle ended beneath the pause (a siege given up through LEAVE BATTLE): the end panel takes
    // over.
    void Update() override;
    // Hidden or gone: game time is no longer held for it.
    void OnDisable() override;

private:
    ClockHold clock_;
};
