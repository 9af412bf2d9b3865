#pragma once

namespace engine {
class GameObject;
}

// Leaves the battle for the menu scene (list position 0) through the loading scene.
class SceneExit {
public:
    // Uses the scene loader on the given object, or the loader's hand-off directly when it has none.
    static void LoadMenu(engine::GameObject& loaderObject);
};
