#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "ui/PointerHandler.h"
#include "ui/Widget.h"

namespace engine {

class Image;
class Label;

// A tappable widget. It colours the Image on its object (and the Label among its children) for
// its state: normal, pressed while the finger is down, greyed when not interactable.
// It plays nothing itself; the game adds the click sound as a listener.
class Button : public Widget, public PointerHandler {
public:
    struct Colors {
        Color normal, pressed, disabled, text, disabledText;
    };
    static Colors Primary();
    static Colors Secondary();

    bool interactable = true;
    Colors colors = Primary();
    // Whether the state colours are written to the image and the label.
    bool tintImage = true;
    bool tintLabel = true;
    // Off for a button the keys leave alone (a full-screen "tap to go on" area that a key of
    // its own answers).
    bool takesFocus = true;

    void AddListener(std::function<void()> handler);
    void RemoveAllListeners();
    size_t listenerCount() const { return listeners_.size(); }
    // Runs the listeners when interactable and shown; true when it did.
    bool Click();

    // The first label among the children (or on the object).
    Label* label() const;
    void SetText(std::string text);

    bool pressed() const { return pressed_; }
    Color CurrentColor() const;
    Color CurrentTextColor() const;

    void OnPointerDown(Vec2 p) override;
    void OnPointerUp(Vec2 p) override;
    void OnPointerClick(Vec2 p) override;
    bool acceptsPointer() const override { return interactable; }
    bool focusable() const override { return interactable && takesFocus; }

    void Start() override { ApplyColors(); }
    void LateUpdate() override { ApplyColors(); }
    void OnDisable() override { pressed_ = false; }
    // Writes the state colours now (they are also written every frame).
    void ApplyColors();

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace engine
