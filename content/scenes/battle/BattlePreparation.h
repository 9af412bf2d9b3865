#pragma once
#include "core/SceneManager.h"

class Catalogue;

namespace content {

// The battle's art made while the loading screen shows, at the window's scale: every look of the
// scenery, the field stretches first, and with `teams` the pictures of the tanks the player's team
// and the computer's list bring. The tanks a siege draws at random are made as they arrive.
engine::SceneManager::Preparer BattlePreparation(const Catalogue& catalogue, bool teams);

}  // namespace content
