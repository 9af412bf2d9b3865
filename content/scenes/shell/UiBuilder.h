#pragma once
#include <functional>
#include <string>

#include "core/Color.h"
#include "render/Renderer.h"

namespace engine {
class Button;
class Engine;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace content {

// Small constructors for the widgets every scene lays out, in the game's look.
// Rects are canvas units relative to the parent's top-left corner, as the column, row and grid
// helpers hand them out.
class UiBuilder {
public:
    static constexpr engine::Color kRaisedPanel = engine::Color::Hex(0x28322B, 0.96f);

    explicit UiBuilder(engine::Engine& engine) : engine_(engine) {}

    // A full-screen canvas root; higher orders draw (and take taps) above lower ones.
    engine::GameObject& Canvas(const std::string& name, int sortingOrder = 0);
    // An empty laid-out object.
    engine::GameObject& Box(engine::GameObject& parent, const std::string& name, engine::RectF rect);
    engine::Image& Fill(engine::GameObject& parent, const std::string& name, engine::RectF rect, engine::Color color);
    engine::Image& Panel(engine::GameObject& parent, const std::string& name, engine::RectF rect);
    engine::Label& Text(engine::GameObject& parent, const std::string& name, engine::RectF rect,
                        const std::string& text, int size, bool bold = false);
    // A rounded button with its label child "Text"; primary is the green call to action.
    engine::Button& Button(engine::GameObject& parent, const std::string& name, engine::RectF rect,
                           const std::string& text, std::function<void()> onClick, bool primary = true);

private:
    engine::Engine& engine_;
};

}  // namespace content
