#pragma once
#include <functional>
#include <string>

#include "art/MenuArt.h"
#include "render/Renderer.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace content {

class UiBuilder;

// The menu scene's own widgets, in the game's look: mode cards, icons and tap areas.
class MenuWidgets {
public:
    // A picture of the menu art filling rect, drawn at the size it is shown.
    static engine::Image& Art(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::RectF rect,
                              MenuArt::Piece piece);
    // A large button: the icon on the left, the title and a line below it. A card that is not
    // interactable greys its icon and line along with itself.
    static engine::Button& Card(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::RectF rect,
                                MenuArt::Piece icon, const std::string& title, const std::string& line,
                                std::function<void()> onClick, bool interactable);
    // An invisible button over the whole of rect.
    static engine::Button& TapArea(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                   engine::RectF rect, std::function<void()> onClick);
};

}  // namespace content
