#pragma once

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

namespace engine {
class Engine;
}

// On the full-screen notification view: its close button and the back key close it.
class NotificationFullScreenClose : public engine::Component {
public:
    engine::Ref<engine::GameObject> Panel;

    // Game time runs again (at its chosen speed) and the view hides.
    void _closeFS();
    // The back key going down while the view is shown closes it.
    void Update() override;

    // The view is shown, or the back key closed it in this frame: other back-key handlers leave
    // this press alone, whichever of them runs first.
    bool TookBackKey() const;
    static bool HoldsBackKey(engine::Engine& engine);

private:
    int closedByKeyOnFrame_ = -1;
};
