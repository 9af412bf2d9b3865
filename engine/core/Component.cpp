/*
 * Passes a component's requests on to its GameObject and the Engine, keeping only the enabled and
 * destroy flags itself. Nearly all of it goes through gameObject_, which is null until the
 * component is attached, so a constructor must not call these methods.
 */
#include "core/Component.h"

#include "core/Engine.h"
#include "core/LogValue.h"

namespace engine {

uint32_t component_type::NextId() {
    static std::atomic<uint32_t> next{0};
    // Ids count up from 0 in order of first use, so they can index the cast answers. Relaxed order
    // is enough because only uniqueness matters.
    return next.fetch_add(1, std::memory_order_relaxed);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && gameObject_->activeInHierarchy();
}

bool Component::destroyRequested() const {
    return destroyRequested_ || gameObject_->destroyRequested();
}

void Component::SetEnabled(bool on) {
    if (on == enabled_) return;
    // Set before the engine is told, so isActiveAndEnabled already gives the new answer during
    // that call.
    enabled_ = on;
    engine().OnComponentEnabledChanged(*this);
}

RoutineId Component::StartCoroutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        engine().log().Warning("a routine cannot start on an inactive object: " + LogValue(gameObject_->name()));
        return {};
    }
    return engine().routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) {
    engine().routines().Stop(id);
}
void Component::StopAllCoroutines() {
    engine().routines().StopAll(*this);
}

void Component::Destroy(GameObject* object, float delaySeconds) const {
    engine().Destroy(object, delaySeconds);
}
void Component::Destroy(Component* component) const {
    engine().Destroy(component);
}

GameObject& Component::Instantiate(const Template& t, Vec3 position, float rotation, GameObject* parent) const {
    return engine().Instantiate(t, position, rotation, parent);
}

GameObject& Component::Instantiate(const Template& t, GameObject* parent) const {
    return engine().Instantiate(t, parent);
}

}  // namespace engine
