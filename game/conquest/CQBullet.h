#pragma once
#include "core/Component.h"
#include "core/Ref.h"

class CQTank;

namespace engine {
class Collider2D;
}

// A skirmish shell: it flies straight along its up direction and, on meeting a tank other than
// its shooter, destroys it when it carries a kill; then it goes. Other objects do not stop it,
// and one that meets nothing goes after kLifetime seconds (it has left the map by then).
class CQBullet : public engine::Component {
public:
    // Map units per second.
    static constexpr float kSpeed = 84.f;
    static constexpr float kLifetime = 6.f;

    // The tank that fired it; it never hits that one.
    engine::Ref<CQTank> shooter;

    void Initialize(bool _destroy) { Destroy = _destroy; }
    bool destroys() const { return Destroy; }

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    friend class CQTank;
    bool Destroy = false;
    bool spent_ = false;
};
