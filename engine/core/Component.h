#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "core/ComponentType.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "core/Routine.h"
#include "core/Vector.h"

namespace engine {

class Collider2D;
class Engine;
class GameObject;
class Template;
class Transform;

// Behaviour attached to a GameObject. The engine calls the hooks at fixed moments of the frame.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    // Asked to go (itself or its object); it disappears at the end of the frame.
    bool destroyRequested() const;
    bool started() const { return started_; }

    // Once, when the object first becomes active (after its whole template is built).
    virtual void Awake() {}
    // Each time the component becomes active and enabled.
    virtual void OnEnable() {}
    // Before the first Update or FixedUpdate.
    virtual void Start() {}
    // Every fixed physics step (0.02 s of game time). The empty defaults of the three per-step hooks
    // tell the engine to stop calling them, so an override must not call them.
    virtual void FixedUpdate() { idleHooks_ |= kIdleFixedUpdate; }
    // Every frame.
    virtual void Update() { idleHooks_ |= kIdleUpdate; }
    // Every frame, after Update and the routines.
    virtual void LateUpdate() { idleHooks_ |= kIdleLateUpdate; }
    // When a trigger collider of this object or the other touches the other for the first time.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    // When the application goes to the background (true) or comes back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Before the application ends.
    virtual void OnApplicationQuit() {}
    // Each time the component stops being active and enabled.
    virtual void OnDisable() {}
    // Once, when the component or its object is removed.
    virtual void OnDestroy() {}

    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Shorthands for the same operations on the engine.
    template <class T>
    T* GetComponent() const;
    void Destroy(GameObject* object, float delaySeconds = 0) const;
    void Destroy(Component* component) const;
    GameObject& Instantiate(const Template& t, Vec3 position, float rotation, GameObject* parent = nullptr) const;
    GameObject& Instantiate(const Template& t, GameObject* parent) const;

private:
    friend class GameObject;
    friend class Engine;
    static constexpr unsigned char kIdleFixedUpdate = 1, kIdleUpdate = 2, kIdleLateUpdate = 4;
    // This component as a T, or null; dynamic_cast's answer, remembered per pair of classes.
    template <class T>
    T* As();
    GameObject* gameObject_ = nullptr;
    // The exact class, set when the object adds it (null answers: ask dynamic_cast every time).
    uint32_t typeId_ = UINT32_MAX;
    component_type::CastAnswers* casts_ = nullptr;
    // Per-step hooks this component leaves at their defaults (seen on their first call).
    unsigned char idleHooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
};

template <class T>
T* Component::As() {
    if constexpr (std::is_same_v<T, Component>) {
        return this;
    } else {
        const uint32_t want = component_type::IdOf<T>();
        if constexpr (std::is_base_of_v<Component, T>) {
            if (typeId_ == want) return static_cast<T*>(this);
            if constexpr (std::is_final_v<T>) return nullptr;
        }
        if (!casts_ || want >= component_type::CastAnswers::kSize) return dynamic_cast<T*>(this);
        auto& answer = casts_->answers[want];
        const uint8_t known = answer.load(std::memory_order_relaxed);
        if (known == component_type::CastAnswers::kNo) return nullptr;
        T* t = dynamic_cast<T*>(this);
        if (known == component_type::CastAnswers::kUnknown) {
            answer.store(t ? component_type::CastAnswers::kYes : component_type::CastAnswers::kNo,
                         std::memory_order_relaxed);
        }
        return t;
    }
}

}  // namespace engine

// Users of Component also get GameObject, which defines the template shorthands.
#include "core/GameObject.h"
