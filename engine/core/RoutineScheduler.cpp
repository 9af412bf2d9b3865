/*
 * Keeps one entry per started routine, with a stack of coroutine frames whose top is the one
 * running. Start and the two resume passes call Advance, which runs the top frame until it records
 * a wait, and Due decides on later passes whether that wait is over. Stopping marks entries, and
 * Sweep frees them once no routine is running.
 */
#include "core/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "core/Component.h"
#include "core/Log.h"
#include "core/LogValue.h"
#include "core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) e->DestroyFrames();
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    auto handle = routine.Release();
    // An empty routine starts nothing and yields the false id.
    if (!handle) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = RoutineId{nextId_++};
    entry->owner = &owner;
    entry->ownerAlive = owner.aliveToken();
    entry->stack.push_back(handle);
    // The entry lives on the heap, so this reference holds even if the routine starts others and
    // entries_ grows.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    RoutineId id = e.id;
    Advance(e);
    return id;
}

void RoutineScheduler::Advance(Entry& e) {
    // Counts nested runs, as a routine may start another; Sweep does nothing while it is above 0.
    ++depth_;
    while (!e.stack.empty() && !e.stopped) {
        auto top = e.stack.back();
        top.resume();
        auto& p = top.promise();
        if (e.stopped) break;
        if (top.done()) {
            // A failure ends just this frame: it is logged, and an awaiting routine goes on as if
            // the inner one had finished.
            if (p.error) {
                try {
                    std::rethrow_exception(p.error);
                } catch (const std::exception& ex) {
                    log_.Exception("routine failed: " + LogValue(ex.what()));
                } catch (...) {
                    log_.Exception("routine failed");
                }
            }
            top.destroy();
            e.stack.pop_back();
            continue;  // the awaiting routine goes on at once
        }
        if (p.waitKind == WaitKind::Child) {
            auto child = std::exchange(p.child, nullptr);
            p.waitKind = WaitKind::None;
            // The child goes on top and runs in the next turn of the loop; with a null child the
            // same routine resumes.
            if (child) e.stack.push_back(child);
            continue;
        }
        e.kind = p.waitKind;
        // At time 10 a wait of 2 seconds is due at 12. Kinds without a duration do not read this
        // value.
        e.resumeAt = (e.kind == WaitKind::RealSeconds ? time_.unscaledTime() : time_.time()) + p.waitSeconds;
        e.waitFrame = time_.frameCount();
        e.condition = std::move(p.waitCondition);
        p.waitCondition = nullptr;
        break;
    }
    if (e.stack.empty()) e.stopped = true;
    --depth_;
}

bool RoutineScheduler::Due(const Entry& e, bool endOfFrame) const {
    // The token comes before destroyRequested() because owner may dangle once it has expired.
    if (e.stopped || e.ownerAlive.expired() || e.owner->destroyRequested()) return false;
    // Skips the frame test below, so a wait begun during Update ends in the same frame.
    if (endOfFrame) return e.kind == WaitKind::EndOfFrame;
    // A wait that began in this frame never finishes before the next frame.
    if (e.waitFrame >= time_.frameCount()) return false;
    switch (e.kind) {
        case WaitKind::Seconds:
            return time_.time() >= e.resumeAt;
        case WaitKind::RealSeconds:
            return time_.unscaledTime() >= e.resumeAt;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Until:
            // A missing condition counts as met.
            return !e.condition || e.condition();
        default:
            return false;
    }
}

void RoutineScheduler::Resume(bool endOfFrame) {
    const size_t count = entries_.size();  // routines started meanwhile wait for the next pass
    for (size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (!e.stopped && e.ownerAlive.expired()) e.stopped = true;
        if (Due(e, endOfFrame)) Advance(e);
    }
    Sweep();
}

void RoutineScheduler::ResumeFrameRoutines() {
    Resume(false);
}
void RoutineScheduler::ResumeEndOfFrameRoutines() {
    Resume(true);
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id == id) e->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e->owner == &owner) e->stopped = true;
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    // A routine may stop itself or its siblings while running: its frames go only once nothing runs.
    if (depth_ > 0) return;
    for (auto& e : entries_) {
        if (e->stopped) e->DestroyFrames();
    }
    std::erase_if(entries_, [](const auto& e) { return e->stopped; });
}

size_t RoutineScheduler::activeCount() const {
    // Stopped entries can linger until the next Sweep, so the list size would be too high.
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
