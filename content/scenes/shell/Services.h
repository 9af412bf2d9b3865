#pragma once

class Storage;

namespace engine {
class Engine;
}

namespace content {

struct GameContent;

// The objects that live for the whole run: the account with its cloud slot, the profile store with
// its links to the conquest map and to the sound switch and notices, the sound service, the notices
// and the rewarded video.
// Made by the menu scene each time it loads; copies after the first remove themselves. Returns the
// store just made (a copy that is about to go, when one lives already), for the scene's own wiring.
Storage& BuildServices(engine::Engine& engine, const GameContent& content);

}  // namespace content
