#pragma once
#include <functional>
#include <string>

#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// A question that holds the screen before a costly or destructive step: a title, the question,
// a button that goes ahead and one that does not. Answering hides it first; only the yes answer
// does what was asked. The back key answers no (the menu's back key calls No). A new question
// replaces one left unanswered.
class ConfirmPanel : public engine::Component {
public:
    struct Question {
        std::string title;
        std::string text;
        std::string yes = "YES";
        std::string no = "NO";
    };

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Label> question;
    engine::Ref<engine::Button> yesButton;
    engine::Ref<engine::Button> noButton;
    // Seconds after asking before YES takes taps (the panel's entrance), so a quick second tap on
    // the button that asked cannot answer it. Unscaled time.
    float yesDelay = 0;

    // Shows the question; onYes runs when it is answered yes.
    void Ask(const Question& asked, std::function<void()> onYes);
    void Yes();
    void No();
    // Shown and waiting for an answer.
    bool Asking() const;

    // Lets YES take taps once the delay has passed.
    void Update() override;

private:
    // Hides the panel and hands back what yes would do.
    std::function<void()> Answer();
    void SetYesPressable(bool pressable);
    std::function<void()> onYes_;
    float holdYes_ = 0;
};
