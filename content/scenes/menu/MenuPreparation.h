#pragma once
#include "core/SceneManager.h"

namespace content {

// The menu's two full-screen backdrops, the main menu's landscape and the map table under the play
// menu and its panels, made at the window's scale while the loading screen shows on the way back.
engine::SceneManager::Preparer MenuPreparation();

}  // namespace content
