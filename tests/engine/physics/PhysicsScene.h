#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "physics/Collider2D.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody2D.h"
#include "support/TestEngine.h"

namespace physics_test {

using namespace engine;

// One OnTriggerEnter2D as its receiver saw it.
struct Enter {
    std::string self;
    std::string other;
    std::string otherTag;
    Collider2D* otherCollider = nullptr;
    bool otherHasArmour = false;
    Vec3 selfPosition;
};

// A plain component the other side can look for through the collider it is given.
class Armour : public Component {};

// Logs every trigger enter of its object and runs an optional reaction.
class Probe : public Component {
public:
    explicit Probe(std::vector<Enter>& log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D& other) override {
        log_.push_back({gameObject().name(), other.gameObject().name(), other.gameObject().tag(), &other,
                        other.GetComponent<Armour>() != nullptr, transform().position()});
        if (react) react(other);
    }
    std::function<void(Collider2D& other)> react;

private:
    std::vector<Enter>& log_;
};

// Moves its object every fixed step, the way game components do.
class Mover : public Component {
public:
    Vec2 velocity{};
    void FixedUpdate() override { transform().Translate(Vec3(velocity * engine().time().fixedDeltaTime())); }
};

enum class Body { Static, Kinematic, Dynamic };

inline const char* Name(Body b) {
    switch (b) {
        case Body::Static:
            return "static";
        case Body::Kinematic:
            return "kinematic";
        case Body::Dynamic:
            return "dynamic";
    }
    return "?";
}

// An engine with helpers to place probed colliders; the log outlives the engine's teardown.
class PhysicsScene {
public:
    std::vector<Enter> log;
    Engine engine{testing_support::QuietOptions("physics")};

    PhysicsWorld& physics() { return engine.physics(); }

    GameObject& Spawn(const std::string& name, Body body, bool trigger, Vec2 at, GameObject* parent = nullptr) {
        GameObject* made = nullptr;
        engine.Build([&] {
            made = &engine.CreateGameObject(name, parent);
            made->SetTag(name + "Tag");
            made->transform().SetPosition(at);
            if (body != Body::Static) {
                made->AddComponent<Rigidbody2D>().bodyType =
                    body == Body::Dynamic ? Rigidbody2D::BodyType::Dynamic : Rigidbody2D::BodyType::Kinematic;
            }
            made->AddComponent<Collider2D>().isTrigger = trigger;
            made->AddComponent<Probe>(log);
        });
        return *made;
    }

    static Collider2D& ColliderOf(GameObject& o) { return *o.GetComponent<Collider2D>(); }
    static Probe& ProbeOf(GameObject& o) { return *o.GetComponent<Probe>(); }

    // Enters heard by the named object, optionally only those from the named other.
    int Heard(const std::string& self, const std::string& other = {}) const {
        int n = 0;
        for (const Enter& e : log) n += e.self == self && (other.empty() || e.other == other);
        return n;
    }

    // A few fixed steps, whatever the frame time.
    void Steps() { engine.RunFor(0.1f); }
};

}  // namespace physics_test
