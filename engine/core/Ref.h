/*
 * Pairs a raw pointer with a weak token from the target, and each access checks the token before
 * giving the pointer out, so a Ref neither owns its target nor keeps it alive.
 */
#pragma once
#include <memory>
#include <type_traits>

#include "core/Object.h"

namespace engine {

// A handle to an object or component that reads empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}           // NOLINT(google-explicit-constructor)
    Ref(T* target) : ptr_(target) {  // NOLINT(google-explicit-constructor)
        if (target) alive_ = static_cast<const Object*>(target)->aliveToken();
    }
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)
    // Converts through get(), so a Ref whose target is gone becomes an empty one.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref(); }

    // Compares what is still alive: two Refs to different destroyed targets are equal, both being
    // null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const int> alive_;
};

}  // namespace engine
