#pragma once
#include <vector>

#include "core/Component.h"
#include "ui/FocusOrder.h"
#include "ui/FocusTargets.h"

namespace engine {

class Engine;
class GameObject;

// The keyboard's way through the UI: the focus stands on one of the places a tap could press now
// (FocusTargets). Tab and Shift+Tab step through them in reading order and wrap; the arrows go
// to the nearest one that way (and on in reading order when none lies that way); Return or Space
// taps the focused one, as a tap would. When a panel comes to the front, or the focused place is
// gone or covered, the focus goes to the front panel's main action (MainAction), else its first
// place. The ring (FocusRing) shows from the first key and hides again at the next tap; a first
// move key only shows it where the focus stands. It acts late in the frame, so a key the game
// took in its own Update (TakeKeyDown) is not taken again. One per engine, like UiInput.
class UiFocus : public Component {
public:
    // The acting one, or a new one (kept across scene loads, with its ring) when there is none.
    static UiFocus& Ensure(Engine& engine);
    // The acting one, or nullptr.
    static UiFocus* Of(Engine& engine);

    // The focused place as the screen stands now; nullptr when nothing can take the focus.
    const FocusTarget* Focused();
    GameObject* FocusedObject();
    // Puts the focus on the place the object names, when a tap could press it now; false when not.
    bool FocusOn(const GameObject& object);
    // Whether the ring shows, and round what.
    bool ringShown() const { return shown_ && current_.handler; }
    RectF ringRect() const { return current_.rect; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    enum class Move { None, Next, Previous, Up, Down, Left, Right };
    bool Acts();
    // Reads the screen again and keeps, restores or moves the focus (see the class comment).
    void Refresh();
    void Step(Move move);
    void ScrollIntoView();

    std::vector<FocusTarget> targets_;
    std::vector<FocusTarget> seen_;
    FocusTarget current_;
    bool shown_ = false;
};

}  // namespace engine
