/*
 * Keeps the engine told of which objects are shown and which components exist. Switching an object
 * walks down its children and reports each one whose visibility really changed.
 */
#include "core/GameObject.h"

#include "core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : engine_(&engine), scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the flag changes, since visibility is worked out from the flags on each call.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyActiveChanged(wasActive);
}

void GameObject::OnHierarchyActiveChanged(bool wasActive) {
    ++engine_->hierarchyVersion_;
    const bool now = activeInHierarchy();
    // Under a hidden parent both values are false, so the walk stops: nothing below changed
    // either.
    if (now == wasActive || destroyRequested_) return;
    if (now) {
        engine_->OnObjectActivated(*this);
    } else {
        engine_->OnObjectDeactivated(*this);
    }
    // Copy: a hook above may reparent children.
    auto children = transform_.children();
    for (Transform* child : children) {
        GameObject& c = child->gameObject();
        // The child's earlier state is rebuilt from its parent's, whose flag has already changed.
        c.OnHierarchyActiveChanged(wasActive && c.activeSelf_);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    engine_->OnComponentAdded(c);
}

}  // namespace engine
