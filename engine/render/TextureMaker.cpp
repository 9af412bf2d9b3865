#include "render/TextureMaker.h"

#include <SDL.h>

#include <utility>

#include "render/TextureCache.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

TextureMaker::TextureMaker(TextureCache& cache) : cache_(cache) {}

TextureMaker::~TextureMaker() {
    Stop();
}

void TextureMaker::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    stopping_ = false;
    largePainting_ = false;
    jobs_.clear();
    done_.clear();
    waiting_.clear();
}

void TextureMaker::SetWorkers(int workers) {
    if (workers == workers_ || !waiting_.empty()) return;
    Stop();
    workers_ = workers;
    for (int i = 0; i < workers_; ++i) threads_.emplace_back([this] { Work(); });
}

void TextureMaker::Make(std::string key, Paint paint, int64_t pixels) {
    if (!on() || !paint || cache_.Has(key) || waiting_.contains(key)) return;
    waiting_.insert(key);
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(key), std::move(paint), pixels >= largePixels_});
    }
    wake_.notify_one();
}

std::deque<TextureMaker::Job>::iterator TextureMaker::NextJob() {
    auto it = jobs_.begin();
    while (it != jobs_.end() && it->large && largePainting_) ++it;
    return it;
}

void TextureMaker::Work() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || NextJob() != jobs_.end(); });
            if (stopping_) break;
            const auto next = NextJob();
            job = std::move(*next);
            jobs_.erase(next);
            if (job.large) largePainting_ = true;
        }
        ArgbImage image = job.paint();
        {
            const std::lock_guard lock(mutex_);
            done_.push_back({std::move(job.key), std::move(image)});
            if (job.large) largePainting_ = false;
        }
        // A large job left waiting may start now.
        if (job.large) wake_.notify_all();
    }
    // SDL keeps each thread's error text (an SVG that does not parse sets one) until told; a thread
    // SDL did not start is not cleaned up after by SDL.
    SDL_TLSCleanup();
}

namespace {

// The workers' painting leaves their heaps with free memory glibc keeps resident; a batch done,
// it goes back to the system.
void GiveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

bool TextureMaker::Keep(std::chrono::microseconds budget) {
    if (threads_.empty()) {
        for (Job& job : jobs_) cache_.Put(job.key, job.paint(), true);
        jobs_.clear();
        waiting_.clear();
        return true;
    }
    const auto start = std::chrono::steady_clock::now();
    while (!waiting_.empty()) {
        Done done;
        {
            const std::lock_guard lock(mutex_);
            if (done_.empty()) break;
            done = std::move(done_.front());
            done_.pop_front();
        }
        // One made meanwhile by a frame that could not wait is kept instead.
        cache_.Put(done.key, std::move(done.image), true);
        waiting_.erase(done.key);
        if (waiting_.empty()) GiveBackFreeMemory();
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    return waiting_.empty();
}

}  // namespace engine
