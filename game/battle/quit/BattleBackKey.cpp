#include "battle/quit/BattleBackKey.h"

#include "battle/director/GameManager.h"
#include "battle/quit/PausePanel.h"
#include "battle/quit/QuitPanel.h"
#include "battle/shotmenu/ShootMenuScript.h"
#include "battle/tutorial/TutorialScript.h"
#include "core/Engine.h"
#include "platform/Input.h"
#include "shell/NotificationFullScreenClose.h"

void BattleBackKey::Update() {
    if (!engine().input().GetKeyDown(engine::Key::Escape)) return;
    // A message opened over the battle takes the press first.
    if (NotificationFullScreenClose::HoldsBackKey(engine())) return;
    QuitPanel* panel = quitPanel.get();
    if (!panel || (GameManager::instance && GameManager::instance->GameEnded)) return;
    if (panel->gameObject().activeSelf()) {
        panel->Close();
        return;
    }
    if (PausePanel* pause = pausePanel.get(); pause && pause->Shown()) {
        pause->Resume();
        return;
    }
    // A phase being read answers the key the way it answers a tap; the shot menu it explains
    // stays open beneath it.
    if (TutorialScript* phase = tutorial.get(); phase && phase->gameObject().activeInHierarchy()) {
        phase->Close();
        return;
    }
    // An open shot menu closes first; only then does the key ask about leaving.
    if (ShootMenuScript* menu = ShootMenuScript::instance; menu && menu->MenuOpen()) {
        menu->CancelMenu();
        return;
    }
    panel->InitalizeQuit();
}
