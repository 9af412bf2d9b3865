#pragma once
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/AtomicFile.h"

namespace engine {

// Writes one file with AtomicFile on a thread of its own, so the caller never waits for the disk.
// Only the newest bytes matter: bytes submitted while a write runs replace any still waiting, so
// a burst of saves costs one or two writes. A write in progress is always finished, never cut short.
class BackgroundFileWriter {
public:
    explicit BackgroundFileWriter(std::filesystem::path target);
    // Finishes what is being written and what waits, then stops the thread.
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    // How each write ended, in order: nothing for a write that went through.
    using Outcome = std::optional<AtomicFile::Failure>;

    // Queues the bytes in place of any not yet begun. The options' hooks run on the writer's thread.
    void Submit(std::string bytes, AtomicFile::Options options);
    // Forgets bytes not yet begun (a newer write on the caller's thread supersedes them).
    void DropQueued();
    // Returns once nothing is being written or waits to be.
    void Wait();
    // How the writes that ended since the last call ended, oldest first.
    std::vector<Outcome> TakeOutcomes();

private:
    struct Job {
        std::string bytes;
        AtomicFile::Options options;
    };
    void Run();

    const std::filesystem::path target_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> queued_;
    bool writing_ = false;
    bool stopping_ = false;
    std::vector<Outcome> outcomes_;
    // Started on the first write, so stores that never save in the background have no thread.
    std::thread thread_;
};

}  // namespace engine
