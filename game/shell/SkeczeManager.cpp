#include "shell/SkeczeManager.h"

#include "render/Camera.h"

void SkeczeManager::Touch() {
    if (skecze.empty()) return;
    for (Skecz& s : skecze) {
        if (engine::GameObject* o = s.skecz.get()) o->SetActive(false);
    }
    // A count changed since the last tap starts over rather than reading past the end.
    if (no < 0 || no >= static_cast<int32_t>(skecze.size())) no = 0;
    const Skecz& shown = skecze[static_cast<size_t>(no)];
    if (engine::GameObject* o = shown.skecz.get()) o->SetActive(true);
    if (engine::Camera* camera = _camera.get()) camera->orthographicSize = shown.camerazoom;
    no = no + 1 >= static_cast<int32_t>(skecze.size()) ? 0 : no + 1;
}
