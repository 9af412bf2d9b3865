#pragma once

namespace engine {
class Button;
class GameObject;
class Label;
}  // namespace engine

namespace content {

class ConquestMapTouch;
class UiBuilder;

// The conquest map screen over the map: the touch surface, CLOSE, the title and the money along
// the top, the zoom buttons at the foot, the anchor of its popups and the blocker that holds the
// screen while an attack is shown. Its own canvas, built hidden; the panels go under it.
class ConquestScreenView {
public:
    static constexpr const char* kName = "MainScreenCQ";
    static constexpr int kSortingOrder = 6;

    struct Parts {
        engine::GameObject* screen;
        ConquestMapTouch* touch;
        engine::Button* close;
        engine::Label* money;
        engine::Button* zoomIn;
        engine::Button* zoomOut;
        engine::GameObject* popupAnchor;
        engine::GameObject* uiBlock;
    };

    // The screen and its bars; panels built under it next lie above them.
    static Parts Build(UiBuilder& ui);
    // The popup anchor and the blocker, over every panel: built last.
    static void BuildOverlays(UiBuilder& ui, Parts& parts);
};

}  // namespace content
