#pragma once
#include "render/Renderer.h"

namespace engine {
class GameObject;
}

namespace content {

class UiBuilder;

// The settings panel's keys page: what each key and controller button does, in menus, in battle
// and on a gamepad, in the given area of the parent.
class SettingsKeysView {
public:
    static engine::GameObject& Build(UiBuilder& ui, engine::GameObject& parent, engine::RectF area);
};

}  // namespace content
