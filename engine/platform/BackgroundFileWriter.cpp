/*
 * Passes file writes to one thread through a single waiting slot. Submit fills the slot and starts
 * the thread on first use; Run empties it, writes with the mutex released, then records the
 * outcome. The mutex guards slot, flags and outcomes, and changed_ wakes both Run and Wait.
 */
#include "platform/BackgroundFileWriter.h"

#include <utility>

namespace engine {

BackgroundFileWriter::BackgroundFileWriter(std::filesystem::path target) : target_(std::move(target)) {}

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundFileWriter::Submit(std::string bytes, AtomicFile::Options options) {
    {
        std::lock_guard lock(mutex_);
        queued_ = Job{std::move(bytes), std::move(options)};
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void BackgroundFileWriter::DropQueued() {
    {
        std::lock_guard lock(mutex_);
        queued_.reset();
    }
    changed_.notify_all();
}

void BackgroundFileWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !queued_ && !writing_; });
}

std::vector<BackgroundFileWriter::Outcome> BackgroundFileWriter::TakeOutcomes() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return queued_ || stopping_; });
        // Reached with stopping_ set; a job still in the slot is written first, so the loop ends
        // only once the slot is empty.
        if (!queued_) return;
        Job job = std::move(*queued_);
        queued_.reset();
        // Set under the same lock that empties the slot, or Wait could return with this job still
        // unwritten.
        writing_ = true;
        lock.unlock();
        AtomicFile::Failure failure;
        const bool written = AtomicFile::Write(target_, job.bytes, job.options, failure);
        lock.lock();
        writing_ = false;
        outcomes_.push_back(written ? Outcome{} : Outcome{std::move(failure)});
        changed_.notify_all();
    }
}

}  // namespace engine
