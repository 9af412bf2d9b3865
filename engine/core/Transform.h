#pragma once
#include <string_view>
#include <vector>

#include "core/Vector.h"

namespace engine {

class GameObject;

// Position, rotation about the screen axis (degrees, counter-clockwise) and scale, relative to the parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 localPosition{};
    float localRotation = 0;
    Vec3 localScale{1, 1, 1};

    GameObject& gameObject() const { return *owner_; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;
    // World directions of the local axes.
    Vec2 up() const;
    Vec2 right() const;
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    Transform& root();
    // Keeps the world placement by default, as moving an object between parents usually wants.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblingCount()) - 1); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& other) const;

    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Engine;
    size_t siblingCount() const;
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
