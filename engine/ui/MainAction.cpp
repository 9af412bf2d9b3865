/*
 * Reuses the mark already on the object or adds one, then turns it back on, so the latest priority
 * stands.
 */
#include "ui/MainAction.h"

#include "core/GameObject.h"

namespace engine {

MainAction& MainAction::Mark(GameObject& object, int priority) {
    auto* mark = object.GetComponent<MainAction>();
    if (!mark) mark = &object.AddComponent<MainAction>();
    mark->SetEnabled(true);
    mark->priority = priority;
    return *mark;
}

}  // namespace engine
