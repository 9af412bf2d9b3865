#pragma once
#include "core/Component.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace engine {
class ParticleEmitter;
class Sprite;
}  // namespace engine

// A skirmish wreck: it smokes for 2 s, then its second effect stops and it fades away.
class CQDead : public engine::Component {
public:
    static constexpr float kWait = 2.f;
    static constexpr float kFadeRate = 0.3f;

    engine::Ref<engine::Sprite> hulls;
    engine::Ref<engine::Sprite> turrets;
    engine::Ref<engine::ParticleEmitter> ps;
    engine::Ref<engine::ParticleEmitter> ps2;

    void Start() override;
    void FixedUpdate() override;

    bool fading() const { return start; }

private:
    engine::Routine Wait();
    bool start = false;
};
