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

    Vec3 position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }
    void SetPosition(Vec3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }
    float rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }
    void SetRotation(float worldDegrees) {
        localRotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
    }
    Vec3 lossyScale() const {
        if (!parent_) return localScale;
        const Vec3 p = parent_->lossyScale();
        return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
    }
    // World directions of the local axes (exactly the axes when not turned).
    Vec2 up() const {
        const float r = rotation();
        return r == 0 ? Vec2{0, 1} : Rotate({0, 1}, r, worldTurn_);
    }
    Vec2 right() const {
        const float r = rotation();
        return r == 0 ? Vec2{1, 0} : Rotate({1, 0}, r, worldTurn_);
    }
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

    // Cosine and sine of a turn, kept for the exact degrees they were worked out for. The fields are
    // public and change between any two reads, so a read compares the degrees (bit for bit) instead
    // of trusting a flag; only other degrees cost the sine and cosine again.
    struct Turn {
        bool ready = false;
        float degrees = 0;
        float c = 1, s = 0;
    };
    // v turned by degrees, through the cache.
    static Vec2 Rotate(Vec2 v, float degrees, Turn& cache);

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Turn turn_;       // localRotation
    mutable Turn unturn_;     // -localRotation
    mutable Turn worldTurn_;  // rotation()
};

}  // namespace engine
