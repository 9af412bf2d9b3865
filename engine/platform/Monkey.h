#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/Backend.h"
#include "core/Vector.h"

namespace engine {

class AutomationHost;
class Engine;

// Plays the game at random, as a toddler with a phone would: taps anywhere or on a button that
// takes taps, double taps, drags and key presses, a few frames apart, and now and then sends the
// game to the background and back or closes it (Engine::Quit; the app starts it again), seeded so
// a run can be replayed. After each action a check of the game's invariants runs; the first broken one ends
// the run with the actions that led to it.
class Monkey {
public:
    // Empty when all is well, else what is broken.
    using Check = std::function<std::string()>;

    Monkey(uint64_t seed, int64_t actions);

    // The engine (and its UI) the next steps act on; a restarted game attaches its new one.
    void Attach(Engine& engine, AutomationHost& host, Check check);
    void Detach();

    // Call once a frame after input polling and before the frame's hooks.
    void Step();
    // Runs the check now, as after an action (for moments the monkey does not see, such as a
    // restart).
    void CheckNow(const std::string& moment);

    bool finished() const { return done_ >= actions_ || failed(); }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    int64_t actionsDone() const { return done_; }
    // How many of each kind were made.
    struct Counts {
        int64_t taps = 0, buttonTaps = 0, doubleTaps = 0, drags = 0, keys = 0, backgrounds = 0, closes = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    enum class Kind { Tap, ButtonTap, DoubleTap, Drag, Key, Background, Close };
    void Begin();
    void Finish();
    Vec2 RandomPoint();
    int Frames(int low, int high);
    void Note(const std::string& what);

    std::mt19937_64 random_;
    int64_t actions_;
    int64_t done_ = 0;
    Engine* engine_ = nullptr;
    AutomationHost* host_ = nullptr;
    Check check_;

    // The action under way: its kind, its frames left, its points.
    bool busy_ = false;
    Kind kind_ = Kind::Tap;
    int step_ = 0;
    int wait_ = 0;
    Vec2 from_{}, to_{};
    int dragFrames_ = 0;
    int key_ = 0;

    Counts counts_;
    std::deque<std::string> recent_;
    std::string failure_;
};

// Wraps the real backend so the monkey acts right after the frame's input is polled.
class MonkeyBackend final : public Backend {
public:
    MonkeyBackend(std::unique_ptr<Backend> inner, Monkey& monkey) : inner_(std::move(inner)), monkey_(monkey) {}
    void PollEvents(Engine& engine) override {
        inner_->PollEvents(engine);
        monkey_.Step();
    }
    void Render(Engine& engine) override { inner_->Render(engine); }
    Renderer* renderer() override { return inner_->renderer(); }
    std::string Screenshot(const std::filesystem::path& png) override { return inner_->Screenshot(png); }
    bool fullscreen() const override { return inner_->fullscreen(); }
    void SetFullscreen(bool on) override { inner_->SetFullscreen(on); }

private:
    std::unique_ptr<Backend> inner_;
    Monkey& monkey_;
};

}  // namespace engine
