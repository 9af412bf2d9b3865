#pragma once

class PlayMenuScript;

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace content {

// The play menu on its map table: back to the main menu, the player's money, and a card for each
// way into the game: contracts, siege and conquest, then the garage and the shop.
class PlayMenuView {
public:
    static PlayMenuScript& Build(engine::Engine& engine, engine::GameObject& canvas);
};

}  // namespace content
