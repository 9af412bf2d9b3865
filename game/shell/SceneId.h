#pragma once
#include <cstdint>

// The scenes the game names. The value is the scene's position in the scene list: the game fixes
// the menu at 0, the battle at 2 and the tutorial battle at 3; the loading scene is only ever
// reached by its name.
enum class SceneId : int32_t {
    Menu = 0,
    Loading = 1,
    Battle = 2,
    TutorialBattle = 3,
};
