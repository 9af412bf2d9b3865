#pragma once
#include <string>

#include "core/Vector.h"
#include "render/Renderer.h"

class EndBattlePanelOpening;

namespace engine {
class Column;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace content {

class UiBuilder;

// A panel that holds the screen until it is answered: a full-screen root that swallows taps and
// dims what lies beneath, and a raised frame centred on it. Views put their widgets in the frame
// (or beside it, in the root) and their script on the root.
struct ModalPanel {
    engine::GameObject& root;
    engine::GameObject& frame;
    // Where the frame stands in the root.
    engine::RectF frameRect;
    // The frame's inside less the safe margin, in the frame's own coordinates.
    engine::RectF inner;

    static ModalPanel Build(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::Vec2 frameSize);

    // The title over a band of the panel edge colour right across the frame, on the strip the
    // column hands out next.
    struct Banner {
        engine::Image& band;
        engine::Label& title;
    };
    Banner AddBanner(UiBuilder& ui, engine::Column& column, float height, const std::string& title) const;

    // The frame slides up into place each time the panel is shown. Add it once the frame's
    // widgets are in place.
    EndBattlePanelOpening& SlideIn() const;
};

}  // namespace content
