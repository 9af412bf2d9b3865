#include "shell/LoadingSellect.h"

#include <utility>

#include "core/Engine.h"

void LoadingSellect::F_SetIndex(int index) {
    loadFromName = false;
    sceneIndex = index;
}

void LoadingSellect::F_SetIndexFromString(std::string name) {
    loadFromName = true;
    sceneName = std::move(name);
}

void LoadingSellect::F_SetDelay(int _delay) {
    delay = _delay;
}

void LoadingSellect::F_LoadScene() {
    engine().scenes().LoadScene(kLoadingScene);
}
