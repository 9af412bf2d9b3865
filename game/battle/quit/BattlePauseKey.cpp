/*
 * Turns a fresh key press into one call on the pause panel, Resume when it shows and Open when it
 * does not, unless another overlay claims the key.
 */
#include "battle/quit/BattlePauseKey.h"

#include "battle/quit/PausePanel.h"
#include "battle/quit/QuitPanel.h"
#include "battle/tutorial/TutorialScript.h"
#include "core/Engine.h"
#include "platform/Input.h"
#include "shell/NotificationFullScreenClose.h"

void BattlePauseKey::Update() {
    const engine::Input& input = engine().input();
    if (!input.GetKeyDown(engine::Key::P) && !input.GetKeyDown(engine::Key::Space)) return;
    PausePanel* pause = pausePanel.get();
    if (!pause || NotificationFullScreenClose::HoldsBackKey(engine())) return;
    if (QuitPanel* quit = quitPanel.get(); quit && quit->gameObject().activeSelf()) return;
    if (pause->Shown()) {
        pause->Resume();
        return;
    }
    // Checked only after the resume branch, so a pause already open can still be closed during a
    // tutorial phase.
    if (TutorialScript* phase = tutorial.get(); phase && phase->gameObject().activeInHierarchy()) return;
    pause->Open();
}
