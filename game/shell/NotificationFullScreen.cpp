/*
 * Copies a tapped notification's whole text into the tagged full-screen view, shows its panel and
 * pauses game time until NotificationFullScreenClose resumes it.
 */
#include "shell/NotificationFullScreen.h"

#include "core/Engine.h"
#include "shell/GameClock.h"
#include "shell/NotificationHolder.h"
#include "ui/Label.h"

void NotificationFullScreen::_OpenInFullScreen() {
    // The tap may land on the element itself or on a widget inside it.
    const NotificationHolder* holder = gameObject().GetComponentInParent<NotificationHolder>();
    // Without a holder the view opens with empty text.
    const std::string fullText = holder ? holder->fullText : std::string();

    engine::GameObject* view = engine().FindWithTag(kViewTag);
    if (!view) {
        engine().log().Info("null");
        return;
    }
    if (engine::Transform* text = view->transform().Find(kTextPath)) {
        if (auto* label = text->gameObject().GetComponent<engine::Label>()) label->text = fullText;
    }
    if (engine::Transform* panel = view->transform().Find("Panel")) panel->gameObject().SetActive(true);
    // Reached only when a view was found, so a missing view leaves time running.
    GameClock::Pause(engine());
}
