/*
 * Closes the full-screen notification by button or back key, and lets other back-key handlers ask
 * whether this press is already taken.
 */
#include "shell/NotificationFullScreenClose.h"

#include "core/Engine.h"
#include "platform/Input.h"
#include "shell/GameClock.h"
#include "shell/NotificationFullScreen.h"

void NotificationFullScreenClose::_closeFS() {
    GameClock::Resume(engine());
    if (engine::GameObject* panel = Panel.get()) panel->SetActive(false);
}

void NotificationFullScreenClose::Update() {
    if (Panel && Panel->activeSelf() && engine().input().GetKeyDown(engine::Key::Escape)) {
        _closeFS();
        // _closeFS has just hidden the panel, so this frame number is what tells handlers running
        // later in the frame that the press was used.
        closedByKeyOnFrame_ = engine().time().frameCount();
    }
}

bool NotificationFullScreenClose::TookBackKey() const {
    return (Panel && Panel->activeSelf()) || closedByKeyOnFrame_ == engine().time().frameCount();
}

bool NotificationFullScreenClose::HoldsBackKey(engine::Engine& engine) {
    engine::GameObject* view = engine.FindWithTag(NotificationFullScreen::kViewTag);
    // The component is looked up on the tagged object itself.
    const auto* close = view ? view->GetComponent<NotificationFullScreenClose>() : nullptr;
    return close && close->TookBackKey();
}
