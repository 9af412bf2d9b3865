/*
 * A coroutine waits a full interval before each shot, the first included, and every shell gets its
 * own delayed removal.
 */
#include "battle/scenery/TRManager.h"

#include "core/Engine.h"

void TRManager::Start() {
    StartCoroutine(Repeat());
}

engine::Routine TRManager::Repeat() {
    for (;;) {
        co_await engine::WaitForSeconds{kInterval};
        // An inactive rig skips this shot without ending the loop.
        if (gameObject().activeInHierarchy()) TestShoot();
    }
}

void TRManager::TestShoot() {
    const engine::GameObject* from = start.get();
    if (!from || !testShell) return;
    engine::GameObject& shell = Instantiate(*testShell, from->transform().position(), from->transform().rotation());
    Destroy(&shell, kShellLife);
}
