#pragma once
#include <map>
#include <string>

#include "core/AudioClip.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// Registers the shell, track mark, popup and effect templates every tank uses.
void RegisterBattleEffects(engine::Engine& engine);

// Effects carried by every tank.
void AddFireSmoke(engine::GameObject& object);
void AddReadyGlow(engine::GameObject& object);
// The blast and smoke of a tank destroyed, carried by its wreck.
void AddWreckBlast(engine::GameObject& object);

}  // namespace content
