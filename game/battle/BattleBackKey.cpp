/*
 * Escape toggles the quit panel: an active one is closed, an inactive one opened. Without a
 * GameManager the battle counts as not ended.
 */
#include "battle/BattleBackKey.h"

#include "battle/GameManager.h"
#include "battle/QuitPanel.h"
#include "core/Engine.h"
#include "platform/Input.h"

void BattleBackKey::Update() {
    if (!engine().input().GetKeyDown(engine::Key::Escape)) return;
    QuitPanel* panel = quitPanel.get();
    if (!panel || (GameManager::instance && GameManager::instance->GameEnded)) return;
    if (panel->gameObject().activeSelf()) {
        panel->Close();
    } else {
        panel->InitalizeQuit();
    }
}
