#include "physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/GameObject.h"
#include "core/Mathf.h"
#include "core/Ref.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"

namespace engine {

namespace {

// Degenerate sizes would make Box2D shapes without area.
constexpr float kMinExtent = 1e-4f;

bool Live(const Ref<Collider2D>& ref) {
    const Collider2D* c = ref.get();
    return c && c->isActiveAndEnabled();
}

b2BodyType BodyTypeOf(const Rigidbody2D* rb) {
    if (!rb) return b2_staticBody;
    return rb->bodyType == Rigidbody2D::BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody;
}

// The collider's shape in body space, as Box2D wants it.
struct ShapeParams {
    Collider2D::Shape shape = Collider2D::Shape::Box;
    b2Vec2 center{0, 0};
    float halfX = 0, halfY = 0, radius = 0;

    bool operator==(const ShapeParams& o) const {
        return shape == o.shape && center == o.center && halfX == o.halfX && halfY == o.halfY && radius == o.radius;
    }
};

ShapeParams ParamsOf(const Collider2D& c) {
    const Vec3 scale = c.transform().lossyScale();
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

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
    struct Body {
        Ref<Collider2D> collider;
        const Collider2D* key = nullptr;  // its entry in idOf, readable after the collider is gone
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        ShapeParams params;
        bool trigger = false;
        // Identity only, never dereferenced: colliders of one rigidbody never touch each other.
        const Rigidbody2D* rigidbody = nullptr;
        // The placement last given to Box2D; NaN until the first one.
        b2Vec2 placedAt{NAN, NAN};
        float placedAngle = NAN;
    };

    Impl() : world(b2Vec2(0, 0)) {
        world.SetAllowSleeping(false);  // a resting body would stop noticing new contacts
        world.SetContactListener(this);
        world.SetContactFilter(this);
    }

    b2World world;
    uint64_t nextId = 1;
    // Ordered by id (creation order) so every run steps and delivers the same way.
    std::map<uint64_t, Body> bodies;
    std::unordered_map<const Collider2D*, uint64_t> idOf;
    std::vector<Ref<Collider2D>> pending;
    std::vector<std::pair<uint64_t, uint64_t>> begun;
    // Box2D's own "look for new pairs" flag, kept the way it keeps it: set by a new fixture and by a
    // body placed anew.
    bool newContacts = false;

    const Body* Find(b2Fixture* f) const {
        auto it = bodies.find(static_cast<uint64_t>(f->GetUserData().pointer));
        return it == bodies.end() ? nullptr : &it->second;
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Body* ba = Find(a);
        const Body* bb = Find(b);
        if (!ba || !bb) return false;
        if (ba->rigidbody && ba->rigidbody == bb->rigidbody) return false;
        return ba->trigger || bb->trigger;
    }

    void BeginContact(b2Contact* contact) override {
        auto a = static_cast<uint64_t>(contact->GetFixtureA()->GetUserData().pointer);
        auto b = static_cast<uint64_t>(contact->GetFixtureB()->GetUserData().pointer);
        begun.emplace_back(std::min(a, b), std::max(a, b));
    }

    void Destroy(std::map<uint64_t, Body>::iterator it) {
        world.DestroyBody(it->second.body);
        auto idx = idOf.find(it->second.key);
        if (idx != idOf.end() && idx->second == it->first) idOf.erase(idx);
        bodies.erase(it);
    }

    // The id of a live body of this collider, dropping a stale entry left at a reused address.
    uint64_t IdOf(const Collider2D& c) {
        auto idx = idOf.find(&c);
        if (idx == idOf.end()) return 0;
        auto it = bodies.find(idx->second);
        if (it != bodies.end() && it->second.collider.get() == &c) return it->first;
        if (it != bodies.end()) Destroy(it);
        idOf.erase(&c);
        return 0;
    }

    void MakeFixture(Body& b) {
        b2FixtureDef def;
        b2PolygonShape box;
        b2CircleShape circle;
        if (b.params.shape == Collider2D::Shape::Box) {
            box.SetAsBox(b.params.halfX, b.params.halfY, b.params.center, 0);
            def.shape = &box;
        } else {
            circle.m_p = b.params.center;
            circle.m_radius = b.params.radius;
            def.shape = &circle;
        }
        // Everything is a sensor: Box2D only tells about overlaps and never pushes bodies apart.
        def.isSensor = true;
        def.density = 0;
        def.userData.pointer = b.body->GetUserData().pointer;
        b.fixture = b.body->CreateFixture(&def);
        newContacts = true;
    }

    void Create(Collider2D& c) {
        const uint64_t id = nextId++;
        Body& b = bodies[id];
        b.collider = Ref<Collider2D>(c);
        b.key = &c;
        b.rigidbody = c.gameObject().GetComponentInParent<Rigidbody2D>();
        b.trigger = c.isTrigger;
        b.params = ParamsOf(c);
        b2BodyDef def;
        def.type = BodyTypeOf(b.rigidbody);
        def.allowSleep = false;
        def.userData.pointer = static_cast<uintptr_t>(id);
        b.body = world.CreateBody(&def);
        MakeFixture(b);
        idOf[&c] = id;
    }

    // Brings one body in line with its collider and transform.
    void Sync(Body& b) {
        Collider2D& c = *b.collider.get();
        const Rigidbody2D* rb = c.gameObject().GetComponentInParent<Rigidbody2D>();
        const b2BodyType type = BodyTypeOf(rb);
        if (b.body->GetType() != type) b.body->SetType(type);
        if (rb) b.body->SetGravityScale(rb->gravityScale);

        const ShapeParams params = ParamsOf(c);
        if (!(params == b.params)) {
            b.placedAngle = NAN;  // placed again below: Box2D then refreshes its bounds and pairs
            const bool sameKind = params.shape == b.params.shape;
            b.params = params;
            if (sameKind && params.shape == Collider2D::Shape::Box) {
                // Reshaped in place so an overlap in progress stays one contact.
                static_cast<b2PolygonShape*>(b.fixture->GetShape())
                    ->SetAsBox(params.halfX, params.halfY, params.center, 0);
            } else if (sameKind) {
                auto* circle = static_cast<b2CircleShape*>(b.fixture->GetShape());
                circle->m_p = params.center;
                circle->m_radius = params.radius;
            } else {
                b.body->DestroyFixture(b.fixture);
                MakeFixture(b);
            }
        }
        if (b.trigger != c.isTrigger || b.rigidbody != rb) {
            b.trigger = c.isTrigger;
            b.rigidbody = rb;
            b.fixture->Refilter();  // the filter's answer may have changed
            b.placedAngle = NAN;
        }

        const Vec3 p = c.transform().position();
        const float angle = c.transform().rotation() * Mathf::Deg2Rad;
        // A body left where it was keeps its broad-phase entry; moving it costs a proxy update.
        if (p.x == b.placedAt.x && p.y == b.placedAt.y && angle == b.placedAngle) return;
        b.placedAt.Set(p.x, p.y);
        b.placedAngle = angle;
        b.body->SetTransform(b.placedAt, angle);
        newContacts = true;
    }

    void PrepareBodies() {
        // Colliders that went away without telling (their object is only marked for removal).
        for (auto it = bodies.begin(); it != bodies.end();) {
            auto next = std::next(it);
            if (!Live(it->second.collider)) Destroy(it);
            it = next;
        }
        auto waiting = std::move(pending);
        pending.clear();
        for (auto& ref : waiting) {
            Collider2D* c = ref.get();
            if (c && c->isActiveAndEnabled() && IdOf(*c) == 0) Create(*c);
        }
        for (auto& [id, b] : bodies) Sync(b);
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
        auto pairs = std::move(begun);
        begun.clear();
        std::sort(pairs.begin(), pairs.end());
        pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
        // Resolved before any callback runs: callbacks may remove bodies.
        std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> enters;
        enters.reserve(pairs.size());
        for (auto [a, b] : pairs) {
            auto ia = bodies.find(a);
            auto ib = bodies.find(b);
            if (ia == bodies.end() || ib == bodies.end()) continue;
            enters.emplace_back(ia->second.collider, ib->second.collider);
        }
        for (auto& [a, b] : enters) {
            Tell(a, b);
            Tell(b, a);
        }
    }
};

PhysicsWorld::PhysicsWorld(Engine& /*engine*/) : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float /*dt*/) {
    impl_->PrepareBodies();
    // Bodies only carry contacts: nothing moves them but their transforms, pushed in above. What
    // Box2D's step of no time does with them, without the solver it skips and the clock readings it
    // takes for its profile: new pairs when something was placed or made, then every pair's overlap,
    // reported as it begins. The contact manager is the world's own (handed out read-only).
    auto& contacts = const_cast<b2ContactManager&>(impl_->world.GetContactManager());
    if (impl_->newContacts) {
        contacts.FindNewContacts();
        impl_->newContacts = false;
    }
    contacts.Collide();
    impl_->Deliver();
}

size_t PhysicsWorld::bodyCount() const {
    return static_cast<size_t>(impl_->world.GetBodyCount());
}

bool PhysicsWorld::HasBody(const Collider2D& collider) const {
    auto idx = impl_->idOf.find(&collider);
    if (idx == impl_->idOf.end()) return false;
    auto it = impl_->bodies.find(idx->second);
    return it != impl_->bodies.end() && it->second.collider.get() == &collider;
}

void PhysicsWorld::Add(Collider2D& collider) {
    if (impl_->IdOf(collider) != 0) return;
    if (std::find(impl_->pending.begin(), impl_->pending.end(), &collider) == impl_->pending.end()) {
        impl_->pending.emplace_back(collider);
    }
}

void PhysicsWorld::Remove(Collider2D& collider) {
    std::erase_if(impl_->pending, [&](const Ref<Collider2D>& r) { return r.get() == &collider || !r; });
    if (impl_->world.IsLocked()) return;  // no callback runs inside a step; the next step drops it anyway
    if (const uint64_t id = impl_->IdOf(collider)) impl_->Destroy(impl_->bodies.find(id));
}

}  // namespace engine
