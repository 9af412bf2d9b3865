#pragma once

#include "core/Component.h"
#include "core/GameObject.h"
#include "core/Ref.h"

// On the full-screen notification view: its close button and the back key close it.
class NotificationFullScreenClose : public engine::Component {
public:
    engine::Ref<engine::GameObject> Panel;

    // Game time runs again and the view hides.
    void _closeFS();
    // Holding the back key while the view is shown closes it.
    void Update() override;
};
