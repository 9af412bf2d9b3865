/*
 * Converts points between local and world space by walking the parent links, and edits those
 * links. Each link is held twice, as a child's parent pointer and as an entry in the parent's
 * child list, so SetParent and DetachFromParent change both together. The walks to the root end
 * only because SetParent refuses to form a loop. Sines and cosines are cached per transform, even
 * from const methods.
 */
#include "core/Transform.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "core/GameObject.h"
#include "core/Mathf.h"

namespace engine {

namespace {

// Bit for bit, so -0 and 0 (or two NaNs) are told apart: a cache must give what working it out
// again would give.
bool Same(float a, float b) {
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace

Vec2 Transform::Rotate(Vec2 v, float degrees, Turn& cache) {
    // Most objects are not turned: the same arithmetic as cos 0 = 1, sin 0 = 0, without the calls.
    if (degrees == 0) return {v.x - v.y * 0.f, v.x * 0.f + v.y};
    if (!cache.ready || !Same(cache.degrees, degrees)) {
        cache.ready = true;
        cache.degrees = degrees;
        const float r = degrees * Mathf::Deg2Rad;
        const float c = std::cos(r), s = std::sin(r);
        cache.c = c;
        cache.s = s;
    }
    const float c = cache.c, s = cache.s;
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = local;
    // Each level scales, then turns, then shifts. With scale 2, rotation 90 and position (5, 0),
    // local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
    for (const Transform* t = this;; t = t->parent_) {
        const Vec3 scaled{p.x * t->localScale.x, p.y * t->localScale.y, p.z * t->localScale.z};
        const Vec2 r = Rotate(scaled.xy(), t->localRotation, t->turn_);
        p = {r.x + t->localPosition.x, r.y + t->localPosition.y, scaled.z + t->localPosition.z};
        if (!t->parent_) return p;
    }
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Ancestors are undone first, outermost to innermost, and each level reverses TransformPoint's
    // order: shift, turn, scale.
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 d = inParent - localPosition;
    Vec2 r = Rotate(d.xy(), -localRotation, unturn_);
    // An axis scaled to nearly zero has no inverse, so it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : 0.f; };
    return {safeDiv(r.x, localScale.x), safeDiv(r.y, localScale.y), safeDiv(d.z, localScale.z)};
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // no cycles
    // Read before relinking, since afterwards these would be worked out through the new parent.
    // World scale is not preserved.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const bool wasActive = owner_->activeInHierarchy();
    DetachFromParent();
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    owner_->OnHierarchyActiveChanged(wasActive);
}

size_t Transform::siblingCount() const {
    return parent_ ? parent_->children_.size() : 1;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    std::erase(s, this);
    // Clamped after the removal, so the list's size is itself a valid index: of three siblings two
    // remain, and index 2 appends.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // An empty path gives this transform, and "a/" gives the same as "a". The first sibling with a
    // matching name is taken, with no return to later namesakes if the rest of the path fails.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->owner_->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace engine
