/*
 * Shows a yes/no question and runs a stored action on yes. Ask stores the action and starts the
 * delay that Update counts down. Yes and No both end in Answer, which empties the action and hides
 * the panel.
 */
#include "shell/ConfirmPanel.h"

#include <utility>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "ui/Button.h"
#include "ui/Label.h"

namespace {

void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (engine::Label* l = label.get()) l->text = text;
}

}  // namespace

void ConfirmPanel::Ask(const Question& asked, std::function<void()> onYes) {
    SetText(title, asked.title);
    SetText(question, asked.text);
    if (engine::Button* yes = yesButton.get()) yes->SetText(asked.yes);
    if (engine::Button* no = noButton.get()) no->SetText(asked.no);
    onYes_ = std::move(onYes);
    holdYes_ = yesDelay;
    // With no delay YES must be enabled here, since Update returns early when nothing is left to
    // count.
    SetYesPressable(holdYes_ <= 0);
    gameObject().SetActive(true);
}

void ConfirmPanel::Update() {
    if (holdYes_ <= 0) return;
    holdYes_ -= engine().time().unscaledDeltaTime();
    if (holdYes_ <= 0) SetYesPressable(true);
}

void ConfirmPanel::SetYesPressable(bool pressable) {
    if (engine::Button* yes = yesButton.get()) yes->interactable = pressable;
}

bool ConfirmPanel::Asking() const {
    return gameObject().activeInHierarchy();
}

std::function<void()> ConfirmPanel::Answer() {
    // Taken out before the panel hides and run by Yes afterwards, so an action that calls Ask
    // again keeps its new question on screen.
    std::function<void()> act = std::move(onYes_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly.
    onYes_ = nullptr;
    gameObject().SetActive(false);
    return act;
}

void ConfirmPanel::Yes() {
    // The step is handed over once: an answer given twice (a second tap, a call from elsewhere)
    // finds nothing left to do.
    if (std::function<void()> act = Answer()) act();
}

void ConfirmPanel::No() {
    Answer();
}
