#include "physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Mathf.h"
#include "core/Ref.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"

namespace engine {

namespace {

// Degenerate sizes would make Box2D shapes without area.
constexpr float kMinExtent = 1e-4f;
// Bounds are widened by this much before two are compared: Box2D counts shapes closer than about a
// millionth of a unit as touching, so nothing that close may be left out before its test.
constexpr float kBoundsMargin = 0.01f;

using Pair = std::pair<uint64_t, uint64_t>;

bool Live(const Ref<Collider2D>& ref) {
    const Collider2D* c = ref.get();
    return c && c->isActiveAndEnabled();
}

enum class Kind : unsigned char { Static, Kinematic, Dynamic };

Kind KindOf(const Rigidbody2D* rb) {
    if (!rb) return Kind::Static;
    return rb->bodyType == Rigidbody2D::BodyType::Dynamic ? Kind::Dynamic : Kind::Kinematic;
}

// What a collider's shape is made from: its own fields and its object's world scale, compared bit
// for bit.
struct ShapeInputs {
    Collider2D::Shape shape = Collider2D::Shape::Box;
    Vec2 size{NAN, NAN}, offset{};
    float radius = NAN;
    Vec3 scale{};

    bool Matches(const Collider2D& c, const Vec3& s) const {
        auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
        const uint32_t differ = (bits(size.x) ^ bits(c.size.x)) | (bits(size.y) ^ bits(c.size.y)) |
                                (bits(offset.x) ^ bits(c.offset.x)) | (bits(offset.y) ^ bits(c.offset.y)) |
                                (bits(radius) ^ bits(c.radius)) | (bits(scale.x) ^ bits(s.x)) |
                                (bits(scale.y) ^ bits(s.y)) | (bits(scale.z) ^ bits(s.z));
        return differ == 0 && shape == c.shape;
    }
};

// The collider's shape in body space, as Box2D wants it.
struct ShapeParams {
    Collider2D::Shape shape = Collider2D::Shape::Box;
    b2Vec2 center{0, 0};
    float halfX = 0, halfY = 0, radius = 0;

    bool operator==(const ShapeParams& o) const {
        return shape == o.shape && center == o.center && halfX == o.halfX && halfY == o.halfY && radius == o.radius;
    }
};

ShapeParams ParamsOf(const Collider2D& c, const Vec3& scale) {
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    ShapeParams p;
    p.shape = c.shape;
    // Signed scale so a mirrored object mirrors its offset too.
    p.center.Set(c.offset.x * scale.x, c.offset.y * scale.y);
    p.halfX = std::max(std::fabs(c.size.x) * sx * 0.5f, kMinExtent);
    p.halfY = std::max(std::fabs(c.size.y) * sy * 0.5f, kMinExtent);
    p.radius = std::max(std::fabs(c.radius) * std::max(sx, sy), kMinExtent);
    return p;
}

}  // namespace

// Contacts are found the way Box2D's contact manager finds them for sensors, without its world:
// every step each pair that may meet (one side dynamic, one a trigger, not one rigidbody) and whose
// bounds touch is given Box2D's own overlap test on Box2D's own shapes, placed as Box2D would place
// them; a pair overlapping now that did not in the step before has begun. Box2D's broad phase only
// ever narrowed the same pairs down, so the same steps report the same pairs; what it cost was
// moving every body's proxy in its tree each step, and nearly everything moves every step.
struct PhysicsWorld::Impl {
    struct Body {
        uint64_t id = 0;
        Ref<Collider2D> collider;
        const Collider2D* key = nullptr;  // its entry in idOf, readable after the collider is gone
        Kind kind = Kind::Static;
        bool trigger = false;
        // Identity only: colliders of one rigidbody never touch each other. Read (bodyType) only
        // while the engine's objects keep the shape they had when it was looked up.
        const Rigidbody2D* rigidbody = nullptr;
        ShapeParams params;
        ShapeInputs madeFrom;
        b2PolygonShape box;
        b2CircleShape circle;
        // The placement last given, once there is one.
        bool placed = false;
        b2Vec2 placedAt{0, 0};
        float placedAngle = 0;
        b2Transform xf{b2Vec2(0, 0), b2Rot(0)};
        // World bounds, widened by kBoundsMargin.
        b2Vec2 lower{0, 0}, upper{0, 0};

        const b2Shape& shape() const {
            return params.shape == Collider2D::Shape::Box ? static_cast<const b2Shape&>(box) : circle;
        }
    };

    explicit Impl(Engine& e) : engine(e) {}

    Engine& engine;
    uint64_t nextId = 1;
    // By id (creation order), so every run steps and delivers the same way.
    std::vector<Body> bodies;
    std::unordered_map<const Collider2D*, uint64_t> idOf;
    std::vector<Ref<Collider2D>> pending;
    // Pairs (lower id first) overlapping at the end of the last step, in order.
    std::vector<Pair> touching;
    std::vector<Pair> now;
    std::vector<Pair> begun;
    // The engine's hierarchy version when the rigidbodies were last looked up.
    uint64_t lookedUp = UINT64_MAX;

    std::vector<Body>::iterator At(uint64_t id) {
        auto it =
            std::lower_bound(bodies.begin(), bodies.end(), id, [](const Body& b, uint64_t v) { return b.id < v; });
        return it != bodies.end() && it->id == id ? it : bodies.end();
    }

    // A body that starts over: whatever it overlapped is met anew, as Box2D meets it after remaking
    // the body's contacts.
    void Forget(uint64_t id) {
        std::erase_if(touching, [id](const Pair& p) { return p.first == id || p.second == id; });
    }

    void Destroy(std::vector<Body>::iterator it) {
        auto idx = idOf.find(it->key);
        if (idx != idOf.end() && idx->second == it->id) idOf.erase(idx);
        bodies.erase(it);
    }

    // The id of a live body of this collider, dropping a stale entry left at a reused address.
    uint64_t IdOf(const Collider2D& c) {
        auto idx = idOf.find(&c);
        if (idx == idOf.end()) return 0;
        auto it = At(idx->second);
        if (it != bodies.end() && it->collider.get() == &c) return it->id;
        if (it != bodies.end()) Destroy(it);
        idOf.erase(&c);
        return 0;
    }

    static void Shape(Body& b) {
        if (b.params.shape == Collider2D::Shape::Box) {
            b.box.SetAsBox(b.params.halfX, b.params.halfY, b.params.center, 0);
        } else {
            b.circle.m_p = b.params.center;
            b.circle.m_radius = b.params.radius;
        }
    }

    void Create(Collider2D& c) {
        Body& b = bodies.emplace_back();
        b.id = nextId++;
        b.collider = Ref<Collider2D>(c);
        b.key = &c;
        b.rigidbody = c.gameObject().GetComponentInParent<Rigidbody2D>();
        b.kind = KindOf(b.rigidbody);
        b.trigger = c.isTrigger;
        b.params = ParamsOf(c, c.transform().lossyScale());
        Shape(b);
        idOf[&c] = b.id;
    }

    void Bound(Body& b) {
        const b2Rot& q = b.xf.q;
        float ex = 0, ey = 0;
        b2Vec2 center;
        if (b.params.shape == Collider2D::Shape::Box) {
            center = b2Mul(b.xf, b.params.center);
            const float c = std::fabs(q.c), s = std::fabs(q.s);
            ex = c * b.params.halfX + s * b.params.halfY + b.box.m_radius;
            ey = s * b.params.halfX + c * b.params.halfY + b.box.m_radius;
        } else {
            center = b2Mul(b.xf, b.circle.m_p);
            ex = ey = b.circle.m_radius;
        }
        b.lower.Set(center.x - ex - kBoundsMargin, center.y - ey - kBoundsMargin);
        b.upper.Set(center.x + ex + kBoundsMargin, center.y + ey + kBoundsMargin);
    }

    // Brings one body in line with its collider and transform.
    void Sync(Body& b, Collider2D& c, bool lookUp) {
        const Rigidbody2D* rb = lookUp ? c.gameObject().GetComponentInParent<Rigidbody2D>() : b.rigidbody;
        const Kind kind = KindOf(rb);
        if (kind != b.kind) {
            b.kind = kind;
            Forget(b.id);
        }
        b.rigidbody = rb;
        b.trigger = c.isTrigger;

        bool moved = false;
        const Transform& t = c.transform();
        const Vec3 scale = t.lossyScale();
        // Worked out again only from other inputs; compared as before, so a shape the same by == is
        // left as it was.
        if (!b.madeFrom.Matches(c, scale)) {
            b.madeFrom = {c.shape, c.size, c.offset, c.radius, scale};
            const ShapeParams params = ParamsOf(c, scale);
            if (!(params == b.params)) {
                // Reshaped in place, an overlap in progress stays one contact; a new kind of shape is
                // a new fixture to Box2D, which meets everything again.
                if (params.shape != b.params.shape) Forget(b.id);
                b.params = params;
                Shape(b);
                moved = true;
            }
        }

        // Placed as Box2D's SetTransform placed a body: anew whenever the place or the angle differs
        // (by ==), the turn worked out from the angle; its sine and cosine are kept while the angle
        // stays the same to the bit, which gives the same turn.
        const Vec3 p = t.position();
        const float angle = t.rotation() * Mathf::Deg2Rad;
        if (!b.placed || !(p.x == b.placedAt.x && p.y == b.placedAt.y && angle == b.placedAngle)) {
            b.placedAt.Set(p.x, p.y);
            b.xf.p = b.placedAt;
            if (!b.placed || std::bit_cast<uint32_t>(angle) != std::bit_cast<uint32_t>(b.placedAngle)) {
                b.xf.q.Set(angle);
            }
            b.placedAngle = angle;
            b.placed = true;
            moved = true;
        }
        if (moved) Bound(b);
    }

    void PrepareBodies() {
        // Rigidbodies come, go and change parents only as the hierarchy version moves on.
        const bool lookUp = lookedUp != engine.hierarchyVersion();
        lookedUp = engine.hierarchyVersion();
        // Colliders that went away without telling (their object is only marked for removal) lose
        // their bodies; the others are brought in line.
        bool gone = false;
        for (Body& b : bodies) {
            Collider2D* c = b.collider.get();
            if (c && c->isActiveAndEnabled()) {
                Sync(b, *c, lookUp);
                continue;
            }
            gone = true;
            b.collider.reset();
            auto idx = idOf.find(b.key);
            if (idx != idOf.end() && idx->second == b.id) idOf.erase(idx);
        }
        if (gone) std::erase_if(bodies, [](const Body& b) { return !b.collider; });
        const size_t old = bodies.size();
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& ref : waiting) {
            Collider2D* c = ref.get();
            if (c && c->isActiveAndEnabled() && IdOf(*c) == 0) Create(*c);
        }
        for (size_t i = old; i < bodies.size(); ++i) Sync(bodies[i], *bodies[i].collider.get(), false);
    }

    // One body's bounds and what decides whom it may meet, packed close for the pass over pairs.
    struct Extent {
        float lowerX, lowerY, upperX, upperY;
        uint32_t index;
        bool dynamic, trigger;
        const Rigidbody2D* rigidbody;
    };
    std::vector<Extent> extents;

    // One side dynamic, one a trigger, not one rigidbody: Box2D's own filter and ours.
    static bool MayMeet(const Extent& a, const Extent& b) {
        return (a.dynamic || b.dynamic) && (a.trigger || b.trigger) && (!a.rigidbody || a.rigidbody != b.rigidbody);
    }

    bool Overlap(const Extent& ea, const Extent& eb) const {
        const Body& a = bodies[ea.index];
        const Body& b = bodies[eb.index];
        // Box2D puts the polygon first in a polygon-circle contact, else the older proxy.
        if (a.params.shape == Collider2D::Shape::Circle && b.params.shape == Collider2D::Shape::Box)
            return b2TestOverlap(&b.shape(), 0, &a.shape(), 0, b.xf, a.xf);
        return b2TestOverlap(&a.shape(), 0, &b.shape(), 0, a.xf, b.xf);
    }

    void FindContacts() {
        extents.clear();
        for (size_t i = 0; i < bodies.size(); ++i) {
            const Body& b = bodies[i];
            extents.push_back({b.lower.x, b.lower.y, b.upper.x, b.upper.y, static_cast<uint32_t>(i),
                               b.kind == Kind::Dynamic, b.trigger, b.rigidbody});
        }
        now.clear();
        const size_t n = extents.size();
        for (size_t i = 0; i < n; ++i) {
            const Extent& a = extents[i];
            for (size_t j = i + 1; j < n; ++j) {
                const Extent& b = extents[j];
                if (a.upperX < b.lowerX || b.upperX < a.lowerX || a.upperY < b.lowerY || b.upperY < a.lowerY) continue;
                if (MayMeet(a, b) && Overlap(a, b)) now.emplace_back(bodies[a.index].id, bodies[b.index].id);
            }
        }
        // In order already (bodies by id, i before j): what overlaps now and did not before has begun.
        std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(), std::back_inserter(begun));
        touching.swap(now);
    }

    // Every enabled component of self's object hears the enter, while both sides stay in play.
    static void Tell(const Ref<Collider2D>& self, const Ref<Collider2D>& other) {
        for (size_t i = 0;; ++i) {
            if (!Live(self) || !Live(other)) return;
            const auto& components = self.get()->gameObject().components();
            if (i >= components.size()) return;
            Component& c = *components[i];
            if (c.enabled() && c.started() && !c.destroyRequested()) c.OnTriggerEnter2D(*other.get());
        }
    }

    void Deliver() {
        if (begun.empty()) return;
        auto pairs = std::move(begun);
        begun.clear();
        // Resolved before any callback runs: callbacks may remove bodies.
        std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> enters;
        enters.reserve(pairs.size());
        for (auto [a, b] : pairs) {
            auto ia = At(a);
            auto ib = At(b);
            if (ia == bodies.end() || ib == bodies.end()) continue;
            enters.emplace_back(ia->collider, ib->collider);
        }
        for (auto& [a, b] : enters) {
            Tell(a, b);
            Tell(b, a);
        }
    }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float /*dt*/) {
    // Bodies only carry contacts: nothing moves them but their transforms, read here.
    impl_->PrepareBodies();
    impl_->FindContacts();
    impl_->Deliver();
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

bool PhysicsWorld::HasBody(const Collider2D& collider) const {
    auto idx = impl_->idOf.find(&collider);
    if (idx == impl_->idOf.end()) return false;
    auto it = impl_->At(idx->second);
    return it != impl_->bodies.end() && it->collider.get() == &collider;
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (impl_->IdOf(collider) != 0) return;
    if (std::find(impl_->pending.begin(), impl_->pending.end(), &collider) == impl_->pending.end()) {
        impl_->pending.emplace_back(collider);
    }
}

void PhysicsWorld::Remove(Collider2D& collider) {
    std::erase_if(impl_->pending, [&](const Ref<Collider2D>& r) { return r.get() == &collider || !r; });
    if (const uint64_t id = impl_->IdOf(collider)) impl_->Destroy(impl_->At(id));
}

}  // namespace engine
