/*
 * Asks for scene index 0 through a loader component, or sets the loader's static fields itself
 * before requesting the loading scene.
 */
#include "battle/SceneExit.h"

#include "core/Engine.h"
#include "shell/LoadingSellect.h"

void SceneExit::LoadMenu(engine::GameObject& loaderObject) {
    if (LoadingSellect* loader = loaderObject.GetComponent<LoadingSellect>()) {
        loader->F_SetIndex(0);
        loader->F_LoadScene();
        return;
    }
    LoadingSellect::loadFromName = false;
    LoadingSellect::sceneIndex = 0;
    loaderObject.engine().scenes().LoadScene(LoadingSellect::kLoadingScene);
}
