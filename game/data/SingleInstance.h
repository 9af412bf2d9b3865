#pragma once
#include <type_traits>

#include "core/Component.h"

// The one live T of the game, reached through T::instance (Storage::instance, GameManager::instance...).
// T derives from it beside engine::Component, claims the slot in Awake and gives it back in
// OnDestroy. The first T awake holds the slot; a copy that wakes while it lives (and is not on its
// way out) removes its own object. Once the holder is destroyed the slot is empty, and the next T
// to wake takes it.
template <class T>
class SingleInstance {
public:
    static inline T* instance = nullptr;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

protected:
    SingleInstance() = default;
    // A holder that goes without its OnDestroy leaves no dangling slot either.
    ~SingleInstance() {
        if (held_ && static_cast<const void*>(instance) == held_) instance = nullptr;
    }

    // Takes the slot, or asks for this copy's object to go and gives false.
    bool ClaimInstance() {
        static_assert(std::is_base_of_v<engine::Component, T>, "a single instance is a component");
        T& self = static_cast<T&>(*this);
        if (instance && instance != &self && !instance->destroyRequested()) {
            self.Destroy(&self.gameObject());
            return false;
        }
        instance = &self;
        held_ = &self;
        return true;
    }
    // Empties the slot if this holds it.
    void ReleaseInstance() {
        if (instance == static_cast<T*>(this)) instance = nullptr;
        held_ = nullptr;
    }

private:
    // This object's address as the slot holds it, kept for the destructor, which runs when the T
    // part is already gone.
    const void* held_ = nullptr;
};
