#pragma once
#include <atomic>
#include <cstdint>

namespace engine {

class Component;

namespace component_type {

// Dense ids for component classes, handed out on first use.
uint32_t NextId();

template <class T>
uint32_t IdOf() {
    static const uint32_t id = NextId();
    return id;
}

// What dynamic_cast answered for one exact component class against each class asked for by id, so
// a lookup that misses costs a load instead of a walk of the class tree. Threads may fill it at
// once: every answer is the same.
struct CastAnswers {
    static constexpr uint32_t kSize = 512;
    enum : uint8_t { kUnknown, kYes, kNo };
    std::atomic<uint8_t> answers[kSize] = {};
};

template <class T>
CastAnswers& AnswersOf() {
    static CastAnswers answers;
    return answers;
}

}  // namespace component_type
}  // namespace engine
