#include "battle/quit/BattlePauseKey.h"

#include "battle/quit/PausePanel.h"
#include "battle/quit/QuitPanel.h"
#include "battle/tutorial/TutorialScript.h"
#include "core/Engine.h"
#include "platform/Input.h"
#include "shell/NotificationFullScreenClose.h"

void BattlePauseKey::Update() {
    engine::Input& input = engine().input();
    if (!input.GetKeyDown(engine::Key::P) && !input.GetKeyDown(engine::Key::Space)) return;
    PausePanel* pause = pausePanel.get();
    if (!pause || NotificationFullScreenClose::HoldsBackKey(engine())) return;
    // A tutorial phase answers Space itself (it closes, as a tap does).
    TutorialScript* phase = tutorial.get();
    const bool phaseShown = phase && phase->gameObject().activeInHierarchy() && !pause->Shown();
    if (phaseShown) return;
    // Space is the battle's pause key: it never also presses the focused button.
    input.TakeKeyDown(engine::Key::Space);
    if (QuitPanel* quit = quitPanel.get(); quit && quit->gameObject().activeSelf()) return;
    if (pause->Shown()) {
        pause->Resume();
        return;
    }
    pause->Open();
}
