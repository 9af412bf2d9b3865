#pragma once
#include "core/Component.h"
#include "core/Ref.h"

namespace engine {
class ParticleEmitter;
class Sprite;
}  // namespace engine

class BulletScript;

// Shows a shell as its rules say: the sprite takes the shell's fading colour, the trail its start colour.
class ShellView : public engine::Component {
public:
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::ParticleEmitter> trail;

    void LateUpdate() override;
};
