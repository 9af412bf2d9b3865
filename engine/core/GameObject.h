#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Component.h"
#include "core/Object.h"
#include "core/Transform.h"

namespace engine {

class Engine;
class Scene;

// A named node of a scene with a transform and components.
class GameObject final : public Object {
public:
    GameObject(Engine& engine, Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Shown only when it and all its parents are.
    bool activeInHierarchy() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (!t->gameObject().activeSelf_) return false;
        }
        return true;
    }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }
    Scene& scene() const { return *scene_; }
    bool destroyRequested() const { return destroyRequested_; }
    bool keptAcrossLoads() const { return dontDestroyOnLoad_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        owned->Component::typeId_ = component_type::IdOf<T>();
        owned->Component::casts_ = &component_type::AnswersOf<T>();
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            if (auto* t = c->template As<T>(); t && !c->destroyRequested_) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = c->template As<T>(); t && !c->destroyRequested_) out.push_back(t);
        }
        return out;
    }
    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void OnHierarchyActiveChanged(bool wasActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
    }

    Engine* engine_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool dontDestroyOnLoad_ = false;
    // Per-step hooks the engine skips for this object: every component leaves them at their
    // defaults, or the object is hidden. Cleared when a component is added or enabled and when the
    // object is shown.
    unsigned char idleHooks_ = 0;
    // Per-step hook lists of the engine that hold this object (bits as idleHooks_).
    unsigned char listedHooks_ = 0;
    // Place in hook order: kept objects first, then by creation (or by arrival in the kept scene).
    uint64_t hookOrder_ = 0;
    // Index in its scene's object list.
    size_t sceneSlot_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
