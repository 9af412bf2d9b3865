#include "shell/NotificationFullScreenClose.h"

#include "core/Engine.h"
#include "platform/Input.h"

void NotificationFullScreenClose::_closeFS() {
    engine().time().SetTimeScale(1);
    if (engine::GameObject* panel = Panel.get()) panel->SetActive(false);
}

void NotificationFullScreenClose::Update() {
    if (Panel && Panel->activeSelf() && engine().input().GetKey(engine::Key::Escape)) _closeFS();
}
