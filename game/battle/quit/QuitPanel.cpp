#include "battle/quit/QuitPanel.h"

#include "battle/director/GameManager.h"
#include "core/Engine.h"
#include "data/Storage.h"
#include "shell/LoadingSellect.h"
#include "ui/Label.h"

namespace {

bool InSiege() {
    return Storage::instance && Storage::instance->actualelevel < 0;
}

}  // namespace

void QuitPanel::InitalizeQuit() {
    gameObject().SetActive(true);
    clock_.Take(engine());
    if (InSiege()) {
        if (engine::Label* l = Text_main.get()) l->text = kSiegeText;
    }
}

void QuitPanel::BTG() {
    if (InSiege()) {
        // The end-of-battle panel takes over with the siege's result.
        if (GameManager::instance) GameManager::instance->EndGame(false);
        Close();
        return;
    }
    // Leaving takes effect at the end of the frame; a second press before then pays nothing more.
    if (left_) return;
    left_ = true;
    if (Storage::instance) Storage::instance->EndBattle(false);
    LoadingSellect::Go(engine(), SceneId::Menu);
}

void QuitPanel::Close() {
    clock_.Give(engine());
    gameObject().SetActive(false);
}

void QuitPanel::OnDisable() {
    clock_.Give(engine());
}
