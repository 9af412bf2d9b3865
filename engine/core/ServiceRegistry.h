#pragma once
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class Engine;

// The engine's services of kinds core does not know (the UI's fonts live in ui, which stands on
// core): one of each type, made on first use, owned by the engine and gone with it, the last made
// first. A type made from an Engine& gets its engine.
class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { Clear(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    template <class T>
    T& Get(Engine& engine) {
        if (T* found = Find<T>()) return *found;
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Engine&>) {
            made = std::make_unique<T>(engine);
        } else {
            made = std::make_unique<T>();
        }
        T& service = *made;
        slots_.reserve(slots_.size() + 1);  // the push below cannot throw
        slots_.push_back(Slot{typeid(T), Owned(made.release(), [](void* p) { delete static_cast<T*>(p); })});
        return service;
    }

    // The service if it was made already.
    template <class T>
    T* Find() const {
        for (const Slot& s : slots_) {
            if (s.type == typeid(T)) return static_cast<T*>(s.service.get());
        }
        return nullptr;
    }

    // Destroys every service, the last made first; one may still look up those made before it.
    void Clear() {
        while (!slots_.empty()) {
            Owned last = std::move(slots_.back().service);
            slots_.pop_back();
            last.reset();
        }
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Slot {
        std::type_index type;
        Owned service;
    };
    std::vector<Slot> slots_;
};

}  // namespace engine
