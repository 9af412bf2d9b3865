/*
 * Ties a hold on the game clock to the panel's visibility: Open takes it, and Resume, OnDisable or
 * the battle's end gives it back.
 */
#include "battle/quit/PausePanel.h"

#include "battle/director/BattleSpeed.h"
#include "battle/director/GameManager.h"
#include "battle/quit/QuitPanel.h"
#include "core/Engine.h"

namespace {

// Without a GameManager the battle counts as not ended, so the panel can still open.
bool BattleEnded() {
    return GameManager::instance && GameManager::instance->GameEnded;
}

}  // namespace

void PausePanel::Open() {
    if (BattleEnded()) return;
    gameObject().SetActive(true);
    clock_.Take(engine());
}

void PausePanel::Resume() {
    clock_.Give(engine());
    // Hiding the panel leads to OnDisable, which gives the hold back again, so Give has to
    // tolerate a repeat.
    gameObject().SetActive(false);
}

void PausePanel::Leave() {
    if (QuitPanel* quit = quitPanel.get()) quit->InitalizeQuit();
}

void PausePanel::SwitchSpeed() {
    if (BattleSpeed* s = speed.get()) s->Press();
}

bool PausePanel::Shown() const {
    return gameObject().activeSelf();
}

void PausePanel::Update() {
    if (BattleEnded()) {
        Resume();
        return;
    }
    const QuitPanel* quit = quitPanel.get();
    if (engine::GameObject* f = frame.get()) f->SetActive(!(quit && quit->gameObject().activeSelf()));
}

void PausePanel::OnDisable() {
    clock_.Give(engine());
}
