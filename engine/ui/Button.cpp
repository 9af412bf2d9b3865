/*
 * Turns pointer events into listener calls and keeps the tint of the image and label in step with
 * the button's state. A press or release changes pressed_ and recolours at once; the click event
 * goes through Click, which runs the listeners. ApplyColors takes its colours from CurrentColor
 * and CurrentTextColor, so a change to interactable shows at the next tint without a setter.
 */
#include "ui/Button.h"

#include "core/GameObject.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/UiStyle.h"

namespace engine {

Button::Colors Button::Primary() {
    return {UiStyle::kPrimary, UiStyle::kPrimaryPressed, UiStyle::kDisabled, UiStyle::kText, UiStyle::kDisabledText};
}

Button::Colors Button::Secondary() {
    return {UiStyle::kSecondary, UiStyle::kSecondaryPressed, UiStyle::kDisabled, UiStyle::kText,
            UiStyle::kDisabledText};
}

void Button::AddListener(std::function<void()> handler) {
    listeners_.push_back(std::move(handler));
}

void Button::RemoveAllListeners() {
    listeners_.clear();
}

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // A copy: a listener may add or remove listeners, or hide the button.
    const auto handlers = listeners_;
    // A listener added during this click first runs at the next one, and one removed during it
    // still runs now.
    for (const auto& h : handlers) {
        // Calling an empty std::function would throw, so empty handlers are skipped.
        if (h) h();
    }
    return true;
}

Label* Button::label() const {
    return gameObject().GetComponentInChildren<Label>(true);
}

void Button::SetText(std::string text) {
    if (Label* l = label()) l->text = std::move(text);
}

Color Button::CurrentColor() const {
    if (!interactable) return colors.disabled;
    return pressed_ ? colors.pressed : colors.normal;
}

Color Button::CurrentTextColor() const {
    return interactable ? colors.text : colors.disabledText;
}

void Button::ApplyColors() {
    if (tintImage) {
        // The state sets the hue but not the alpha, so a fade on the image survives the tint
        // written every frame.
        if (Image* image = GetComponent<Image>()) image->color = CurrentColor().WithAlpha(image->color.a);
    }
    if (tintLabel) {
        if (Label* l = label()) l->color = CurrentTextColor().WithAlpha(l->color.a);
    }
}

void Button::OnPointerDown(Vec2) {
    if (!interactable) return;
    pressed_ = true;
    ApplyColors();
}

void Button::OnPointerUp(Vec2) {
    // Not guarded by interactable, so a button disabled while held down still drops its pressed
    // state.
    pressed_ = false;
    ApplyColors();
}

void Button::OnPointerClick(Vec2) {
    Click();
}

}  // namespace engine
