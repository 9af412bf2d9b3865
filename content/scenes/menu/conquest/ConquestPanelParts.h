#pragma once
#include <functional>
#include <string>

#include "render/Renderer.h"
#include "scenes/shell/ModalPanel.h"
#include "ui/Column.h"

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace content {

class UiBuilder;

// Pieces the conquest panels share: a modal frame of the map screen's width with its title
// band, caption-and-value rows, and a foot of one or two buttons.
class ConquestPanelParts {
public:
    static constexpr float kFrameW = 984;
    static constexpr float kBannerH = 120;
    static constexpr float kRowH = 88;
    static constexpr float kButtonH = 144;
    static constexpr float kBackW = 312;

    struct Frame {
        ModalPanel modal;
        engine::Label* title;
        // The frame's inside below the banner, to lay the panel out in.
        engine::Column column;
    };
    static Frame Build(UiBuilder& ui, engine::GameObject& parent, const std::string& name, float height,
                       const std::string& title);
    // A caption on the left and its value on the right; returns the value.
    static engine::Label& Row(UiBuilder& ui, const Frame& frame, const std::string& name, engine::RectF strip,
                              const std::string& caption);
    // A secondary button on the left of the foot and, when given, the panel's call to action on the rest.
    struct Foot {
        engine::Button* back;
        engine::Button* action;
    };
    static Foot BuildFoot(UiBuilder& ui, Frame& frame, const std::string& back, std::function<void()> onBack,
                          const std::string& action = "", std::function<void()> onAction = nullptr);
};

}  // namespace content
