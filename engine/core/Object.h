#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref can point at: carries the token that dies with the object.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const int> aliveToken() const { return alive_; }
    bool alive() const { return alive_ != nullptr; }

private:
    friend class Engine;
    // Called once when the engine really removes the object; every Ref to it reads empty from now on.
    void Kill() { alive_.reset(); }

    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace engine
