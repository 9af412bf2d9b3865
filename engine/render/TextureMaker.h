#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "render/ArgbImage.h"

namespace engine {

class TextureCache;

// Makes textures ahead of the frame that draws them, for a scene that is about to show: a job
// paints its picture on a worker thread (SVG art is rasterised there), and the main thread, which
// alone may call SDL's renderer, turns the finished pictures into textures under their keys in the
// cache. Without workers the jobs are painted when they are kept, all at once, on the thread that
// keeps them.
class TextureMaker {
public:
    using Paint = std::function<ArgbImage()>;

    explicit TextureMaker(TextureCache& cache);
    ~TextureMaker();  // stops the workers; pictures not yet kept are dropped
    TextureMaker(const TextureMaker&) = delete;
    TextureMaker& operator=(const TextureMaker&) = delete;

    // Workers to paint on: below 0 makes nothing ahead (the art is made by the frame that first
    // draws it, as a headless run wants), 0 paints on the keeping thread. Only while nothing waits.
    void SetWorkers(int workers);
    bool on() const { return workers_ >= 0; }

    // Paints the texture under key unless the cache has it or it waits already. Paint runs on a
    // worker: it must hold what it needs by value. pixels, when known, is the picture's size.
    void Make(std::string key, Paint paint, int64_t pixels = 0);
    // Pictures of at least this many pixels are painted one at a time: a large picture's painting
    // holds several copies of it, and two side by side set the scene change's memory peak.
    void SetLargePixels(int64_t pixels) { largePixels_ = pixels; }
    // Keeps the finished pictures as textures while this thread has spent less than `budget` on
    // it (one at least, when there is one; without workers, all); true when nothing waits any more.
    bool Keep(std::chrono::microseconds budget);
    // Pictures asked for and not yet kept.
    size_t waiting() const { return waiting_.size(); }

private:
    struct Job {
        std::string key;
        Paint paint;
        bool large = false;
    };
    struct Done {
        std::string key;
        ArgbImage image;
    };
    void Work();
    void Stop();
    // The first job a worker may start now (a large one waits while another is painted).
    std::deque<Job>::iterator NextJob();

    TextureCache& cache_;
    int workers_ = -1;
    std::unordered_set<std::string> waiting_;  // main thread only
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::deque<Done> done_;
    bool stopping_ = false;
    bool largePainting_ = false;
    int64_t largePixels_ = std::numeric_limits<int64_t>::max();
};

}  // namespace engine
