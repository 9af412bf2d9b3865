#pragma once

#include "core/Component.h"

// On each shown notification: a tap opens its whole text in the full-screen view.
class NotificationFullScreen : public engine::Component {
public:
    static constexpr const char* kViewTag = "NotificationsFullScreen";
    // Where the view's text label sits under the tagged view object.
    static constexpr const char* kTextPath = "Panel/Scroll View/Viewport/Content/Text";

    void _OpenInFullScreen();
};
