#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/Routine.h"

namespace engine {

class Component;
class Log;
class Time;

// Runs the routines of all components, resuming each at the moment it waits for.
class RoutineScheduler {
public:
    RoutineScheduler(Time& time, Log& log) : time_(time), log_(log) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait at once.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    // After Update: routines waiting on seconds, a next frame or a condition.
    void ResumeFrameRoutines();
    // After drawing.
    void ResumeEndOfFrameRoutines();

    size_t activeCount() const;

private:
    struct Entry {
        RoutineId id;
        const Component* owner = nullptr;
        std::weak_ptr<const int> ownerAlive;
        // Innermost awaited routine last.
        std::vector<Routine::Handle> stack;
        WaitKind kind = WaitKind::None;
        double resumeAt = 0;
        int waitFrame = 0;
        std::function<bool()> condition;
        bool stopped = false;

        void DestroyFrames() {
            for (auto h : stack) h.destroy();
            stack.clear();
        }
    };
    void Advance(Entry& e);
    bool Due(const Entry& e, bool endOfFrame) const;
    void Resume(bool endOfFrame);
    void Sweep();

    Time& time_;
    Log& log_;
    std::vector<std::unique_ptr<Entry>> entries_;
    int nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
